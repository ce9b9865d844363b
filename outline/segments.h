// Segments that no trace must see: those of no length and those drawn twice.
#pragma once
#include "kit/run.h"
#include "outline/tables.h"

namespace outline {

// Before tracing: each line whose two ends coincide, and each segment that a later one
// repeats (a line with the same two ends either way round, an arc or elliptical arc
// on the same curve between the same ends), is left out, with one warning for each kind.
void leave_out_idle_segments(Drawing& d, const kit::Run& run);

// Before tracing, after the segments above are left out: two entities that share both
// their ends and meet no other (two arcs of one circle, a line and the arc over it, two
// arcs of different radii) make a figure that the turning rule cannot close, as it never
// goes back to the point it came from; one of them is cut in two at its middle, so that
// the figure has three elements.
void close_two_piece_figures(Drawing& d);

}  // namespace outline
