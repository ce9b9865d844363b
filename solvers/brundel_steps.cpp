// The steps of brundel_tri: read, fix the temperatures, build the element matrices, solve, write.
#include "kit/files.h"
#include "kit/rerun.h"
#include "solvers/cg.h"
#include "solvers/heat.h"
#include "solvers/steps.h"

namespace solvers {
using namespace kit;

namespace {

const char* const model_file = brundel_file;

// Every table of one run, sized at the program's capacities.
struct Brundel {
    EbeModel m;
    double ekmat[3][3][ebe_max_elements];
    double t[ebe_max_nodes];  // the node temperatures
    unsigned char held[ebe_max_nodes];
    double g[ebe_max_nodes];
    double r[ebe_max_nodes], p[ebe_max_nodes], y[ebe_max_nodes];
};

Brundel s;
bool ran = false;

EbeSystem heat_system()
{
    EbeStore store{3, &s.ekmat[0][0][0], ebe_max_elements, element_nodes(s.m)};
    return EbeSystem{store, s.m.np, HeldDofs{s.held, s.g}, cg_start, s.r, s.p, s.y, model_file};
}

}  // namespace

void brundel_tri(const OpenInput& open, FILE* console, int solved_nodes, Results results)
{
    // a later run finds the model zero as the first did; every other table is
    // written over the model's nodes and elements before it is read
    if (ran) zero_again(s.m);
    ran = true;

    // 1. read the model
    Scanner sc = open(model_file);
    subinput(sc, s.m, LoadKind::heat, console);

    // 2. fixed temperatures; a free node in no element has nothing to set it
    heat_fixed(s.m, s.held, s.g);
    check_unused_nodes(s.m, s.held, 1, model_file);

    // 3. one conduction matrix per element, no global matrix
    EbeSystem sys = heat_system();
    assemble_heat(s.m, sys.store, model_file);

    // 4. solve K T = q with the fixed temperatures held
    if (s.m.np > solved_nodes) return;
    CgReport rep = cg_solve(sys, s.m.tf, s.t);
    std::fprintf(console, "\nloop=%d, eps=%e\n", rep.loops, rep.eps);

    // 5. write the temperatures
    if (results == Results::left_out) return;
    OutFile out(result_brundel);
    write_brundel(out, s.t, s.m.np);
    out.commit();
}

}  // namespace solvers
