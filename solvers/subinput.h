// The reader of nalvik.txt for the plane-stress solvers, with its console echo.
#pragma once
#include <cstdio>

#include "kit/scan.h"
#include "solvers/structure.h"

namespace solvers {

// The whole first step of both solvers: every node free with prescribed values
// 0 and no load, the model read into s with k nodes per element (3 or 4, which
// also chooses nalvik_tri's or nalvik_quad's echo) and echoed to `echo`, the
// solution cleared. Refuses, naming the record, any count over a table limit or
// negative, a model without nodes, a node number outside 1..np, a material number
// outside 1..nm, and any token that does not convert; the echo so far stays.
void read_structure(kit::Scanner& sc, Structure& s, int k, FILE* echo);

}  // namespace solvers
