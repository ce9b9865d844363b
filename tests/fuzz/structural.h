// nalvik_tri and nalvik_quad through their steps up to their results: the model
// read and checked, the elements assembled (which refuses a degenerate one) and,
// for a model small enough to solve thousands of times a second, the fixed rows
// and the band elimination (which refuse a structure that is not held).
#pragma once
#include "fuzz_input.h"
#include "kit/files.h"
#include "solvers/steps.h"
#include "tests/support/solver_tables.h"

namespace fuzz {

constexpr int solved_equations = 200;

inline void structural(const uint8_t* data, size_t size,
                       void (*program)(solvers::NalvikTables&, const kit::Run&, int))
{
    static solvers::NalvikTables& tables = table<solvers::NalvikTables>();
    solvers::fresh(tables);
    try {
        program(tables, run(held_files(data, size, {kit::nalvik_file})), solved_equations);
    } catch (const kit::Failure&) {
    }
}

}  // namespace fuzz
