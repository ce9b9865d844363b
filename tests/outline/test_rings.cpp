// The checks on the rings of boundary points before INPUT01.TXT: the geometric
// decisions one by one, then whole drawings of rings, accepted or refused.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "capture.h"
#include "kit/failure.h"
#include "outline/crossing.h"
#include "outline/rings.h"

using namespace kit;
using namespace outline;

namespace {

using Ring = std::vector<Pt>;

// Lists the corners as (x0,y0), (x1,y0), (x1,y1), (x0,y1). This runs counter-clockwise when x0 <
// x1 and y0 < y1.
Ring box(double x0, double y0, double x1, double y1) { return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}; }

// Figures 1, 2, ... are the rings, every one kept for INPUT01.TXT; `outer` is the outer one.
std::string check(const std::vector<Ring>& rings, int outer = 1)
{
    // Fills the figure tables from 1 with points at indices 1 to n. The first point is not
    // repeated at the end, and f_k is n + 1, as in the cnt_o=9 for 8 points the console shows. A
    // refusal must carry Status::model.
    Captured c;
    Drawing& d = c.d();
    d.f_non = static_cast<int>(rings.size());
    for (int f = 1; f <= d.f_non; ++f) {
        const Ring& r = rings[f - 1];
        d.f_kept[f] = true;
        d.f_k[f] = static_cast<int>(r.size()) + 1;
        for (size_t k = 0; k < r.size(); ++k) d.f_out_x[f][k + 1] = r[k].x, d.f_out_y[f][k + 1] = r[k].y;
    }
    d.f_ranmax_non = outer;
    try {
        check_rings(d);
    } catch (const Failure& f) {
        EXPECT_EQ(f.status(), Status::model);
        return f.file() + ": " + f.what();
    }
    return "accepted";
}

}  // namespace

TEST(Crossing, OrientationIsPositiveCounterClockwiseAndZeroOnALine)
{
    // The sign follows the turn from a through b to c: a left turn is 1 and a right turn is −1.
    EXPECT_EQ(orient({0, 0}, {1, 0}, {0, 1}), 1);
    EXPECT_EQ(orient({0, 0}, {0, 1}, {1, 0}), -1);
    EXPECT_EQ(orient({0, 0}, {1, 1}, {3, 3}), 0);
    // 0.1, 0.2, 0.3 are not exact in binary: the products differ by a rounding only
    EXPECT_EQ(orient({0.1, 0.1}, {0.2, 0.2}, {0.3, 0.3}), 0);
    // A point 1e-300 above the segment still counts as a left turn, so zero is not a fixed
    // absolute tolerance.
    EXPECT_EQ(orient({0, 0}, {1, 0}, {0.5, 1e-300}), 1);
}

TEST(Crossing, SegmentsMeetWhereTheyShareAPoint)
{
    const struct {
        const char* what;
        Pt a, b, c, d;
        bool meet;
        Pt at;
    } cases[] = {
        {"an X", {0, 0}, {2, 2}, {0, 2}, {2, 0}, true, {1, 1}},
        {"crossing at a third", {0, 0}, {3, 0}, {1, -1}, {1, 2}, true, {1, 0}},
        {"an end on the other's middle", {0, 0}, {2, 0}, {1, 0}, {1, 5}, true, {1, 0}},
        {"a shared end", {0, 0}, {2, 0}, {2, 0}, {3, 4}, true, {2, 0}},
        {"overlapping on one line", {0, 0}, {4, 0}, {3, 0}, {6, 0}, true, {3, 0}},
        {"one inside the other on one line", {0, 0}, {6, 6}, {2, 2}, {3, 3}, true, {2, 2}},
        {"apart on one line", {0, 0}, {1, 1}, {2, 2}, {3, 3}, false, {0, 0}},
        {"pieces of one slanting edge", {0.1, 0.3}, {0.2, 0.6}, {0.3, 0.9}, {0.4, 1.2}, false, {0, 0}},
        {"parallel", {0, 0}, {4, 0}, {0, 1}, {4, 1}, false, {0, 0}},
        {"an end short of the other", {0, 0}, {2, 0}, {1, 0.001}, {1, 5}, false, {0, 0}},
        {"lines that would cross beyond the ends", {0, 0}, {1, 1}, {3, 0}, {2, 1}, false, {0, 0}},
    };
    for (const auto& c : cases) {
        // Starting at (−9,−9) shows a meeting point that was never written.
        Pt at{-9, -9};
        // For segments that overlap on one line, the point reported is the start of the shared
        // stretch: (3,0) and (2,2).
        EXPECT_EQ(segments_meet(c.a, c.b, c.c, c.d, at), c.meet) << c.what;
        if (c.meet) {
            EXPECT_NEAR(at.x, c.at.x, 1e-12) << c.what;
            EXPECT_NEAR(at.y, c.at.y, 1e-12) << c.what;
        }
        // the same answer whichever segment comes first and whichever way each runs
        Pt at2;
        // Only the answer is compared for the reversed call, not the point reported.
        EXPECT_EQ(segments_meet(c.d, c.c, c.b, c.a, at2), c.meet) << c.what;
    }
}

