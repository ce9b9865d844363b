// Fuzz target: model2d.dxf through the whole of lindrove_tri01, in memory: the
// entity scan, and its records read back, traced and turned into boundary points.
#include "outline/program.h"
#include "outline_run.h"

using namespace kit;
using namespace outline;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Drawing& d = fuzz::drawing();
    try {
        const Scanner drawing(drawing_file, fuzz::parts(data, size, 1)[0]);
        lindrove_tri01(d, &drawing);
    } catch (const Failure&) {
    }
    return 0;
}
