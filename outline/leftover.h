// What the traces leave of the drawing: entities that no closed figure takes, and
// segments too short for the tolerance at which ends meet.
#pragma once
#include <string>

#include "kit/run.h"
#include "outline/tables.h"

namespace outline {

// After the figures are traced: every entity that a trace touched but no figure took (a
// line across the part, the common edge of two parts, a spur off the outline) is reported,
// one warning line per kind of entity and figure with the count and the first in the
// drawing: "1 LINE inside figure 1 left out: both its ends lie on the figure's outline
// (line 42)", or "... left out: it belongs to no closed figure (line 42)". Each line
// counts in d.lost.
void report_left_over(Drawing& d, const kit::Run& run);

// "" when every segment that a trace can take is longer than the 0.1 within which ends
// meet; else the words that tell a refusal of the drawing, or what was left out of it,
// the likely cause: ends of short segments meet those of segments further on, and join
// pieces that the drawing does not join.
std::string tolerance_note(const Drawing& d);

}  // namespace outline