TEST(Crossing, FoldsBackOnlyWhereTheNextSegmentRunsBackAlongThisOne)
{
    // A corner or a straight continuation is no fold. Turning back along the same line is a fold,
    // whether the next point stops short of the start or goes past it.
    EXPECT_FALSE(folds_back({0, 0}, {1, 0}, {2, 0}));  // straight on
    EXPECT_FALSE(folds_back({0, 0}, {1, 0}, {1, 1}));  // a corner
    EXPECT_TRUE(folds_back({0, 0}, {2, 0}, {1, 0}));   // back, shorter
    EXPECT_TRUE(folds_back({0, 0}, {2, 0}, {-1, 0}));  // back, past the start
}

TEST(Crossing, WindingCountsTurnsRoundThePoint)
{
    const Ring ccw = box(0, 0, 4, 2), cw{{0, 0}, {0, 2}, {4, 2}, {4, 0}};
    // The sign follows the ring's direction: +1 counter-clockwise and −1 clockwise. Points outside
    // to either side or above give 0.
    EXPECT_EQ(winding(ccw.data(), 4, {1, 1}), 1);
    EXPECT_EQ(winding(cw.data(), 4, {1, 1}), -1);
    EXPECT_EQ(winding(ccw.data(), 4, {5, 1}), 0);
    EXPECT_EQ(winding(ccw.data(), 4, {-1, 1}), 0);
    EXPECT_EQ(winding(ccw.data(), 4, {1, 3}), 0);
    // level with a corner: the corner's two edges count once together
    EXPECT_EQ(winding(ccw.data(), 4, {-1, 2}), 0);
    EXPECT_EQ(winding(ccw.data(), 4, {-1, 0}), 0);
    const Ring diamond{{2, 0}, {4, 2}, {2, 4}, {0, 2}};
    // (1,2) is inside the diamond. (−1,2) is level with its left corner (0,2) but outside.
    EXPECT_EQ(winding(diamond.data(), 4, {1, 2}), 1);
    EXPECT_EQ(winding(diamond.data(), 4, {-1, 2}), 0);
}

