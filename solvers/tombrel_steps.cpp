// The steps of tombrel: read the mesh and the temperatures, form the thermal loads, solve, write.
#include "kit/files.h"
#include "kit/rerun.h"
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

// Every table of one run, sized at the program's capacities.
struct Tombrel {
    EbeModel m;
    InitHeat heat;
    double temp[ebe_max_nodes];  // node temperatures from result_brundel.txt
    double ekmat[6][6][ebe_max_elements];
    double size[ebe_max_dofs];  // per DOF, the magnitudes of the nodal force and the elements' thermal forces
    double solve[ebe_max_dofs];
    unsigned char held[ebe_max_dofs];
    double g[ebe_max_dofs];
    double r[ebe_max_dofs], y[ebe_max_dofs];
    double table[ebe_max_nodes][4];  // nodal averaging: three sums and a count
};

Tombrel s;
bool ran = false;

EbeSystem stiffness_system()
{
    EbeStore store{6, &s.ekmat[0][0][0], ebe_max_elements, element_nodes(s.m)};
    return EbeSystem{store, 2 * s.m.np, HeldDofs{s.held, s.g}, 0.0, s.r, nullptr, s.y, model_file};
}

}  // namespace

void tombrel(const OpenInput& open, FILE* console, int solved_nodes, Results results)
{
    // a later run finds the model and the reference temperature zero as the
    // first did; every other table is written over the model before it is read
    if (ran) {
        zero_again(s.m);
        s.heat = InitHeat{};
    }
    ran = true;

    // 1. read the mesh, the reference temperature and the node temperatures
    Scanner model = open(model_file);
    subinput(model, s.m, LoadKind::force, console);
    Scanner init = open(init_heat_file);
    read_init_heat(init, s.heat, console);
    Scanner temps = open(temp_file);
    read_node_temp(temps, s.temp, s.m.np, model_file, console);

    // 2. fixed displacements; a node in no element must be held both ways
    thermal_fixed(s.m, s.held, s.g);
    check_unused_nodes(s.m, s.held, 2, model_file);

    // 3. element stiffnesses, and the thermal forces taken off the nodal forces
    EbeSystem sys = stiffness_system();
    assemble_stiffness(s.m, sys.store, model_file);
    thermal_loads(s.m, s.temp, s.heat, s.m.tf, s.size);

    // 4. solve K u = F with the fixed displacements held, by a sparse factor
    // of the free part of K, made once
    if (s.m.np > solved_nodes) return;
    FreeFactor factor(sys);
    if (factor.weak_dof() >= 0) no_stiffness(model_file, factor.weak_dof());
    CgReport rep = direct_solve(sys, factor, held_lift(sys), s.m.tf, s.size, s.solve);
    std::fprintf(console, "\nloop=%d, eps=%e\n", rep.loops, rep.eps);

    // 5. write displacements, element and nodal strains and stresses
    if (results == Results::left_out) return;
    StructuralFiles out(model_file);
    out.displacements(s.solve, s.m.np);
    write_thermal_stress_strain(s.m, s.solve, s.temp, s.heat, out, &s.table[0][0]);
    out.commit();
}

}  // namespace solvers
