// One part in the layouts that drawing programs write, and parts drawn from below, down the
// whole drawing road: lindrove_tri01's rings where the drawing has its outline and holes,
// their area the drawing's within the chord error, what is left out said on standard
// error, lindrove_tri02's mesh passing the mesh checks, and nalvik_tri's finite results.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <sstream>

#include "boundary_text.h"
#include "road.h"
#include "sandbox.h"

namespace {

// A curve of the drawing: an ellipse of half axes a and b (a circle: a = b) swept through
// `sweep` degrees. The boundary points cut it into chords of at most 18.1 degrees of its
// parameter; an ellipse is a circle stretched, so each chord cuts off a b (t - sin t) / 2.
struct Curve {
    double a, b, sweep;
};
constexpr double max_step = 18.1 * M_PI / 180;

double chord_error(const std::vector<Curve>& curves)
{
    double e = 0;
    for (const Curve& c : curves) e += c.a * c.b / 2 * (c.sweep * M_PI / 180) * (1 - std::sin(max_step) / max_step);
    return e;
}

struct Hole {
    double x, y, a, b;  // centre and half axes along x and y
};

struct Layout {
    const char* fixture;
    double area;  // of the drawing's part
    std::vector<Hole> holes;
    std::vector<Curve> curves;
    std::vector<std::string> warnings;  // what lindrove_tri01 says it left out
};

// The plate 100 x 60 with its top right corner rounded (radius 10 about (90, 50)) and round
// holes of radius 8 at (25, 30) and (60, 30): 6000 - (100 - 25 pi) - 128 pi.
const double plate_area = 6000 - 100 + 25 * M_PI - 128 * M_PI;
const std::vector<Hole> plate_holes{{25, 30, 8, 8}, {60, 30, 8, 8}};
const std::vector<Curve> plate_curves{{10, 10, 90}, {8, 8, 360}, {8, 8, 360}};
Layout plate(const char* fixture, std::vector<std::string> warnings = {})
{
    return {fixture, plate_area, plate_holes, plate_curves, warnings};
}

// The quarter elliptic membrane in millimetres: pi / 4 (3250 2750 - 2000 1000).
Layout membrane(const char* fixture)
{
    return {fixture, M_PI / 4 * (3250.0 * 2750 - 2000.0 * 1000), {}, {{3250, 2750, 90}, {2000, 1000, 90}}, {}};
}

const std::vector<Layout> layouts{
    plate("optional_groups_r2000.dxf"),
    plate("no_owner_no_z_r2007.dxf"),
    plate("layer_after_subclass_r2000.dxf"),
    plate("reactor_groups_r2007.dxf"),
    plate("release12.dxf"),
    plate("extrusion_minus_z_r2000.dxf"),
    plate("lwpolyline_bulge_no43_r2000.dxf"),
    // the block's circles lie at (150, 30): outside the plate, and no holes of it
    plate("block_and_insert_r2000.dxf", {"1 INSERT left out: block insertion is not read ("}),
    // the XLINE is no line of the part, the bottom edge drawn twice and the line of no
    // length are left out before tracing
    plate("xline_zero_duplicate_r2000.dxf",
          {"1 XLINE left out: only LINE, ARC, CIRCLE, ELLIPSE, LWPOLYLINE, SPLINE and POINT are read (",
           "1 segment of no length left out\n", "1 segment drawn twice left out\n"}),
    // the second hole is a rational spline: the NURBS circle it is
    plate("rational_spline_hole_r2000.dxf"),
    membrane("le1_ellipses_mm_r2000.dxf"),
    membrane("le1_ellipses_mm_no_normal_r2000.dxf"),
    // 120 x 80, four corners of radius 10, a notch of radius 10, four holes of radius 5,
    // an elliptic hole of 15 by 6: 9600 - 4 (100 - 25 pi) - 50 pi - 100 pi - 90 pi
    {"gasket_bulges_from_below_r2018.dxf",
     9200 - 140 * M_PI,
     {{20, 20, 5, 5}, {100, 20, 5, 5}, {20, 60, 5, 5}, {100, 60, 5, 5}, {60, 40, 15, 6}},
     {{10, 10, 360}, {10, 10, 180}, {5, 5, 4 * 360}, {15, 6, 360}},
     {}},
    // legs 100 x 30 and 30 x 90, the inner corner rounded with radius 10, holes of radius 6
    {"bracket_from_below_r12.dxf",
     4900 - 97 * M_PI,
     {{80, 15, 6, 6}, {15, 70, 6, 6}},
     {{10, 10, 90}, {6, 6, 360}, {6, 6, 360}},
     {}},
    // the sheet around the plate is in paper space: no outer figure of it
    plate("paper_space_frame_r2000.dxf",
          {"2 LWPOLYLINE left out: drawn in paper space (a layout's sheet), not in the model (",
           "2 LINE left out: drawn in paper space", "1 TEXT left out: drawn in paper space"}),
    // a byte order mark, CR LF, no HEADER, other blanks before the codes and after the
    // values, reals as 1.000000E+02
    plate("hand_edited_plate_r12.dxf"),
    // radius 100, a bore of 40 and six bolt holes of 8 on the circle of 70:
    // pi (10000 - 1600 - 6 64)
    {"flange_six_bolts_r2010.dxf",
     8016 * M_PI,
     {{0, 0, 40, 40}, {70, 0, 8, 8}, {35, 35 * std::sqrt(3.0), 8, 8}, {-35, 35 * std::sqrt(3.0), 8, 8}, {-70, 0, 8, 8},
      {-35, -35 * std::sqrt(3.0), 8, 8}, {35, -35 * std::sqrt(3.0), 8, 8}},
     {{100, 100, 360}, {40, 40, 360}, {8, 8, 6 * 360}},
     {}},
    // the second hole is a closed polyline of two half circles (two bulges of 1): two pieces
    // that share both ends, which the reader hands on as three so that the trace closes it
    plate("hole_of_two_bulges_r2013.dxf"),
};

Point centroid(const std::vector<Point>& ring)
{
    Point c{0, 0};
    for (const Point& p : ring) {
        c.x += p.x / ring.size();
        c.y += p.y / ring.size();
    }
    return c;
}

}  // namespace

