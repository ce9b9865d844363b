// The block mesher's steps, shared by pelmiro_const, pelmiro_tri, pelmiro_hea and pelmiro_flu.
#pragma once
#include <cstdio>

#include "kit/inputs.h"
#include "mesher/config.h"

namespace mesher {

// Takes the partition number (and the mesh type) from the arguments, meshes the
// block model that `open` gives as data2d.txt and writes the configuration's
// solver input, echoing on `console` and warning of ignored records on
// `warnings`. Every step writes the scratch files of the working directory, so
// a fuzz target, which goes through all of them, runs in a directory of its own.
void pelmiro(const MeshConfig& cfg, int argc, const char* const* argv, const kit::OpenInput& open, FILE* console,
             FILE* warnings);

}  // namespace mesher
