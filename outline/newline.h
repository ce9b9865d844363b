// Outline re-segmentation: the traced figure's element count, and its outline cut into
// pieces that each stay within one quadrant, listed on the console.
#pragma once
#include "kit/run.h"
#include "outline/tables.h"

namespace outline {

void zukei_newline(Drawing& d, const kit::Run& run);

}  // namespace outline
