// The steps of tombrel: read the mesh and the temperatures, form the thermal loads, solve, write.
// The console line "\nloop=%d, eps=%e\n" is the system's own, byte for byte.
#include "kit/files.h"
#include "solvers/band.h"
#include "solvers/direct.h"
#include "solvers/steps.h"
#include "solvers/thermal.h"
#include "solvers/thermal_input.h"

namespace solvers {
using namespace kit;

namespace {

const char* const model_file = nalvik_file;
const char* const temp_file = result_brundel;

EbeSystem stiffness_system(TombrelTables& s)
{
    EbeStore store{6, &s.ekmat[0][0][0], ebe_max_elements, element_nodes(s.m)};
    return EbeSystem{store, 2 * s.m.np, HeldDofs{s.held, s.g}, 0.0, s.r, nullptr, s.y, model_file};
}

}  // namespace

void tombrel(TombrelTables& s, const Run& run, int solved_nodes)
{
    // 1. read the mesh, the reference temperature and the node temperatures
    Scanner model = run.open(model_file);
    subinput(model, s.m, LoadKind::force, run.console);
    Scanner init = run.open(init_heat_file);
    read_init_heat(init, s.heat, run.console);
    Scanner temps = run.open(temp_file);
    read_node_temp(temps, s.temp, s.m.np, model_file, run.console);

    // 2. fixed displacements; a node in no element must be held both ways
    thermal_fixed(s.m, s.held, s.g);
    check_unused_nodes(s.m, s.held, 2, model_file);

    // 3. element stiffnesses, and the thermal forces taken off the nodal forces
    EbeSystem sys = stiffness_system(s);
    assemble_stiffness(s.m, sys.store, model_file);
    thermal_loads(s.m, s.temp, s.heat, s.m.tf, s.size);

    // 4. solve K u = F with the fixed displacements held, by a sparse factor
    // of the free part of K, made once
    if (s.m.np > solved_nodes) return;
    FreeFactor factor(sys);
    if (factor.weak_dof() >= 0) no_stiffness(model_file, factor.weak_dof());
    CgReport rep = direct_solve(sys, factor, held_lift(sys), s.m.tf, s.size, s.solve);
    std::fprintf(run.console, "\nloop=%d, eps=%e\n", rep.loops, rep.eps);

    // 5. write displacements, element and nodal strains and stresses
    if (run.outputs == Outputs::left_out) return;
    StructuralFiles out(model_file, run.console);
    out.displacements(s.solve, s.m.np);
    write_thermal_stress_strain(s.m, s.solve, s.temp, s.heat, out, &s.table[0][0]);
    out.commit();
}

}  // namespace solvers
