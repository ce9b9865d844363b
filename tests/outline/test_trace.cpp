// Figure tracing on small sets of entity records: the start, the branch taken at each
// junction, closing, extents, and the passes that must end.
#include <gtest/gtest.h>

#include <cmath>

#include "capture.h"
#include "kit/failure.h"
#include "outline/geometry.h"
#include "outline/records.h"
#include "outline/segments.h"
#include "outline/zukei.h"

using namespace kit;
using namespace outline;

namespace {

void trace(Drawing& d, const kit::Run& run, const std::string& records)
{
    load_records(d, run, records);
    trace_figures(d, run);
}

std::string row(int h, double x0, double y0, double x1, double y1)
{
    char buf[160];
    std::snprintf(buf, sizeof buf, "%d\t1\t%.4f\t%.4f\t%.4f\t%.4f\n", h, x0, y0, x1, y1);
    return buf;
}

// The square of corners (10, 10) and (110, 60), edges 0.05 or 0.2 short of meeting.
std::string square_with_gap(double gap)
{
    return row(1, 10, 10, 110, 10) + row(2, 110, 10, 110, 60) + row(3, 110, 60, 10, 60) +
           row(4, 10, 60, 10 + gap, 10 + gap);
}

}  // namespace

TEST(Trace, RectangleRunsCounterClockwiseFromItsLowerLeftCorner)
{
    // edges in no particular order or direction
    Captured c;
    Drawing& d = c.d();
    const kit::Run& run = c.run();
    trace(d, run,
          row(1, 110, 60, 10, 60) + row(2, 10, 10, 10, 60) + row(3, 110, 10, 10, 10) + row(4, 110, 10, 110, 60));
    ASSERT_EQ(d.f_non, 1);
    EXPECT_TRUE(d.f_closed[1]);
    EXPECT_EQ(d.m, 5);
    EXPECT_EQ(d.f_m[1], 5);
    const int records[] = {3, 4, 1, 2};  // bottom, right, top, left
    const double x[] = {10, 110, 110, 10, 10}, y[] = {10, 10, 60, 60, 10};
    for (int k = 1; k <= 4; ++k) {
        EXPECT_EQ(d.outdxf_non[1][k], records[k - 1]) << k;
        EXPECT_EQ(d.f_outline_x[1][k][0], x[k - 1]) << k;
        EXPECT_EQ(d.f_outline_y[1][k][0], y[k - 1]) << k;
        EXPECT_EQ(d.f_outline_x[1][k][1], x[k]) << k;
        EXPECT_EQ(d.f_outline_y[1][k][1], y[k]) << k;
    }
    EXPECT_EQ(d.f_min_x[1], 10);
    EXPECT_EQ(d.f_min_y[1], 10);
    EXPECT_EQ(d.f_max_x[1], 110);
    EXPECT_EQ(d.f_max_y[1], 60);
}

TEST(Trace, EndsMeetWithinATenthInEachCoordinate)
{
    Captured near, far;
    trace(near.d(), near.run(), square_with_gap(0.05));
    EXPECT_EQ(near.d().f_non, 1);
    EXPECT_TRUE(near.d().f_closed[1]);
    EXPECT_EQ(near.d().m, 5);

    // 0.2 apart the last edge leads nowhere: the trace stops, the figure stays open
    trace(far.d(), far.run(), square_with_gap(0.2));
    EXPECT_EQ(far.d().f_non, 1);
    EXPECT_FALSE(far.d().f_closed[1]);
    EXPECT_EQ(far.d().m, 5);
}

TEST(Trace, ArcPassingZeroDegreesWidensTheExtentsThere)
{
    // a slice of a circle about (50, 50), radius 10, from 350 to 10 degrees
    double c10 = 50 + 10 * std::cos(10 * pi / 180), s10 = 10 * std::sin(10 * pi / 180);
    Captured c;
    Drawing& d = c.d();
    const kit::Run& run = c.run();
    trace(d, run, "1\t2\t50.0000\t50.0000\t10.0000\t350.0000\t10.0000\n" + row(2, c10, 50 + s10, 50, 50) +
                 row(3, 50, 50, c10, 50 - s10));
    ASSERT_EQ(d.f_non, 1);
    EXPECT_TRUE(d.f_closed[1]);
    EXPECT_EQ(d.f_max_x[1], 60);  // the arc's point at 0 degrees, not its ends at 59.848
    EXPECT_EQ(d.f_outfig[1][2], t_arc);
    EXPECT_EQ(d.f_out_ang[1][2], 1);  // entered at its start angle
}

