// The tables of lindrove_tri01 for one fuzz run, fresh, and a run whose echo and warnings
// go nowhere and whose files stay in memory.
#pragma once
#include <cstdio>
#include <utility>

#include "fuzz_input.h"
#include "kit/run.h"
#include "outline/tables.h"

namespace fuzz {

inline outline::Drawing& drawing()
{
    static outline::Drawing& d = table<outline::Drawing>();
    fresh(d);
    return d;
}

// Thousands of runs a second: their echo and warnings must not reach the terminal.
inline kit::Run outline_run(kit::OpenInput open)
{
    static FILE* nowhere = std::fopen("/dev/null", "w");
    kit::Run run;
    run.open = std::move(open);
    run.console = run.warnings = nowhere;
    run.outputs = kit::Outputs::left_out;
    return run;
}

}  // namespace fuzz
