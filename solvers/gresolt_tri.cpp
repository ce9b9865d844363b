// gresolt_tri: transient incompressible viscous flow on three-node triangles.
// Reads gresolt.txt (nodes, the Reynolds number as the third value of the last
// material record, triangles, prescribed velocities as boundary records, fixed
// pressures as load records) and runs 20000 fractional steps of dt 0.0001:
// an explicit prediction of the velocity with a lumped mass, a pressure
// equation solved with the fixed pressures held by a sparse factor made once,
// and a correction of the velocity by the pressure gradient. Every 20 steps it
// rewrites result_gresolt.txt (u, v per node) and result_gresolt_pres.txt
// (the pressure per node) and prints "Count = <output number>".
//   $ pelmiro_flu 8 && gresolt_tri     (or gresolt.txt written by hand)
#include "kit/failure.h"
#include "kit/run.h"
#include "solvers/flow.h"
#include "solvers/steps.h"

using namespace kit;
using namespace solvers;

int main()
{
    // the tables of the run, in static storage: they are too large for the stack
    static GresoltTables tables;
    return guarded_main("gresolt_tri", [] { gresolt_tri(tables, Run{}, flow_max_nodes, flow_constants.steps); });
}
