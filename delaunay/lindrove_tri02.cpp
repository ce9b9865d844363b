// lindrove_tri02: the Delaunay triangle mesher.
// Reads the boundary description INPUT01.TXT (exterior boundaries, holes, inner
// points), triangulates it with every boundary segment as an edge, asks on the
// console for the total number of nodes, refines to exactly that count, smooths,
// drops the triangles outside the domain and writes the mesh to nalvik.txt (one
// default material, no boundary or load records) for the solvers.
//   $ lindrove_tri02
//    EXTERIOR BOUNDARY NUMBER=     1
//    NODE NUMBER =     1   ...
//    TOTAL NUMBER OF NODES = ?
//   200
//    NTOTAL=200
//    NEW POINT NUMBER =     5   ...
// An error prints its two-line pair on the console, writes no nalvik.txt and ends
// with a non-zero status.
#include <cstdio>

#include "delaunay/steps.h"
#include "delaunay/tables.h"
#include "kit/failure.h"
#include "kit/run.h"

using namespace kit;
using namespace delaunay;

namespace {

Tables tables;  // zero at start, as every table of the program

}  // namespace

int main()
{
    return guarded_main("lindrove_tri02", [] { lindrove_tri02(tables, Run{}, stdin); });
}
