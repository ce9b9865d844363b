// lindrove_tri01 as one call on a drawing in memory: every step runs, the working
// directory is left alone, an earlier INPUT01.TXT included.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "capture.h"
#include "dxf_text.h"
#include "outline/program.h"
#include "in_directory.h"
#include "sandbox.h"

using namespace kit;
using namespace outline;

TEST(LindroveTri01InMemory, RunsEveryStepAndWritesNothing)
{
    // a 100 by 50 rectangle of four lines: its corners and the middle of each edge,
    // counter-clockwise from the corner where the first line starts
    const double points[][2] = {{10, 10}, {60, 10}, {110, 10}, {110, 35}, {110, 60}, {60, 60}, {10, 60}, {10, 35}};
    std::string listing = "\ncnt_o=9\nf_k[1]=9\n";
    for (int k = 0; k < 8; ++k) {
        char row[120];
        std::snprintf(row, sizeof row, "out_x[1][%d]=%f\tout_y[1][%d]=%f\n", k + 1, points[k][0], k + 1,
                      points[k][1]);
        listing += row;
    }
    struct { const char* what; std::string dxf; bool traced; } cases[] = {
        {"the rectangle", dxf_line(10, 10, 110, 10) + dxf_line(110, 10, 110, 60) + dxf_line(110, 60, 10, 60) +
                              dxf_line(10, 60, 10, 10),
         true},
        {"no entity", "", false},  // no figure: refused, and the earlier INPUT01.TXT stays
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Sandbox box;
        box.write("INPUT01.TXT", "an earlier description\n");
        const auto before = box.snapshot();
        Captured run;
        bool traced = true;
        {
            InDirectory here(box.dir());
            const Scanner dxf(drawing_file, drawing(c.dxf));
            try {
                lindrove_tri01(run.d(), &dxf);
            } catch (const Failure&) {
                traced = false;
            }
        }
        EXPECT_EQ(traced, c.traced);
        EXPECT_EQ(box.snapshot(), before);
        if (!c.traced) continue;
        const std::string con = run.out();
        // the four records read back: their count plus one, then the first record's echo
        EXPECT_NE(con.find("okkkkk 51 1 10.000000 10.000000 110.000000 10.000000\n"), std::string::npos);
        ASSERT_GE(con.size(), listing.size());
        EXPECT_EQ(con.substr(con.size() - listing.size()), listing);
    }
}
