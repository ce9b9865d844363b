// Fuzz target: gresolt.txt through gresolt_tri's steps: read and checked, and
// the first fractional steps of a small model (the step checks its values stay
// finite).
#include "fuzz_input.h"
#include "kit/files.h"
#include "solvers/steps.h"
#include "tests/support/solver_tables.h"

using namespace kit;
using namespace solvers;

namespace {

constexpr int stepped_nodes = 60;
constexpr int steps = 5;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static GresoltTables& tables = fuzz::table<GresoltTables>();
    fresh(tables);
    try {
        gresolt_tri(tables, fuzz::run(fuzz::held_files(data, size, {gresolt_file})), stepped_nodes, steps);
    } catch (const Failure&) {
    }
    return 0;
}
