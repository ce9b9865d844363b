// lindrove_tri01 as one call: the drawing taken through the run's inputs, the console
// and warnings on the run's streams, the four files written only when the run's outputs
// are, and an earlier INPUT01.TXT removed on a refusal only then.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "capture.h"
#include "dxf_text.h"
#include "in_directory.h"
#include "kit/failure.h"
#include "kit/files.h"
#include "kit/run.h"
#include "outline/steps.h"
#include "sandbox.h"

using namespace kit;
using namespace outline;

TEST(LindroveTri01Steps, RunsEveryStepOnTheDrawingOfTheRun)
{
    // a 100 by 50 rectangle of four lines: its corners and the middle of each edge,
    // counter-clockwise from the corner where the first line starts
    const double points[][2] = {{10, 10}, {60, 10}, {110, 10}, {110, 35}, {110, 60}, {60, 60}, {10, 60}, {10, 35}};
    std::string listing = "\ncnt_o=9\nf_k[1]=9\n";
    std::string input01 = "1\n0\n8\n0\n1,8,7,6,5,4,3,2\n8\n0\n";
    for (int k = 0; k < 8; ++k) {
        char row[120];
        std::snprintf(row, sizeof row, "out_x[1][%d]=%f\tout_y[1][%d]=%f\n", k + 1, points[k][0], k + 1,
                      points[k][1]);
        listing += row;
        std::snprintf(row, sizeof row, "%f %f\n", points[k][0], points[k][1]);
        input01 += row;
    }
    const std::string rectangle =
        dxf_line(10, 10, 110, 10) + dxf_line(110, 10, 110, 60) + dxf_line(110, 60, 10, 60) + dxf_line(10, 60, 10, 10);
    struct {
        const char* what;
        std::string dxf;
        Outputs outputs;
        bool traced;
    } cases[] = {
        {"the rectangle, files left out", rectangle, Outputs::left_out, true},
        {"the rectangle, files written", rectangle, Outputs::written, true},
        // no figure: refused; the earlier INPUT01.TXT stays when files are left out, and
        // goes when they are written, so that lindrove_tri02 does not mesh it again
        {"no entity, files left out", "", Outputs::left_out, false},
        {"no entity, files written", "", Outputs::written, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Sandbox box;
        box.write("INPUT01.TXT", "an earlier description\n");
        const auto before = box.snapshot();
        Captured cap;
        // no model2d.dxf in the directory: the drawing is the run's
        kit::Run run = cap.run();
        const std::string text = drawing(c.dxf);
        run.open = [&text](const char* file) {
            return Scanner(file, file == std::string(drawing_file) ? text : std::string());
        };
        run.outputs = c.outputs;
        bool traced = true;
        {
            InDirectory here(box.dir());
            try {
                lindrove_tri01(cap.d(), run);
            } catch (const Failure&) {
                traced = false;
            }
        }
        EXPECT_EQ(traced, c.traced);
        EXPECT_EQ(cap.err(), "");
        auto after = box.snapshot();
        if (c.outputs == Outputs::left_out) {
            EXPECT_EQ(after, before);
        } else if (!c.traced) {
            EXPECT_TRUE(after.empty()) << after.begin()->first;
        } else {
            EXPECT_EQ(after["INPUT01.TXT"], input01);
            EXPECT_EQ(after["facter.txt"], "4");
            EXPECT_EQ(after["fig_non.txt"], "1\t4\t1\t2\t3\t4\t\n");
            EXPECT_EQ(after.count("out.txt"), 1u);
            EXPECT_EQ(after.size(), 4u);
        }
        if (!c.traced) continue;
        const std::string con = cap.out();
        // the four records read back: their count plus one, then the first record's echo
        EXPECT_NE(con.find("okkkkk 51 1 10.000000 10.000000 110.000000 10.000000\n"), std::string::npos);
        ASSERT_GE(con.size(), listing.size());
        EXPECT_EQ(con.substr(con.size() - listing.size()), listing);
    }
}
