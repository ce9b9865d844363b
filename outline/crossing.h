// The geometric decisions of the ring checks: orientation, segment contact and winding.
// Every decision goes through orient(), so a near tie is settled the same way everywhere.
#pragma once

namespace outline {

struct Pt {
    double x, y;
};

// Side of c relative to the directed line a -> b: +1 when a, b, c turn counter-clockwise
// (c lies left of the line, x to the right and y up), -1 clockwise, 0 when they lie on
// one line or so nearly that double rounding could have given the sign either way
// (the sign returned otherwise is the exact one for these doubles): the drawing road's
// one orientation test, kit::orient_sign, on points.
int orient(Pt a, Pt b, Pt c);

// Do the closed segments a-b and c-d have a point in common? `at` gets one such point:
// where they cross, or an end that lies on the other segment. A near tie counts as
// contact, so no contact is missed; collinear segments meet when their boxes overlap.
bool segments_meet(Pt a, Pt b, Pt c, Pt d, Pt& at);

// Do the segments p-s and s-q, meeting end to end at s, run back over each other?
bool folds_back(Pt p, Pt s, Pt q);

// Winding number of the ring r[0..n-1] (closed from its last point to the first) about
// p, which lies on none of its segments: non-zero inside, 0 outside.
int winding(const Pt* r, int n, Pt p);

}  // namespace outline
