// The steps of lindrove_tri01, called by its entry file and its fuzz target.
#pragma once
#include "kit/run.h"
#include "outline/tables.h"

namespace outline {

// Every step of lindrove_tri01 on the tables d: the drawing model2d.dxf, opened through
// run.open, its entities to out.txt and their count to facter.txt, both read back, the
// figures traced and listed in fig_non.txt, the outer figure chosen, the boundary
// points placed and their rings checked and written to INPUT01.TXT; then the four files
// take their places together. A failure removes INPUT01.TXT, so that lindrove_tri02
// does not go on to mesh the outline of an earlier drawing.
// With run.outputs left out (the fuzz targets), every step runs alike with the four
// files kept in memory: only their moves into place and the removal of INPUT01.TXT are
// left out, as such a run must not touch the working directory.
void lindrove_tri01(Drawing& d, const kit::Run& run);

}  // namespace outline
