// nalvik_quad: plane-stress analysis with four-node isoparametric quadrilaterals.
// Reads nalvik.txt (nodes, materials, quadrilaterals of four corner nodes, fixed
// nodes, nodal forces), integrates every element with the 2 x 2 Gauss rule,
// imposes the prescribed displacements, solves in the band and writes
// result_nalvik.txt (ux uy per node), the strains and stresses at the four Gauss
// points of every element (result_nalvik_strain_elm.txt,
// result_nalvik_stress_elm.txt: four rows per element) and their nodal means
// (result_nalvik_strain.txt, result_nalvik_stress.txt).
//   $ pelmiro_const 5 1     (a block model meshed into quadrilaterals)
//   $ nalvik_quad           (in the directory that holds nalvik.txt)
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
    return guarded_main("nalvik_quad", [] { nalvik_quad(tables, Run{}, max_equations); });
}
