// Fuzz target: tombrel's three inputs (nalvik.txt, init_heat.txt and
// result_brundel.txt, cut apart at NUL bytes) through its steps up to its
// results: read and checked, the thermal loads formed and a small model solved.
#include "fuzz_input.h"
#include "kit/files.h"
#include "solvers/steps.h"
#include "tests/support/solver_tables.h"

using namespace kit;
using namespace solvers;

namespace {

constexpr int solved_nodes = 100;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static TombrelTables& tables = fuzz::table<TombrelTables>();
    fresh(tables);
    try {
        tombrel(tables, fuzz::run(fuzz::held_files(data, size, {nalvik_file, init_heat_file, result_brundel})),
                solved_nodes);
    } catch (const Failure&) {
    }
    return 0;
}
