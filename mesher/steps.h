// The block mesher's steps, shared by pelmiro_const, pelmiro_tri, pelmiro_hea and pelmiro_flu.
#pragma once

#include "kit/run.h"
#include "mesher/config.h"
#include "mesher/tables.h"

namespace mesher {

// Everything one run holds, for the whole run: the block model, its topology,
// the node grid and the rows of conditions written. Too large for the stack;
// a run expects them as a fresh object has them.
struct PelmiroTables {
    BlockModel model;
    Topology topo;
    MeshGrid grid;
    ConditionCounts counts;
};

// Takes the partition number (and the mesh type) from the arguments, meshes the
// block model that run.open gives as data2d.txt and writes the configuration's
// solver input, echoing on run.console and warning of ignored records on
// run.warnings. Every step writes its rows to the scratch files, which the
// last step reads back: in the working directory when run.outputs says the
// outputs are written, in memory otherwise, the solver input with them.
void pelmiro(PelmiroTables& tables, const kit::Run& run, const MeshConfig& cfg, int argc, const char* const* argv);

}  // namespace mesher
