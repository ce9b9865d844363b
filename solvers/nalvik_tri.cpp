// nalvik_tri: plane-stress analysis with three-node triangles.
// Reads nalvik.txt (nodes, materials, triangles, fixed nodes, nodal forces),
// assembles the stiffness matrix, imposes the prescribed displacements, solves in
// the band and writes result_nalvik.txt (ux uy per node), the element strains and
// stresses (result_nalvik_strain_elm.txt, result_nalvik_stress_elm.txt) and their
// nodal means (result_nalvik_strain.txt, result_nalvik_stress.txt).
//   $ nalvik_tri            (in the directory that holds nalvik.txt)
#include "kit/failure.h"
#include "kit/run.h"
#include "solvers/steps.h"
#include "solvers/structure.h"

using namespace kit;
using namespace solvers;

int main()
{
    // the tables of the run, in static storage: the stiffness table alone is 72 MB
    static NalvikTables tables;
    return guarded_main("nalvik_tri", [] { nalvik_tri(tables, Run{}, max_equations); });
}
