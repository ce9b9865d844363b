// The outer figure and the boundary points of every figure.
#pragma once
#include "kit/run.h"
#include "outline/tables.h"

namespace outline {

// Chooses the outer figure: the closed figure of largest x extent, of equal extents the
// first; of a drawing without a closed figure, the figure of largest x extent.
void zukei_range(Drawing& d, const kit::Run& run);

// Places the boundary points of every figure, entity by entity in outline order: a
// line's start and midpoint, an arc's start and points about every 18 degrees, twenty
// points around a circle or full ellipse. A ring that comes out clockwise is reversed
// behind its first point, with a warning.
void inzukei_outpoint(Drawing& d, const kit::Run& run);

// Refuses the drawing (status 3) when the boundary points of a figure that goes into
// INPUT01.TXT cut across its outline by more than may pass: far from the origin the
// walks along its curves stop short; warns where they leave it by more than the
// tolerance at which ends meet. Needs the rings chosen.
void check_departures(const Drawing& d, const kit::Run& run);

}  // namespace outline
