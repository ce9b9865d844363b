// lindrove_tri01: the drawing outline preprocessor of the drawing road.
// Reads the drawing model2d.dxf (ASCII DXF, release 12 to 2018 layouts), writes its entities to
// out.txt and their count to facter.txt, chains lines, arcs, elliptical arcs, polylines
// and splines into closed figures (every circle and full ellipse is one by itself), lists
// them in fig_non.txt, takes the widest figure as the outer boundary and the others as
// holes, places boundary points on each and writes them to INPUT01.TXT for lindrove_tri02.
//   $ lindrove_tri01        (in the directory that holds model2d.dxf)
//   $ lindrove_tri02        (then meshes INPUT01.TXT)
#include "kit/failure.h"
#include "kit/run.h"
#include "outline/steps.h"
#include "outline/tables.h"

using namespace kit;
using namespace outline;

namespace {

Drawing drawing;  // zero at start, as every table of the program

}  // namespace

int main()
{
    return guarded_main("lindrove_tri01", [] { lindrove_tri01(drawing, Run{}); });
}
