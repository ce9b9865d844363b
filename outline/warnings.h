// The warning lines of lindrove_tri01 and the counts they give.
#pragma once
#include <cstdio>
#include <string>

#include "kit/run.h"

namespace outline {

// A warning on the run's warning stream, after its console echo so far: the run goes on.
inline void warn(const kit::Run& run, const std::string& what)
{
    std::fflush(run.console);
    std::fprintf(run.warnings, "lindrove_tri01: warning: %s\n", what.c_str());
}

// "1 segment", "2 segments": a count for a warning or a refusal.
inline std::string counted(int n, const std::string& what)
{
    return std::to_string(n) + " " + what + (n == 1 ? "" : "s");
}

}  // namespace outline