TEST(Trace, EllipticalArcStartingAboveItsEndIsNotWalkedForExtents)
{
    // a slice of the ellipse of semi-axes 20 and 10 about (50, 50) from parameter 300 to 30
    // degrees: it passes x = 70, but only its ends count
    double t0 = 5.2360 * rad_deg * deg_rad, t1 = 0.5236 * rad_deg * deg_rad;
    double x0 = 50 + 20 * std::cos(t0), y0 = 50 + 10 * std::sin(t0);
    double x1 = 50 + 20 * std::cos(t1), y1 = 50 + 10 * std::sin(t1);
    Captured c;
    Drawing& d = c.d();
    const kit::Run& run = c.run();
    trace(d, run, "1\t4\t50.0000\t50.0000\t20.0000\t0.0000\t0.5000\t5.2360\t0.5236\n" + row(2, x1, y1, 50, 50) +
                 row(3, 50, 50, x0, y0));
    ASSERT_EQ(d.f_non, 1);
    EXPECT_TRUE(d.f_closed[1]);
    EXPECT_NEAR(d.f_max_x[1], x1, 1e-4);
    EXPECT_EQ(d.f_outfig[1][2], t_ellarc);
}

TEST(Trace, EntitiesOfNoLengthNeitherStartNorStopTheFigures)
{
    Captured c;
    Drawing& d = c.d();
    const kit::Run& run = c.run();
    trace(d, run, row(1, 0, 0, 0, 0) + row(2, 10, 10, 110, 10) + row(3, 110, 10, 110, 60) + row(4, 110, 60, 10, 60) +
                 row(5, 10, 60, 10, 10) + row(6, 110, 60, 110, 60));
    ASSERT_EQ(d.f_non, 1);
    EXPECT_TRUE(d.f_closed[1]);
    EXPECT_EQ(d.m, 5);
    EXPECT_EQ(c.err(), "");
}

TEST(Trace, APassThatTakesNothingEndsTheFiguresWithAWarning)
{
    // far ends too large to give a direction
    Captured c;
    Drawing& d = c.d();
    const kit::Run& run = c.run();
    trace(d, run, "1\t1\t1e200\t1e200\t2e200\t2e200\n");
    EXPECT_EQ(d.f_non, 0);
    EXPECT_NE(c.err().find("lindrove_tri01: warning: no entity leaves ("), std::string::npos) << c.err();
}

TEST(Trace, TwoEntitiesSharingBothEndsStayOpen)
{
    // a line and an arc over it: at the far end the only branch goes back to the previous
    // point, and the trace stops there
    Captured c;
    Drawing& d = c.d();
    const kit::Run& run = c.run();
    trace(d, run, row(1, 10, 10, 110, 10) + "2\t2\t60.0000\t10.0000\t50.0000\t0.0000\t180.0000\n");
    ASSERT_EQ(d.f_non, 1);
    EXPECT_FALSE(d.f_closed[1]);
    EXPECT_EQ(d.m, 2);
    // and the user is told why the figure stays open
    EXPECT_EQ(c.err(), "lindrove_tri01: warning: figure 1 is two elements that share both ends, which the trace does "
                       "not close: draw it as a circle or one of them in two pieces\n");
}

TEST(Trace, ACosineRoundedPastOneStillTakesTheBranch)
{
    // At each corner of this triangle one branch leaves, so the reference direction is that
    // branch itself and the cosine between them is exactly 1; for the hypotenuse (-2, 3), of
    // squared length 13, the rounded sqrt(13) squared falls short of 13 and the quotient
    // comes out above 1, where the arccosine has no value.
    const double s = 2.0 * 2.0 + 3.0 * 3.0;
    ASSERT_GT(s / (std::sqrt(s) * std::sqrt(s)), 1.0);
    Captured c;
    Drawing& d = c.d();
    const kit::Run& run = c.run();
    trace(d, run, row(1, 10, 10, 12, 10) + row(2, 12, 10, 10, 13) + row(3, 10, 13, 10, 10));
    ASSERT_EQ(d.f_non, 1);
    EXPECT_TRUE(d.f_closed[1]);
    EXPECT_EQ(d.m, 4);
    const int records[] = {1, 2, 3};
    for (int k = 1; k <= 3; ++k) EXPECT_EQ(d.outdxf_non[1][k], records[k - 1]) << k;
    EXPECT_EQ(c.err(), "");
}

