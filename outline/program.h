// lindrove_tri01 as one call: its entry file's whole program, and the fuzz targets' run.
#pragma once
#include "kit/scan.h"
#include "outline/drawing.h"

namespace outline {
using namespace kit;

// Every step of lindrove_tri01 on the tables d: the drawing's entities to out.txt and
// their count to facter.txt, both read back, the figures traced and listed in
// fig_non.txt, the outer figure chosen, the boundary points placed and their rings
// checked and written to INPUT01.TXT; then the four files take their places together.
// A failure removes INPUT01.TXT, so that lindrove_tri02 does not go on to mesh the
// outline of an earlier drawing.
// With no drawing given, it is model2d.dxf of the working directory and the files are
// written there. A drawing given in memory (the fuzz targets) runs every step alike with
// the four files kept in memory: it leaves out only their moves into place and the
// removal of INPUT01.TXT, as a run from memory must not touch the working directory.
void lindrove_tri01(Drawing& d, const Scanner* drawing = nullptr);

}  // namespace outline
