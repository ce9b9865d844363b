// The steps of gresolt_tri: read, prescribe, work out the geometry, then the fractional steps and their outputs.
#include "kit/files.h"
#include "solvers/flow.h"
#include "solvers/flow_results.h"
#include "solvers/steps.h"

namespace solvers {
using namespace kit;

namespace {

const char* const model_file = gresolt_file;

EbeSystem pressure_system(GresoltTables& s)
{
    EbeStore store{3, &s.ekmat[0][0][0], flow_max_elements, flow_elements(s.m)};
    return EbeSystem{store, s.m.np, HeldDofs{s.m.pflag, s.m.pfix}, 0.0, s.r, nullptr, s.y, model_file, flow_cg_hint};
}

}  // namespace

void gresolt_tri(GresoltTables& s, const Run& run, int stepped_nodes, int steps)
{
    // 1. read the model
    Scanner sc = run.open(model_file);
    flow_read(sc, s.m, run.console);

    // 2. the prescribed velocities are the initial ones; every other node starts at rest
    prescribe_velocity(s.m, s.s.U, s.s.V);

    // 3. areas, shape derivatives and lumped masses; every part of the mesh needs a fixed pressure
    flow_geometry(s.m, s.g, model_file);
    check_pressure_held(s.m, model_file);

    // 4. the pressure matrices and the factor of the pressure equation, the
    // same at every step
    if (s.m.np > stepped_nodes) return;
    EbeSystem sys = pressure_system(s);
    pressure_laplacian(s.m, s.g, sys.store);
    ebe_mark_symmetric(sys.store);
    PressureSolver pressure(sys);
    check_pressure_factor(pressure, model_file);

    // 5. the steps, with an output after every 20th
    int count = 0;
    for (int step = 1; step <= steps; ++step) {
        flow_step(s.m, s.g, pressure, s.s, step, model_file);
        if (step % flow_constants.every == 0 && run.outputs == Outputs::written)
            flow_output(++count, s.s.U, s.s.V, s.s.P, s.m.np, run.console);
    }
}

}  // namespace solvers
