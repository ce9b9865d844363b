// The kernel: Delaunay insertion keeps every invariant; node lists hold every triangle of
// their node in order; stacks stop at their limits.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <random>

#include "invariants.h"
#include "delaunay/kernel.h"
#include "delaunay/stop.h"

using namespace kit;
using namespace delaunay;


TEST(Kernel, InsertionOfRandomPointsIsDelaunayWithFullAdjacency)
{
    const unsigned seed = 20240607;
    // A fixed seed makes the points repeatable, and the trace names it when a check fails.
    std::mt19937 gen(seed);
    std::uniform_real_distribution<double> u(0.0, 1.0);
    std::vector<std::pair<double, double>> pts(300);
    for (auto& p : pts) p = {u(gen), u(gen)};
    auto m = super_mesh(pts);
    delaun(*m, 0, 1, 300, 300);
    // NNODE is set after insertion so that the node-list check in invariants covers nodes 1..300.
    m->NNODE = 300;
    SCOPED_TRACE("seed " + std::to_string(seed));
    // Each point inserted inside a triangle adds two triangles net. Starting from the single super
    // triangle, 300 points give 601.
    EXPECT_EQ(m->NELEM, 2 * 300 + 1);
    for (const auto& v : invariants(*m)) ADD_FAILURE() << v;
    EXPECT_EQ(non_delaunay_edges(*m), 0);
    double total = 0;
    for (int t = 1; t <= m->NELEM; ++t) total += area(*m, t);
    // The triangles tile the super triangle, so their areas sum to 0.5 * 3.46 * 3.0 = 5.19.
    EXPECT_NEAR(total, 0.5 * 3.46 * 3.0, 1e-12);  // the super triangle's area
    // Every inserted node lies inside the super triangle, so at least three triangles surround it.
    for (int i = 1; i <= 300; ++i) EXPECT_GE(m->NTCOUNT[i], 3);
}

TEST(Kernel, LocateFindsTheTriangleHoldingThePoint)
{
    auto m = super_mesh({{0.2, 0.2}, {0.8, 0.3}, {0.5, 0.9}, {0.4, 0.4}});
    delaun(*m, 0, 1, 4, 4);
    // (0.1,0.9) and (0.99,0.01) lie outside the hull of the four nodes, so they fall in triangles
    // that use super corners.
    const double probes[][2] = {{0.45, 0.45}, {0.1, 0.9}, {0.99, 0.01}, {0.5, 0.5}};
    for (const auto& p : probes) {
        int t = locate(*m, p[0], p[1]);
        const int* v = m->LNODS[t];
        for (int b = 0; b < 3; ++b) {
            int a = v[b], c = v[(b + 1) % 3];
            // A cross product of at least 0 puts the probe on or left of edge a->c, which holds
            // for every edge only when the probe is in the triangle.
            EXPECT_GE((m->X[c] - m->X[a]) * (p[1] - m->Y[a]) - (m->Y[c] - m->Y[a]) * (p[0] - m->X[a]), 0.0);
        }
    }
}

TEST(Kernel, ANodeKeepsEveryTriangleOfItsFanInTheOrderAdded)
{
    // a centre with 100 nodes round it on a circle lies in 100 triangles
    std::vector<std::pair<double, double>> pts{{0.5, 0.5}};
    // The 100 nodes lie evenly on a circle of radius 0.3 round node 1, the centre.
    for (int k = 0; k < 100; ++k)
        pts.push_back({0.5 + 0.3 * std::cos(2 * M_PI * k / 100), 0.5 + 0.3 * std::sin(2 * M_PI * k / 100)});
    auto m = super_mesh(pts);
    delaun(*m, 0, 1, 101, 101);
    m->NNODE = 101;
    EXPECT_EQ(m->NTCOUNT[1], 100);
    for (const auto& v : invariants(*m)) ADD_FAILURE() << v;

    // a list keeps its order: a removed triangle closes its gap, a new one goes last,
    // past the slots the list held before
    auto n = std::make_unique<Mesh>();
    // The list calls work on an empty mesh: only node 7's list is touched, with no geometry.
    for (int t = 1; t <= 60; ++t) incr(*n, 7, t);
    decr(*n, 7, 30);
    decr(*n, 7, 60);
    incr(*n, 7, 61);
    incr(*n, 7, 62);
    std::vector<int> want;
    for (int t = 1; t <= 62; ++t)
        if (t != 30 && t != 60) want.push_back(t);
    EXPECT_EQ(std::vector<int>(n->NTLIST[7].begin(), n->NTLIST[7].begin() + n->NTCOUNT[7]), want);
}

