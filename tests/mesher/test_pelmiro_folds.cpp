// Blocks whose mapping folds over itself: a mid-side point far out of place makes
// cells turn the other way, and the block mesher refuses the block (status 3,
// naming its area record) at every partition number and mesh type, before any
// file is touched. Blocks that bend without folding still mesh.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "sandbox.h"

namespace {

const std::string folded = read_file(fixture_path("mesher/folded_block/data2d.txt"));

// The bundled plate, of which the folded block model is a copy with the mid-side
// point 16 of area 1 typed as (1, -50) for (1, 0).
std::string unfolded()
{
    std::string t = folded;
    const size_t at = t.find("\n16 1 -50\n");
    EXPECT_NE(at, std::string::npos);
    return t.replace(at, 10, "\n16 1 0\n");
}

struct MesherRun {
    const char* program;
    std::vector<std::string> args;
};

// Every program of the mesher at partition number n, pelmiro_const with both mesh types.
std::vector<MesherRun> every_configuration(int n)
{
    const std::string cells = std::to_string(n);
    return {{"pelmiro_const", {cells, "0"}}, {"pelmiro_const", {cells, "1"}}, {"pelmiro_tri", {cells}},
            {"pelmiro_hea", {cells}}, {"pelmiro_flu", {cells}}};
}

// One block 2 by 2 whose bottom mid-side point is (xm, ym), held at its left corners.
std::string one_block(double xm, double ym)
{
    char text[400];
    std::snprintf(text, sizeof text,
                  "8 1 1 2 0\n1 0 0\n2 %g %g\n3 2 0\n4 2 1\n5 2 2\n6 1 2\n7 0 2\n8 0 1\n"
                  "1 1000 0.3 1\n1 1 2 3 4 5 6 7 8 1\n1 1 1 0 0\n7 1 1 0 0\n",
                  xm, ym);
    return text;
}

const std::string fold_tail = "): its cells there turn the other way from the rest of it\n";

// The point a fold refusal of area record `area` names, or false when the line is another.
bool folds_near(const std::string& err, const std::string& program, int area, double* x, double* y)
{
    const std::string head = program + ": data2d.txt: area record " + std::to_string(area) +
                             ": the area folds over itself near (";
    if (err.rfind(head, 0) != 0 || err.size() < head.size() + fold_tail.size() ||
        err.compare(err.size() - fold_tail.size(), fold_tail.size(), fold_tail) != 0)
        return false;
    return std::sscanf(err.c_str() + head.size(), "%lf, %lf", x, y) == 2;
}

}  // namespace

TEST(Folds, TheFoldedPlateIsRefusedAtEveryPartitionNumberBeforeAnyFileIsTouched)
{
    for (int n = 1; n <= 20; ++n)
        for (const MesherRun& run : every_configuration(n)) {
            const std::string what = std::string(run.program) + " " + run.args[0] + (run.args.size() > 1 ? " " + run.args[1] : "");
            Sandbox box;
            // a directory that meshed the plate before: its scratch files and solver input stay
            box.write("data2d.txt", unfolded());
            ASSERT_EQ(box.run(run.program, run.args).status, 0) << what;
            box.write("data2d.txt", folded);
            const auto before = box.snapshot();
            RunResult r = box.run(run.program, run.args);
            EXPECT_EQ(r.status, 3) << what;
            double x = 0, y = 0;
            EXPECT_TRUE(folds_near(r.err, run.program, 1, &x, &y)) << what << ": " << r.err;
            // the mistyped point pulls the bottom side of area 1 (x from 0 to 2.3) far below y = 0
            EXPECT_TRUE(x > 0 && x < 2.3 && y < 0) << what << ": near (" << x << ", " << y << ")";
            EXPECT_EQ(r.out.find("Keypoint"), std::string::npos) << what << ": it went on past the checks";
            EXPECT_TRUE(box.snapshot() == before) << what << ": files on disk changed";
        }
}

TEST(Folds, AMidSidePointOffTheMiddleHalfOfItsSideFolds)
{
    // Along a straight side from 0 to 2 with its mid-side point at xm, x(t) =
    // xm (1 - t^2) + t (t + 1) and dx/dt = 1 + 2 t (1 - xm): at the corner t = -1
    // it is 2 xm - 1, so the side runs backwards there once xm < 0.5 (and at the
    // other corner once xm > 1.5); inside the middle half the block does not fold.
    const struct { double xm, ym; bool folds; } cases[] = {
        {1, 0, false}, {0.7, 0, false}, {1.3, 0, false},
        {0.3, 0, true}, {1.7, 0, true},
        // bent, not folded: the bottom side bulges out or in by a tenth of its length
        {1, -0.2, false}, {1, 0.2, false},
    };
    for (const auto& c : cases)
        for (int n : {1, 4, 20}) {
            SCOPED_TRACE("mid-side point (" + std::to_string(c.xm) + ", " + std::to_string(c.ym) + "), " +
                         std::to_string(n) + " cells");
            Sandbox box;
            box.write("data2d.txt", one_block(c.xm, c.ym));
            RunResult r = box.run("pelmiro_const", {std::to_string(n), "0"});
            double x = 0, y = 0;
            if (c.folds) {
                EXPECT_EQ(r.status, 3);
                EXPECT_TRUE(folds_near(r.err, "pelmiro_const", 1, &x, &y)) << r.err;
                // the fold lies at the corner the point came too close to
                const double corner = c.xm < 1 ? 0 : 2;
                EXPECT_LT(std::abs(x - corner), 0.2) << "near (" << x << ", " << y << ")";
                EXPECT_FALSE(box.exists("nalvik.txt"));
            } else {
                EXPECT_EQ(r.status, 0) << r.err;
                EXPECT_EQ(r.err, "");
            }
        }
}

TEST(Folds, ATwistedBlockFoldsAndAClockwiseOneDoesNot)
{
    // corners 3 and 4 exchanged: the block crosses itself and half of it turns over;
    // the same square listed clockwise turns one way throughout, and meshes as ever
    const struct { const char* what; const char* points; bool folds; } cases[] = {
        {"twisted", "1 0 0\n2 1 0\n3 2 0\n4 1 1\n5 0 2\n6 1 2\n7 2 2\n8 2 1\n", true},
        {"clockwise", "1 0 0\n2 0 1\n3 0 2\n4 1 2\n5 2 2\n6 2 1\n7 2 0\n8 1 0\n", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Sandbox box;
        box.write("data2d.txt", std::string("8 1 1 0 0\n") + c.points + "1 1000 0.3 1\n1 1 2 3 4 5 6 7 8 1\n");
        RunResult r = box.run("pelmiro_tri", {"6"});
        double x = 0, y = 0;
        EXPECT_EQ(r.status, c.folds ? 3 : 0) << r.err;
        EXPECT_EQ(folds_near(r.err, "pelmiro_tri", 1, &x, &y), c.folds) << r.err;
    }
}