TEST(Rings, OnePartWithHolesIsAcceptedAndEveryOtherLayoutRefused)
{
    const Ring outer = box(0, 0, 100, 60), hole = box(10, 10, 30, 30), hole2 = box(50, 10, 70, 30);
    const Ring bow_tie{{0, 0}, {100, 60}, {100, 0}, {0, 60}};  // its 2nd and 4th sides cross at (50, 30)
    // The spike climbs from (50,60) to (50,80), then runs back down to (50,70). The fold is
    // reported at its tip.
    const Ring spike{{0, 0}, {100, 0}, {100, 60}, {50, 60}, {50, 80}, {50, 70}, {0, 60}};
    const struct {
        const char* what;
        std::vector<Ring> rings;
        int outer;
        std::string result;
    } cases[] = {
        {"a plate", {outer}, 1, "accepted"},
        {"a plate with two holes", {outer, hole, hole2}, 1, "accepted"},
        {"the outer figure last", {hole, hole2, outer}, 3, "accepted"},
        {"a bow-tie", {bow_tie}, 1, "model2d.dxf: the outline of figure 1 crosses itself near (50.000000, 30.000000)"},
        {"a bow-tie hole", {outer, {{10, 10}, {30, 30}, {30, 10}, {10, 30}}}, 1,
         "model2d.dxf: the outline of figure 2 crosses itself near (20.000000, 20.000000)"},
        {"an outline running back along itself", {spike}, 1,
         "model2d.dxf: the outline of figure 1 crosses itself near (50.000000, 80.000000)"},
        {"a point twice", {{{0, 0}, {100, 0}, {100, 60}, {100, 60}, {0, 60}}}, 1,
         "model2d.dxf: the outline of figure 1 crosses itself near (100.000000, 60.000000)"},
        {"an outline touching itself", {{{0, 0}, {100, 0}, {100, 60}, {60, 60}, {50, 0}, {40, 60}, {0, 60}}}, 1,
         "model2d.dxf: the outline of figure 1 crosses itself near (50.000000, 0.000000)"},
        {"two parts side by side", {box(0, 0, 100, 60), box(120, 0, 150, 60)}, 1,
         "model2d.dxf: figure 2 lies outside the outer figure 1: separate parts cannot be meshed together"},
        {"a hole crossing the outer outline", {outer, box(90, 20, 110, 40)}, 1,
         "model2d.dxf: the outlines of figures 1 and 2 cross near (100.000000, 20.000000)"},
        {"two holes crossing each other", {outer, hole, box(20, 20, 40, 40)}, 1,
         "model2d.dxf: the outlines of figures 2 and 3 cross near (30.000000, 20.000000)"},
        {"a hole touching the outer outline", {outer, {{50, 0}, {60, 20}, {40, 20}}}, 1,
         "model2d.dxf: the outlines of figures 1 and 2 cross near (50.000000, 0.000000)"},
        {"a hole inside a hole", {outer, box(5, 5, 40, 40), hole}, 1,
         "model2d.dxf: figure 3 lies inside figure 2, a hole: a part inside a hole cannot be meshed"},
        {"a hole inside a later hole", {outer, hole, box(5, 5, 40, 40)}, 1,
         "model2d.dxf: figure 2 lies inside figure 3, a hole: a part inside a hole cannot be meshed"},
        // 1e-7 off the edge, but INPUT01.TXT holds six decimals: the mesher would see them touch
        {"a hole touching the outline once written", {outer, {{100 - 1e-7, 30}, {90, 20}, {90, 40}}}, 1,
         "model2d.dxf: the outlines of figures 1 and 2 cross near (100.000000, 30.000000)"},
    };
    // Each case is refused at the first meeting found, and the message gives the figure numbers
    // and the point. For example, hole (10,10)–(30,30) meets box (20,20)–(40,40) where x = 30
    // meets y = 20.
    for (const auto& c : cases) EXPECT_EQ(check(c.rings, c.outer), c.result) << c.what;
}

TEST(Rings, FiguresLeftOutOfInputAreNotChecked)
{
    Captured c;
    Drawing& d = c.d();
    // a plate and, beside it, a figure that does not close
    d.f_non = 2;
    d.f_ranmax_non = 1;
    const Ring rings[] = {box(0, 0, 100, 60), box(200, 0, 300, 60)};
    for (int f = 1; f <= 2; ++f) {
        // Four points each, so f_k is 4 + 1.
        d.f_k[f] = 5;
        for (int k = 1; k <= 4; ++k) d.f_out_x[f][k] = rings[f - 1][k - 1].x, d.f_out_y[f][k] = rings[f - 1][k - 1].y;
    }
    // Only figure 1 is kept. Figure 2 lies wholly outside it, which a kept figure would be refused
    // for.
    d.f_kept[1] = true;
    EXPECT_NO_THROW(check_rings(d));
}

TEST(Rings, FineCirclesOfFourThousandPointsInAllAreAccepted)
{
    // as many points as lindrove_tri02 takes, as many in one ring as a figure holds:
    // neighbouring chords lie nearly in line
    auto circle = [](int n, double r) {
        // n points spaced evenly counter-clockwise on a circle of radius r.
        Ring c;
        for (int k = 0; k < n; ++k) c.push_back({r * std::cos(2 * M_PI * k / n), r * std::sin(2 * M_PI * k / n)});
        return c;
    };
    // The outer circle has max_points points and the inner one the rest up to mesher_nodes.
    EXPECT_EQ(check({circle(max_points, 500), circle(mesher_nodes - max_points, 200)}), "accepted");
}
