// Fuzz target: brundel.txt through brundel_tri's steps up to its results: read
// and checked, the conduction matrices built and a small model solved by
// conjugate gradients.
#include "fuzz_input.h"
#include "kit/files.h"
#include "solvers/steps.h"
#include "tests/support/solver_tables.h"

using namespace kit;
using namespace solvers;

namespace {

constexpr int solved_nodes = 200;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static BrundelTables& tables = fuzz::table<BrundelTables>();
    fresh(tables);
    try {
        brundel_tri(tables, fuzz::run(fuzz::held_files(data, size, {brundel_file})), solved_nodes);
    } catch (const Failure&) {
    }
    return 0;
}
