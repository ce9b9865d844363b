// Fuzz target: gresolt.txt through gresolt_tri's steps: read and checked, and
// the first fractional steps of a small model (the step checks its values stay
// finite); they end long before the first output.
#include "fuzz_input.h"
#include "kit/files.h"
#include "solvers/flow.h"
#include "solvers/steps.h"

using namespace kit;
using namespace solvers;

namespace {

constexpr int stepped_nodes = 60;
constexpr int steps = 5;
// the results are written after every 20th step, into the working directory
static_assert(steps < flow_constants.every, "a fuzz run writes no results");

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    try {
        gresolt_tri(fuzz::held_files(data, size, {gresolt_file}), fuzz::console(), stepped_nodes, steps);
    } catch (const Failure&) {
    }
    return 0;
}
