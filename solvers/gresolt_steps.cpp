// The steps of gresolt_tri: read, prescribe, work out the geometry, then the fractional steps and their outputs.
#include "kit/files.h"
#include "kit/rerun.h"
#include "solvers/flow.h"
#include "solvers/flow_results.h"
#include "solvers/steps.h"

namespace solvers {
using namespace kit;

namespace {

const char* const model_file = gresolt_file;

// Every table of one run, sized at the program's capacities; all start at zero.
struct Gresolt {
    FlowModel m;
    FlowGeometry g;
    FlowState s;
    double ekmat[3][3][flow_max_elements];
    double r[flow_max_nodes], y[flow_max_nodes];
};

Gresolt s;
bool ran = false;

EbeSystem pressure_system()
{
    EbeStore store{3, &s.ekmat[0][0][0], flow_max_elements, flow_elements(s.m)};
    return EbeSystem{store, s.m.np, HeldDofs{s.m.pflag, s.m.pfix}, 0.0, s.r, nullptr, s.y, model_file, flow_cg_hint};
}

}  // namespace

void gresolt_tri(const OpenInput& open, FILE* console, int stepped_nodes, int steps)
{
    // a later run finds the model and the flow zero as the first did; the
    // geometry and the pressure matrices are written over the model before they are read
    if (ran) {
        zero_again(s.m);
        zero_again(s.s);
    }
    ran = true;

    // 1. read the model
    Scanner sc = open(model_file);
    flow_read(sc, s.m, console);

    // 2. the prescribed velocities are the initial ones; every other node starts at rest
    prescribe_velocity(s.m, s.s.U, s.s.V);

    // 3. areas, shape derivatives and lumped masses; every part of the mesh needs a fixed pressure
    flow_geometry(s.m, s.g, model_file);
    check_pressure_held(s.m, model_file);

    // 4. the pressure matrices and the factor of the pressure equation, the
    // same at every step
    if (s.m.np > stepped_nodes) return;
    EbeSystem sys = pressure_system();
    pressure_laplacian(s.m, s.g, sys.store);
    ebe_mark_symmetric(sys.store);
    PressureSolver pressure(sys);
    check_pressure_factor(pressure, model_file);

    // 5. the steps, with an output after every 20th
    int count = 0;
    for (int step = 1; step <= steps; ++step) {
        flow_step(s.m, s.g, pressure, s.s, step, model_file);
        if (step % flow_constants.every == 0) flow_output(++count, s.s.U, s.s.V, s.s.P, s.m.np);
    }
}

}  // namespace solvers
