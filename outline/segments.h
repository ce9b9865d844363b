// Segments that no trace must see: those of no length and those drawn twice.
#pragma once
#include "outline/drawing.h"

namespace outline {

// Before tracing: each line whose two ends coincide, and each segment that a later one
// repeats (a line with the same two ends either way round, an arc or elliptical arc
// on the same curve between the same ends), is left out, with one warning for each kind.
void leave_out_idle_segments(Drawing& d);

}  // namespace outline
