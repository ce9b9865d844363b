// Fuzz target: model2d.dxf through the whole of lindrove_tri01, in memory: the
// entity scan, and its records read back, traced and turned into boundary points.
#include "kit/files.h"
#include "outline/steps.h"
#include "outline_run.h"

using namespace kit;
using namespace outline;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Drawing& d = fuzz::drawing();
    const Run run = fuzz::outline_run(fuzz::held_files(data, size, {drawing_file}));
    if (!run.console) return 0;
    try {
        lindrove_tri01(d, run);
    } catch (const Failure&) {
    }
    return 0;
}
