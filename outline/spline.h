// The curve of a SPLINE entity: a B-spline of its degree, knots, control points and
// weights, or the cubic through its fit points; and the points of it that its record carries.
#pragma once
#include <cstddef>
#include <vector>

namespace outline {

// A spline as the drawing gives it, in drawing coordinates; points are x and y in turn.
struct SplineCurve {
    int degree = 3;                // group 71
    bool closed = false;           // bit 1 (closed) or 2 (periodic) of group 70
    std::vector<double> knots;     // group 40, one per knot
    std::vector<double> weights;   // group 41, one per control point, or none (all 1)
    std::vector<double> controls;  // groups 10 and 20
    std::vector<double> fits;      // groups 11 and 21
    bool start_tangent = false, end_tangent = false;  // groups 12/22 and 13/23 written
    double start_dir[2] = {0, 0}, end_dir[2] = {0, 0};
};

// A curve turns by at most this many degrees from one of its points to the next, as an
// arc's boundary points do.
constexpr double max_turn = 18;

// The degrees of B-spline the reader evaluates (writers go to 11).
constexpr int max_degree = 30;

// Why a spline gives no points.
enum class SplineFault {
    none,
    degree,    // below 1 or above max_degree
    knots,     // not as many as the control points and the degree need, falling, or no span
    weights,   // not one positive weight per control point
    overflow,  // finite in the drawing, but its curve is not
    too_many,  // more points than the limit
};

// The points of the curve in order along it: every knot of the B-spline (every fit point
// of the cubic through them) and, between two of them, as many more as keep the turn of
// the curve from one point to the next within max_turn degrees, spaced evenly in that
// turn. The B-spline is taken when the spline has control points and its knots and
// weights make one; else the cubic through the fit points, through its end tangents
// where they are written, with no bending at an end without one, and closing smoothly
// on its first point when the spline is closed. A spline of degree 1 is its control
// polygon (else its fit points'), knots unread. Points that would print alike at four
// decimals are kept once. A curve of more than `limit` points gives none.
SplineFault spline_points(const SplineCurve& s, std::vector<double>& xy, size_t limit);

// The point of the B-spline at parameter t of knot span i (knots[i] <= t <= knots[i + 1],
// degree <= i < control count): de Boor's scheme, on weighted points when it has weights.
void bspline_point(const SplineCurve& s, int i, double t, double& x, double& y);

}  // namespace outline