TEST(Kernel, InsertionIntoAnotherRegionStops)
{
    auto m = super_mesh({{0.5, 0.5}});
    // Inserting node 1 with the first argument at 1 must end in a Stop with this pair rather than
    // return.
    EXPECT_EQ(stop_pair([&] { delaun(*m, 1, 1, 1, 1); }), Pair::delaun_outside);
}

TEST(Kernel, LawsonSwapsTheBadDiagonalOfAQuadrilateral)
{
    // nodes 1 (0,0), 2 (1,-0.2), 3 (2,0), 4 (1,0.2), split along the long diagonal 1-3,
    // which must become 2-4
    const double xs[] = {0, 0, 1, 2, 1}, ys[] = {0, 0, -0.2, 0, 0.2};
    Local t;
    t.n = 2;
    t.lnods[1][0] = 1, t.lnods[1][1] = 2, t.lnods[1][2] = 3;
    t.lnods[2][0] = 1, t.lnods[2][1] = 3, t.lnods[2][2] = 4;
    // Slot 2 of triangle 1 is the edge 3->1 and slot 0 of triangle 2 is the edge 1->3, so each
    // names the other across the diagonal.
    t.neib[1][0] = t.neib[1][1] = 0, t.neib[1][2] = 2;
    t.neib[2][0] = 1, t.neib[2][1] = t.neib[2][2] = 0;
    lawson(t, 4, xs, ys, LOCAL_TRI);
    for (int k = 1; k <= 2; ++k) {
        bool has2 = false, has4 = false;
        // After the swap both triangles must hold the new diagonal 2-4. Each must name the other
        // (3 - k maps 1 to 2 and 2 to 1) exactly once.
        for (int j = 0; j < 3; ++j) has2 |= t.lnods[k][j] == 2, has4 |= t.lnods[k][j] == 4;
        EXPECT_TRUE(has2 && has4) << "triangle " << k;
        int n = 0;
        for (int j = 0; j < 3; ++j) n += t.neib[k][j] == 3 - k;
        EXPECT_EQ(n, 1);
    }
}

TEST(ErrorPairs, LinesStandAsTheSystemPrintsThem)
{
    // pair_text is indexed by the integer value of a Pair.
    auto text = [](Pair p) { return pair_text[static_cast<int>(p)]; };
    EXPECT_EQ(std::string(text(Pair::poly_count).reason),
              " ***INCORRECT NUMBER OF" + std::string(56, ' ') + "ELEMENTS FORMED***");
    EXPECT_STREQ(text(Pair::lawson).reason, " ***NON-CONVERGENGE***");
    EXPECT_STREQ(text(Pair::ipush).routine, " ***ERROR IN FUCTION IPUSH***");
    EXPECT_STREQ(text(Pair::ivert).reason, " ***VERTICES NOT INCLUDES***");
    // For every pair below count, both lines start with a blank and none carries Status::done, so
    // each stop ends as a failure.
    for (int p = 0; p < static_cast<int>(Pair::count); ++p) {
        EXPECT_EQ(pair_text[p].routine[0], ' ');
        EXPECT_EQ(pair_text[p].reason[0], ' ');
        EXPECT_NE(pair_text[p].status, Status::done);
    }
}
