// tombrel: thermal stress in a plane-stress triangle mesh.
// Reads nalvik.txt (nodes, one material set, triangles, fixed displacements,
// nodal forces), init_heat.txt (reference temperature T0, an ignored integer,
// expansion coefficient alpha) and brundel_tri's result_brundel.txt for the same
// mesh. Each element gets the initial strain alpha (T0 - Tm) from its mean
// temperature Tm; its forces join the nodal forces, the displacements are
// solved by a sparse factor of the stiffness, and the five structural result
// files are written as nalvik_tri writes them, so korvanta shows them.
//   $ brundel_tri && tombrel   (brundel.txt and nalvik.txt describe one mesh)
#include "kit/failure.h"
#include "kit/run.h"
#include "solvers/ebe_model.h"
#include "solvers/steps.h"

using namespace kit;
using namespace solvers;

int main()
{
    // the tables of the run, in static storage: they are too large for the stack
    static TombrelTables tables;
    return guarded_main("tombrel", [] { tombrel(tables, Run{}, ebe_max_nodes); });
}
