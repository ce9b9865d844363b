// The orientation of three points: lindrove_tri01's rings, lindrove_tri02's triangles, the block mesher's folds.
#pragma once

namespace kit {

// Twice the signed area of the triangle (a, b, c), (b - a) x (c - a): positive when
// a, b, c run counter-clockwise (x to the right, y up), negative clockwise, zero when
// collinear. Its sign is the exact one only when the points are well separated: a
// near tie may come out either way, or as a rounding remainder of either sign.
double orient_det(double xa, double ya, double xb, double yb, double xc, double yc);

// The side of c relative to the directed line a -> b: +1 when a, b, c turn
// counter-clockwise (c left of the line), -1 clockwise, 0 when they lie on one line
// or so nearly that rounding of the determinant could have given either sign. Any
// other answer is the exact sign for these doubles, when the two products of the
// determinant are finite and not below the normal range of doubles.
int orient_sign(double xa, double ya, double xb, double yb, double xc, double yc);

}  // namespace kit
