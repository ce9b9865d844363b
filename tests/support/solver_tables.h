// The solvers' tables made as a new process finds them again, for callers that
// run a program's steps more than once in one process (the fuzz targets and the
// tests of the steps). Each clears only what a run reads before it writes, so
// that thousands of runs a second need not clear tens of megabytes each.
#pragma once
#include <cstring>
#include <new>

#include "solvers/steps.h"

namespace solvers {

// The model and the rows and columns of tkmat that its equations filled:
// assembly, row replacement and elimination write no others, and dimk is set
// only once a model is read whole.
inline void fresh(NalvikTables& t)
{
    const int n = t.s.dimk;
    for (int r = 0; r < n; ++r) std::memset(t.tkmat[r], 0, sizeof(double) * n);
    new (&t.s) Structure();
}

// The model; every other table is written over the model's nodes and elements
// before it is read.
inline void fresh(BrundelTables& t) { new (&t.m) EbeModel(); }

// The model and the reference temperature; every other table is written over
// the model before it is read.
inline void fresh(TombrelTables& t)
{
    new (&t.m) EbeModel();
    t.heat = InitHeat{};
}

// The model and the flow; the geometry and the pressure matrices are written
// over the model before they are read.
inline void fresh(GresoltTables& t)
{
    new (&t.m) FlowModel();
    new (&t.s) FlowState();
}

}  // namespace solvers