TEST(Trace, SegmentsOfNoLengthAndSegmentsDrawnTwiceAreLeftOutWithAWarning)
{
    std::string rectangle = row(1, 10, 10, 110, 10) + row(2, 110, 10, 110, 60) + row(3, 110, 60, 10, 60) +
                            row(4, 10, 60, 10, 10);
    std::string round_end = row(1, 10, 10, 110, 10) + "2\t2\t110.0000\t35.0000\t25.0000\t270.0000\t90.0000\n" +
                            row(3, 110, 60, 10, 60) + row(4, 10, 60, 10, 10);
    const struct {
        const char* what;
        std::string records;
        std::string warnings;
    } cases[] = {
        {"a rectangle", rectangle, ""},
        {"two lines of no length", rectangle + row(5, 0, 0, 0, 0) + row(6, 110, 60, 110, 60),
         "2 segments of no length left out\n"},
        {"the bottom edge again", rectangle + row(5, 10, 10, 110, 10), "1 segment drawn twice left out\n"},
        {"the bottom edge again the other way round", rectangle + row(5, 110, 10, 10, 10),
         "1 segment drawn twice left out\n"},
        {"every edge twice and one thrice",
         rectangle + row(5, 110, 10, 110, 60) + row(6, 10, 60, 110, 60) + row(7, 10, 10, 10, 60) +
             row(8, 10, 10, 110, 10) + row(9, 10, 10, 110, 10),
         "5 segments drawn twice left out\n"},
        {"the end arc again", round_end + "5\t2\t110.0000\t35.0000\t25.0000\t270.0000\t90.0000\n",
         "1 segment drawn twice left out\n"},
        {"a line of no length and a spline over two edges",
         rectangle + row(5, 50, 50, 50, 50) + "6\t6\t3\t110.0000\t60.0000\t10.0000\t60.0000\t10.0000\t10.0000\n",
         "1 segment of no length left out\n2 segments drawn twice left out\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Captured cap;
        Drawing& d = cap.d();
        const kit::Run& run = cap.run();
        load_records(d, run, c.records);
        leave_out_idle_segments(d, run);
        trace_figures(d, run);
        std::string warnings;
        for (size_t at = 0, nl; (nl = cap.err().find('\n', at)) != std::string::npos; at = nl + 1)
            warnings += cap.err().substr(at, nl + 1 - at).substr(std::string("lindrove_tri01: warning: ").size());
        EXPECT_EQ(warnings, c.warnings);
        // the outline alone makes the one figure, closed, of four elements
        ASSERT_GE(d.f_non, 1);
        EXPECT_TRUE(d.f_closed[1]);
        EXPECT_EQ(d.f_m[1], 5);
    }
}

TEST(Trace, SegmentsThatOnlyShareTheirEndsOrCircleAreKept)
{
    // an arc over the same ends on another circle, the other arc of the same circle, and
    // a line with one end 1e-4 away: each is a segment of its own
    const std::string arc = "2\t2\t60.0000\t10.0000\t50.0000\t0.0000\t180.0000\n";
    const std::string others[] = {
        "3\t2\t60.0000\t-40.0000\t70.7107\t45.0000\t135.0000\n",
        "3\t2\t60.0000\t10.0000\t50.0000\t180.0000\t0.0000\n",
        row(3, 10.0001, 10, 110, 10),
    };
    for (const std::string& other : others) {
        Captured cap;
        Drawing& d = cap.d();
        const kit::Run& run = cap.run();
        load_records(d, run, row(1, 10, 10, 110, 10) + arc + other);
        leave_out_idle_segments(d, run);
        EXPECT_EQ(cap.err(), "") << other;
        for (int i = 1; i < d.fac; ++i) EXPECT_FALSE(d.left_out[i]) << other;
    }
}

TEST(Trace, MoreFiguresThanTheTableHoldsAreCountedAndRefused)
{
    auto circles = [](int n) {
        std::string s;
        for (int i = 1; i <= n; ++i) s += std::to_string(i) + "\t3\t" + std::to_string(30 * i) + ".0\t0.0\t1.0\n";
        return s;
    };
    // three sides of a square far from the circles, and a whole square
    std::string open = row(20, 1000, 0, 1010, 0) + row(21, 1010, 0, 1010, 10) + row(22, 1010, 10, 1000, 10);
    std::string closed = row(23, 2000, 0, 2010, 0) + row(24, 2010, 0, 2010, 10) + row(25, 2010, 10, 2000, 10) +
                         row(26, 2000, 10, 2000, 0);
    const std::string tail = ": at most one outer figure and 7 holes can be meshed";
    const struct {
        const char* what;
        std::string records;
        std::string result;
    } cases[] = {
        {"eight circles", circles(8), "accepted"},
        {"seven circles and a square", circles(7) + closed, "accepted"},
        {"nine circles", circles(9), "model2d.dxf: the drawing has 9 closed figures and 0 open figures" + tail},
        {"eight circles and an open figure", circles(8) + open,
         "model2d.dxf: the drawing has 8 closed figures and 1 open figure" + tail},
        {"ten circles, a square and an open figure", circles(10) + closed + open,
         "model2d.dxf: the drawing has 11 closed figures and 1 open figure" + tail},
        {"a circle, and twelve squares in a row", circles(1) + [] {
             std::string s;
             for (int i = 0; i < 12; ++i)
                 s += row(30 + i, 3000 + 20 * i, 0, 3010 + 20 * i, 0) + row(30 + i, 3010 + 20 * i, 0, 3010 + 20 * i, 10) +
                      row(30 + i, 3010 + 20 * i, 10, 3000 + 20 * i, 10) + row(30 + i, 3000 + 20 * i, 10, 3000 + 20 * i, 0);
             return s;
         }(),
         "model2d.dxf: the drawing has 13 closed figures and 0 open figures" + tail},
    };
    for (const auto& c : cases) {
        Captured cap;
        Drawing& d = cap.d();
        const kit::Run& run = cap.run();
        std::string result = "accepted";
        try {
            trace(d, run, c.records);
        } catch (const Failure& f) {
            EXPECT_EQ(f.status(), Status::input) << c.what;
            result = f.file() + ": " + f.what();
        }
        EXPECT_EQ(result, c.result) << c.what;
        EXPECT_LE(d.f_non, max_figures + 1) << c.what;
    }
}

// Two entities that share both ends and meet nothing else close as one figure once one of
// them is cut at its middle: a curve rather than a line, of two curves the later. With a
// third entity at a shared end they are left as they are.
TEST(Trace, TwoPiecesSharingBothEndsCloseAsOneFigure)
{
    const struct {
        const char* what;
        std::string records;
        int figures, elements;  // of figure 1
        bool closed;
    } cases[] = {
        {"two half circles", "1\t2\t50.0000\t30.0000\t8.0000\t0.0000\t180.0000\n"
                             "2\t2\t50.0000\t30.0000\t8.0000\t180.0000\t360.0000\n", 1, 3, true},
        {"a line and the half circle over it", row(1, 40, 30, 60, 30) + "2\t2\t50.0000\t30.0000\t10.0000\t0.0000\t180.0000\n",
         1, 3, true},
        // a lens through (58, 26) and (42, 26): the arc of radius 10 about (50, 20) above,
        // that of radius 17 about (50, 41) below
        {"two arcs of different radii", "1\t2\t50.0000\t20.0000\t10.0000\t36.8699\t143.1301\n"
                                        "2\t2\t50.0000\t41.0000\t17.0000\t241.9275\t298.0725\n", 1, 3, true},
        {"a spur at a shared end", row(1, 40, 30, 60, 30) + "2\t2\t50.0000\t30.0000\t10.0000\t0.0000\t180.0000\n" +
                                       row(3, 60, 30, 70, 30), 1, 3, false},
    };
    for (const auto& c : cases) {
        Captured cap;
        Drawing& d = cap.d();
        const kit::Run& run = cap.run();
        load_records(d, run, c.records);
        leave_out_idle_segments(d, run);
        close_two_piece_figures(d);
        trace_figures(d, run);
        EXPECT_EQ(d.f_non, c.figures) << c.what;
        EXPECT_EQ(d.f_closed[1], c.closed) << c.what;
        if (c.closed) {
            EXPECT_EQ(d.f_m[1] - 1, c.elements) << c.what;
        }
    }
}
