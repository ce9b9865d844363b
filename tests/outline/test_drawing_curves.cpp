// Parts drawn with the curves and lines CAD programs write, down the whole drawing road:
// splines of every kind read as the curves they define, holes of two pieces closed,
// centre lines and lines across the part left out and said so. Each ring's area is the
// drawn curve's within the chord error, each hole where the drawing has it, and
// lindrove_tri02's mesh and nalvik_tri's results follow.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "boundary_text.h"
#include "road.h"
#include "sandbox.h"

namespace {

// The boundary points cut every curve into chords, each turning by 18.1 degrees at most
// (splines by their turn, arcs and circles by their angle). A chord that turns by s on a
// curve of radius R cuts off R^2 (s - sin s) / 2, so a curve cut into such steps loses
// about (1 - sin s / s) / 2 of the integral of R^2 over its turn: 2 pi r^2 for a circle,
// pi (3a^4 + 2a^2b^2 + 3b^4) / (4ab) for an ellipse of half axes a and b. The chord
// error allowed is a quarter more than that.
double chord_error(double r2_turn)
{
    const double s = 18.1 * M_PI / 180;
    return 1.25 * (1 - std::sin(s) / s) / 2 * r2_turn;
}

double circle(double r) { return 2 * M_PI * r * r; }
double half_circle(double r) { return M_PI * r * r; }
double ellipse(double a, double b) { return M_PI * (3 * a * a * a * a + 2 * a * a * b * b + 3 * b * b * b * b) / (4 * a * b); }
// The periodic cubic through the four points at radius R, x = (R/2)(3u - u^3),
// y = (R/2)(3s - s^3) over a quarter (u = 1 - s): area 61/20 R^2 (4 times the integral of
// x dy over the quarter); its R^2 over the turn, the integral of |v|^4 / |v x a| over the
// four quarters, is 6.2440 R^2.
double periodic_fit_area(double r) { return 61.0 / 20 * r * r; }
double periodic_fit(double r) { return 6.2440 * r * r; }
// The periodic uniform cubic B-spline over the square of corners (+-a, +-a): through
// (+-2a/3, +-2a/3) at its knots and (0, +-11a/12) between; area 122/45 a^2 (four pieces of
// 1/2 the integral of x y' - y x' of the cubic basis), its R^2 over the turn 5.5502 a^2.
double rounded_square_area(double a) { return 122.0 / 45 * a * a; }
double rounded_square(double a) { return 5.5502 * a * a; }

struct Hole {
    double x, y;  // a point inside it
    double area;
};

struct CurveDrawing {
    const char* fixture;  // in outline/curves/
    double area;          // of the part
    std::vector<Hole> holes;
    double r2_turn;                     // of its curves together
    std::vector<std::string> warnings;  // what lindrove_tri01 says it left out
};

const double plate = 6000;  // 100 x 60

const std::vector<CurveDrawing> drawings{
    // a NURBS circle of radius 10 (rational quadratic, four quarters)
    {"plate_nurbs_circle_hole.dxf", plate - 100 * M_PI, {{50, 30, 100 * M_PI}}, circle(10), {}},
    // a closed cubic of control points only: the rounded square over (50 +- 9, 30 +- 9)
    {"plate_cubic_control_hole.dxf",
     plate - rounded_square_area(9),
     {{50, 30, rounded_square_area(9)}},
     rounded_square(9),
     {}},
    // a closed spline of fit points only, through the four points at radius 8
    {"plate_fit_point_hole.dxf", plate - periodic_fit_area(8), {{50, 30, periodic_fit_area(8)}}, periodic_fit(8), {}},
    // an ellipse of half axes 20 and 8 written as a rational spline
    {"plate_ellipse_spline_hole.dxf", plate - 160 * M_PI, {{50, 30, 160 * M_PI}}, ellipse(20, 8), {}},
    // the outline a closed spline of fit points at radius 50, a circular hole of 10
    {"spline_outline_circle_hole.dxf",
     periodic_fit_area(50) - 100 * M_PI,
     {{60, 60, 100 * M_PI}},
     periodic_fit(50) + circle(10),
     {}},
    // the hole two half-circle ARCs, which share both ends
    {"plate_two_arc_hole.dxf", plate - 64 * M_PI, {{50, 30, 64 * M_PI}}, circle(8), {}},
    // a D: a LINE and a half-circle ARC of radius 10 over it
    {"plate_d_hole.dxf", plate - 50 * M_PI, {{50, 30, 50 * M_PI}}, half_circle(10), {}},
    // two centre lines wider than the plate: open figures, never the outer one
    {"plate_under_centre_lines.dxf",
     plate - 64 * M_PI,
     {{55, 30, 64 * M_PI}},
     circle(8),
     {"figure 3 does not close: it is left out of INPUT01.TXT\n",
      "figure 4 does not close: it is left out of INPUT01.TXT\n"}},
    // a LINE along the diagonal, its ends on the plate's corners
    {"plate_line_across.dxf",
     plate,
     {},
     0,
     {"1 LINE inside figure 1 left out: both its ends lie on the figure's outline (line "}},
    // the drawings a user sent: a closed spline of fit points only through (+-50, 0) and
    // (0, +-50), the last repeating the first; a rectangle 100 x 50 with its diagonal;
    // two squares side by side whose common edge is drawn once
    {"closed_spline_fit_points.dxf", periodic_fit_area(50), {}, periodic_fit(50), {}},
    {"chord_inside.dxf",
     5000,
     {},
     0,
     {"1 LINE inside figure 1 left out: both its ends lie on the figure's outline (line "}},
    {"shared_edge_two_parts.dxf",
     5000,
     {},
     0,
     {"1 LINE inside figure 1 left out: both its ends lie on the figure's outline (line "}},
};

bool inside(const std::vector<Point>& ring, double x, double y)
{
    bool in = false;
    for (size_t i = 0, j = ring.size() - 1; i < ring.size(); j = i++) {
        const Point &a = ring[i], &b = ring[j];
        if ((a.y > y) != (b.y > y) && x < (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x) in = !in;
    }
    return in;
}

// The entity that a warning names by its line in the drawing is the LINE that lies across
// the part: its far end (100, 60) or (100, 50), or (50, 50) on the common edge, follows
// within its groups.
void expect_named_line(const std::string& drawing, const std::string& warning)
{
    long at = std::atol(warning.c_str());
    std::istringstream in(drawing);
    std::string line, entity;
    for (long n = 1; std::getline(in, line) && n < at + 24; ++n)
        if (n >= at) entity += line + "\n";
    EXPECT_EQ(entity.substr(0, 5), "LINE\n") << entity;
    bool across = entity.find("\n 11\n100.0\n 21\n60.0\n") != std::string::npos ||
                  entity.find("\n11\n100\n21\n50\n") != std::string::npos ||
                  entity.find("\n11\n50\n21\n50\n") != std::string::npos;
    EXPECT_TRUE(across) << entity;
}

}  // namespace

TEST(DrawingCurves, EveryDrawingGivesThePartItDraws)
{
    if (!built("lindrove_tri02") || !built("nalvik_tri")) GTEST_SKIP() << "the drawing road is not built";
    for (const CurveDrawing& c : drawings) {
        SCOPED_TRACE(c.fixture);
        Sandbox box;
        box.copy_fixture(std::string("outline/curves/") + c.fixture, "model2d.dxf");
        RunResult r = box.run("lindrove_tri01", {}, "", 20);
        ASSERT_EQ(r.status, 0) << r.err;
        for (const std::string& w : c.warnings) {
            std::string said = "lindrove_tri01: warning: " + w;
            size_t at = r.err.find(said);
            ASSERT_NE(at, std::string::npos) << r.err;
            if (w.back() == ' ') expect_named_line(box.read("model2d.dxf"), r.err.substr(at + said.size()));
        }
        if (c.warnings.empty()) {
            EXPECT_EQ(r.err, "");
        }

        // the outer ring first, then one ring about each hole; every curve's ring lies
        // inside the curve, so its area falls short of the curve's by the chord error
        Rings b = parse_rings(box.read("INPUT01.TXT"));
        ASSERT_EQ(b.rings.size(), 1 + c.holes.size());
        double error = chord_error(c.r2_turn);
        double area = signed_area(b.rings[0]);
        for (const Hole& h : c.holes) {
            size_t k = 1;
            while (k < b.rings.size() && !inside(b.rings[k], h.x, h.y)) ++k;
            ASSERT_LT(k, b.rings.size()) << "no hole about (" << h.x << ", " << h.y << ")";
            double hole = signed_area(b.rings[k]);
            EXPECT_NEAR(hole, h.area, error);
            EXPECT_LE(hole, h.area);
            area -= hole;
        }
        EXPECT_NEAR(area, c.area, error);
        EXPECT_LT(error, 0.05 * c.area);  // the allowance means something

        // the mesh fills the rings, and the solver gives finite results on it
        MeshFile m = mesh_drawing(box, "curves/" + std::string(c.fixture), 300);
        hold_pull_and_check(box, m);
    }
}