TEST(DrawingLayouts, EveryLayoutGivesThePartItDraws)
{
    if (!built("lindrove_tri02") || !built("nalvik_tri")) GTEST_SKIP() << "the drawing road is not built";
    for (const Layout& l : layouts) {
        SCOPED_TRACE(l.fixture);
        Sandbox box;
        box.copy_fixture(std::string("outline/layouts/") + l.fixture, "model2d.dxf");
        RunResult r = box.run("lindrove_tri01", {}, "", 20);
        ASSERT_EQ(r.status, 0) << r.err;
        for (const std::string& w : l.warnings)
            EXPECT_NE(r.err.find("lindrove_tri01: warning: " + w), std::string::npos) << r.err;
        if (l.warnings.empty()) {
            EXPECT_EQ(r.err.find("left out"), std::string::npos) << r.err;
        }

        // the rings: the outer one first, then one per hole, each hole about its centre
        Rings b = parse_rings(box.read("INPUT01.TXT"));
        ASSERT_EQ(b.rings.size(), 1 + l.holes.size());
        double area = std::fabs(signed_area(b.rings[0]));
        double error = chord_error(l.curves);
        for (const Hole& h : l.holes) {
            auto near = [&](const std::vector<Point>& ring) {
                Point c = centroid(ring);
                return std::hypot(c.x - h.x, c.y - h.y) < 0.05 * h.a;
            };
            auto ring = std::find_if(b.rings.begin() + 1, b.rings.end(), near);
            ASSERT_NE(ring, b.rings.end()) << "no hole about (" << h.x << ", " << h.y << ")";
            EXPECT_NEAR(std::fabs(signed_area(*ring)), M_PI * h.a * h.b, error);
            area -= std::fabs(signed_area(*ring));
        }
        EXPECT_NEAR(area, l.area, error);
        EXPECT_LT(error, 0.03 * l.area);  // the bound means something: five chords a quarter turn

        // the mesh fills the rings, and the solver gives finite results on it
        MeshFile m = mesh_drawing(box, "layouts/" + std::string(l.fixture), 300);
        hold_pull_and_check(box, m);
    }
}

// Drawings that are no one part with holes: refused before INPUT01.TXT is written, with the
// figures named, and an INPUT01.TXT of an earlier drawing removed so that lindrove_tri02
// cannot mesh it in their place.
TEST(DrawingLayouts, FiguresThatAreNoPartWithHolesAreRefused)
{
    struct Case {
        const char* fixture;
        const char* message;
    };
    const Case cases[] = {
        // two rectangles side by side: the second is no hole of the first
        {"two_parts_side_by_side_r2000.dxf",
         "figure 2 lies outside the outer figure 1: separate parts cannot be meshed together\n"},
        // a bow-tie: its two diagonals cross in the middle of the 100 by 60 box
        {"crossing_outline_r2000.dxf", "the outline of figure 1 crosses itself near (50.000000, 30.000000)\n"},
        // the plate at (1000000, 1000000), its holes figures 1 and 2: at the end of the bottom
        // edge the right edge's far end lies within 1000 of the bottom edge's start
        {"plate_at_1000000_r2000.dxf",
         "figure 3 lies too far from the origin for its size: its outline stops at (1000100.000000, "
         "1000000.000000), the end (1000100.000000, 1000050.000000) being taken for the point it came from "
         "(points are matched within 1/1000 of their coordinates; draw the part nearer the origin)\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fixture);
        Sandbox box;
        box.copy_fixture(std::string("outline/layouts/") + c.fixture, "model2d.dxf");
        box.write("INPUT01.TXT", "from an earlier drawing\n");
        RunResult r = box.run("lindrove_tri01", {}, "", 20);
        EXPECT_EQ(r.status, 3);
        EXPECT_EQ(r.err, std::string("lindrove_tri01: model2d.dxf: ") + c.message);
        EXPECT_FALSE(box.exists("INPUT01.TXT"));
    }
}

// The plate at (20000, 20000): the band about each hole's first point is 20 wide, so its walk
// stops once it has gone half round, and the ring would cut straight across the other half,
// leaving the circle by about its radius of 8. Refused, not meshed as half holes.
TEST(DrawingLayouts, HolesFarFromTheOriginAreRefusedNotHalved)
{
    Sandbox box;
    box.copy_fixture("outline/layouts/plate_at_20000_r2000.dxf", "model2d.dxf");
    box.write("INPUT01.TXT", "from an earlier drawing\n");
    RunResult r = box.run("lindrove_tri01", {}, "", 20);
    EXPECT_EQ(r.status, 3);
    const std::string head = "lindrove_tri01: model2d.dxf: figure 1 lies too far from the origin for its size: its "
                             "boundary points leave the circle about (20025.000000, 20030.000000) by ";
    ASSERT_EQ(r.err.compare(0, head.size(), head), 0) << r.err;
    EXPECT_NEAR(std::atof(r.err.c_str() + head.size()), 8, 0.2);
    EXPECT_FALSE(box.exists("INPUT01.TXT"));
}
