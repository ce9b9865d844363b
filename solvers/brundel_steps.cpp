// The steps of brundel_tri: read, fix the temperatures, build the element matrices, solve, write.
// The console line "\nloop=%d, eps=%e\n" is the system's own, byte for byte.
#include "kit/files.h"
#include "solvers/cg.h"
#include "solvers/heat.h"
#include "solvers/steps.h"

namespace solvers {
using namespace kit;

namespace {

const char* const model_file = brundel_file;

EbeSystem heat_system(BrundelTables& s)
{
    EbeStore store{3, &s.ekmat[0][0][0], ebe_max_elements, element_nodes(s.m)};
    return EbeSystem{store, s.m.np, HeldDofs{s.held, s.g}, cg_start, s.r, s.p, s.y, model_file};
}

}  // namespace

void brundel_tri(BrundelTables& s, const Run& run, int solved_nodes)
{
    // 1. read the model
    Scanner sc = run.open(model_file);
    subinput(sc, s.m, LoadKind::heat, run.console);

    // 2. fixed temperatures; a free node in no element has nothing to set it
    heat_fixed(s.m, s.held, s.g);
    check_unused_nodes(s.m, s.held, 1, model_file);

    // 3. one conduction matrix per element, no global matrix
    EbeSystem sys = heat_system(s);
    assemble_heat(s.m, sys.store, model_file);

    // 4. solve K T = q with the fixed temperatures held
    if (s.m.np > solved_nodes) return;
    CgReport rep = cg_solve(sys, s.m.tf, s.t);
    std::fprintf(run.console, "\nloop=%d, eps=%e\n", rep.loops, rep.eps);

    // 5. write the temperatures
    if (run.outputs == Outputs::left_out) return;
    OutFile out(result_brundel);
    write_brundel(out, s.t, s.m.np);
    out.commit();
}

}  // namespace solvers
