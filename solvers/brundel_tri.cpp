// brundel_tri: steady heat conduction with three-node triangles.
// Reads brundel.txt (nodes, conductivity as the first value of the last
// material record, triangles, fixed temperatures as boundary records, nodal
// heat inputs as load records), builds one conduction matrix per element,
// solves for the node temperatures by conjugate gradients with the fixed
// temperatures held, and writes result_brundel.txt (one row per node), which
// tombrel reads.
//   $ brundel_tri            (in the directory that holds brundel.txt)
#include "kit/failure.h"
#include "kit/run.h"
#include "solvers/ebe_model.h"
#include "solvers/steps.h"

using namespace kit;
using namespace solvers;

int main()
{
    // the tables of the run, in static storage: they are too large for the stack
    static BrundelTables tables;
    return guarded_main("brundel_tri", [] { brundel_tri(tables, Run{}, ebe_max_nodes); });
}
