// korvanta in a real X server when a step fails, with the suite's real
// programs: a refused READ leaves the user's edit on disk whatever s, S or
// "Save BC" ask; a RUN whose solver fails leaves the older result files
// unread; a result file of another mesh is refused; tab 1's drawing road
// stops at the first program that fails; and the legend draws every level
// whole, and none of a picture no longer drawn. The model is a square of
// side 8 from the origin, so the view box runs -1 to 9 both ways, 45 pixels
// a unit in the 450-pixel square of the start window.
#include <gtest/gtest.h>

#include <cstdio>
#include <utility>
#include <vector>

#include "window_test.h"

namespace {

// Window column and row of a model point.
double col_at(double x) { return 225 + (x + 1) * 45; }
double row_at(double y) { return 499 - (y + 1) * 45; }

const char* const square_mesh = "4 1 2 ";
const char* const square_rest =
    "1 0 0\n2 8 0\n3 8 8\n4 0 8\n"
    "1 1000 0.3 2\n"
    "1 1 2 3 1\n2 1 3 4 1\n";

// The square held at node 1 both ways and at node 4 in x, and pulled to the
// right by f at nodes 2 and 3: a uniform stress 2 f / (8 t) = f / 8 across
// it, which two triangles carry exactly, so ux = x f / 8000 and uy =
// -0.3 y f / 8000. Held nowhere, the same square pulled the same way.
std::string held_square(int f)
{
    const std::string load = std::to_string(f);
    return std::string(square_mesh) + "2 2\n" + square_rest + "1 1 1 0 0\n4 1 0 0 0\n2 " + load + " 0\n3 " + load +
           " 0\n";
}
std::string loose_square(int f)
{
    const std::string load = std::to_string(f);
    return std::string(square_mesh) + "0 2\n" + square_rest + "2 " + load + " 0\n3 " + load + " 0\n";
}

bool any_band_colour(const Shot& s)
{
    const std::set<Pixel> seen = colours_in(s, 225, 0, 675, 500);
    for (const Pixel& p : band_pixel)
        if (seen.count(p)) return true;
    return false;
}

// The row's text at (x, y) of the legend, as its black pixels relative to
// the top left one; the region reaches to the window's panel edge.
std::vector<std::pair<int, int>> black_text(const Shot& s, double x, double gl_y)
{
    const int y0 = row_of(gl_y + 11, 500), y1 = row_of(gl_y - 3, 500);
    std::vector<std::pair<int, int>> at;
    int left = 1 << 30, top = 1 << 30;
    for (int y = y0; y <= y1; ++y)
        for (int px = static_cast<int>(x) - 2; px < 215; ++px)
            if (s.at(px, y) == black) {
                at.push_back({px, y});
                left = std::min(left, px), top = std::min(top, y);
            }
    for (auto& p : at) p = {p.first - left, p.second - top};
    return at;
}

class WindowFailures : public Window {
protected:
    // Writes the square as nalvik.txt and reads it through tab 4 in triangle
    // mode, as the user's n-th READ.
    void read_square(const std::string& text, int nth = 1)
    {
        k->box().write("nalvik.txt", text);
        k->click(tab_point(4).x, tab_point(4).y);
        if (nth == 1) after(3, 1);  // data2d.txt to nalvik.txt with triangles
        k->click(button_point(3, 2).x, button_point(3, 2).y);
        ASSERT_TRUE(wait_until([&] { return count_of(k->log(), "wid=") == nth; })) << k->log() << k->err();
        k->shot_when([](const Shot& s) { return extent_of(s, white, 225, 0, 675, 500).count > 0; });
    }
    // RUN on tab 5, once the solver's echo is there.
    void run()
    {
        std::string echo = "nalvik_tri          ";
        echo.resize(32, '\0');
        const int before = count_of(k->log(), echo + "\n");
        k->click(tab_point(5).x, tab_point(5).y);
        k->click(button_point(3, 2).x, button_point(3, 2).y);
        ASSERT_TRUE(wait_until([&] { return count_of(k->log(), echo + "\n") == before + 1; }, 30))
            << k->log() << k->err();
    }
    // A result button of tab 6, once the picture after it is drawn.
    Shot result_button(int r, int c)
    {
        k->click(tab_point(6).x, tab_point(6).y);
        return after(r, c);
    }
    // The legend of tab 3, settled.
    Shot legend()
    {
        k->click(tab_point(3).x, tab_point(3).y);
        return k->shot_when([](const Shot& s) { return s.at(tab_point(3).x, tab_point(3).y) == red; });
    }
};

// Where the legend's values are drawn: gl rows of their raster positions,
// Max and Min first, then the nine levels; x of their first character.
const double rh = 445 / 12.0, u = cw / 9;
struct LegendValue {
    double x, gl_y;
};
std::vector<LegendValue> legend_values()
{
    std::vector<LegendValue> v = {{10 + cw + 2 * u, 5 + 11.4 * rh}, {10 + cw + 2 * u, 5 + 10.4 * rh}};
    for (int level = 0; level <= 8; ++level) v.push_back({10 + cw + 4 * u, 5 + (level + 1.2) * rh});
    return v;
}

// Black pixels where a value's first characters lie, inside column 2's button.
int value_ink(const Shot& s, const LegendValue& v)
{
    return count_in(s, black, v.x + 1, row_of(v.gl_y + 11, 500), 10 + 2 * cw - 0.2 * cw, row_of(v.gl_y - 2, 500));
}

// The user edits nalvik.txt and mistypes; READ refuses the edit and keeps
// the model before on the screen. s, S and "Save BC" then leave the edit on
// disk byte for byte, and say so; once the typo is mended, READ and s save.
TEST_F(WindowFailures, ARefusedReadLeavesTheEditedFileAsItIs)
{
    read_square(std::string(square_mesh) + "0 0\n" + square_rest);
    const Shot before = k->settled_shot();
    const std::string edit = std::string(square_mesh) + "1 1\n" + square_rest + "1 1 1 0 0\n3 abc 0.8\n";
    k->box().write("nalvik.txt", edit);
    const Shot s = after(3, 2);
    const std::string refused_read = "korvanta: nalvik.txt: load record 1: expected a real for fx, found 'abc'\n";
    ASSERT_TRUE(wait_until([&] { return k->err() == refused_read; })) << k->err();
    for (int y = 50; y < 500; ++y)
        for (int x = 225; x < 675; ++x) ASSERT_EQ(s.at(x, y), before.at(x, y)) << "at " << x << " " << y;

    const std::string console = "Save Refused ... nalvik.txt not read, left as it is\n";
    const std::string why = "korvanta: nalvik.txt: its last READ was refused, so the model in memory is not the "
                            "file's; the file is left as it was\n";
    k->xdo("mousemove --window %W 400 300");
    k->key("s");
    ASSERT_TRUE(wait_until([&] { return count_of(k->log(), console) == 1; })) << k->log() << k->err();
    k->key("S");
    ASSERT_TRUE(wait_until([&] { return count_of(k->log(), console) == 2; })) << k->log() << k->err();
    k->click(400, 300, 2);  // the menu opens at the pointer
    k->xdo("mousemove_relative 20 10 click 1");
    ASSERT_TRUE(wait_until([&] { return count_of(k->log(), console) == 3; })) << k->log() << k->err();
    EXPECT_EQ(k->err(), refused_read + why + why + why);
    EXPECT_EQ(count_of(k->log(), "Write <nalvik.txt>"), 0) << k->log();
    EXPECT_EQ(k->box().read("nalvik.txt"), edit);
    EXPECT_FALSE(k->box().exists("nalvik.txt.tmp"));

    // mended: READ takes it, and s writes it back in the saved row forms
    k->box().write("nalvik.txt", std::string(square_mesh) + "1 1\n" + square_rest + "1 1 1 0 0\n3 5 0.8\n");
    k->click(button_point(3, 2).x, button_point(3, 2).y);
    ASSERT_TRUE(wait_until([&] { return count_of(k->log(), "wid=") == 2; })) << k->log() << k->err();
    EXPECT_EQ(save_mesh(),
              "4 1 2 1 4 \n"
              "1  0.000000  0.000000\n2  8.000000  0.000000\n3  8.000000  8.000000\n4  0.000000  8.000000\n"
              "1 1.000000e+03 3.000000e-01 2.000000e+00 \n"
              "1  1 2 3  1  \n2  1 3 4  1  \n"
              "1   1 1   0.000000e+00 0.000000e+00\n"
              "1   0.000000e+00 0.000000e+00\n2   0.000000e+00 0.000000e+00\n"
              "3   5.000000e+00 8.000000e-01\n4   0.000000e+00 0.000000e+00\n");
    EXPECT_EQ(count_of(k->err(), why), 3);
    quit();
}

// The folder holds the result files of an earlier solve of the square, held
// on the left and stretched. The user frees it: nalvik_tri refuses a model
// held nowhere, RUN says so, and DISP draws no field from the older files.
// Held again, RUN succeeds and DISP draws the new solve in bands.
TEST_F(WindowFailures, AFailedRunLeavesTheEarlierResultsUndrawn)
{
    k->box().write("nalvik.txt", held_square(100));
    const RunResult earlier = k->box().run("nalvik_tri");
    ASSERT_EQ(earlier.status, 0) << earlier.err;
    ASSERT_EQ(k->box().read("result_nalvik.txt"),
              "1 0.000000e+00 0.000000e+00 \n2 1.000000e-01 0.000000e+00 \n"
              "3 1.000000e-01 -3.000000e-02 \n4 0.000000e+00 -3.000000e-02 \n");
    read_square(loose_square(100));
    const auto files = k->box().snapshot();
    run();
    const std::string failed = "Solver Failed (status 3) ... results not read\n";
    const std::string why = "korvanta: nalvik_tri ended with status 3; the result files are not read until a RUN "
                            "succeeds\n";
    EXPECT_EQ(count_of(k->log(), failed), 1) << k->log();
    EXPECT_EQ(count_of(k->err(), why), 1) << k->err();
    EXPECT_NE(k->err().find("nalvik_tri: nalvik.txt: "), std::string::npos) << "the solver's own reason first";
    const auto now = k->box().snapshot();
    for (const auto& [name, bytes] : files) {
        if (name.rfind("result_", 0) == 0) {
            EXPECT_EQ(now.at(name), bytes) << name << " stays as it was";
        }
    }

    Shot s = result_button(1, 2);
    EXPECT_EQ(count_of(k->log(), failed), 2) << k->log();
    EXPECT_EQ(count_of(k->err(), why), 2) << k->err();
    EXPECT_EQ(count_of(k->log(), "Input <result_nalvik.txt>"), 0) << k->log();
    EXPECT_FALSE(any_band_colour(s));
    EXPECT_GT(extent_of(s, white, 225, 0, 675, 500).count, 0) << "the mesh is drawn";
    s = result_button(2, 2);  // nor the stresses
    EXPECT_FALSE(any_band_colour(s));
    EXPECT_EQ(count_of(k->log(), failed), 3) << k->log();

    // held again with twice the pull: ux = 0.2 at x = 8, uy = -0.06 at y = 8
    read_square(held_square(200), 2);
    run();
    EXPECT_EQ(count_of(k->log(), failed), 3) << "the RUN succeeded";
    s = result_button(1, 2);
    ASSERT_TRUE(wait_until([&] { return count_of(k->log(), "Range Check End ... {") == 1; })) << k->log();
    const std::string log = k->log();
    float lo = -1, hi = -1;
    ASSERT_EQ(std::sscanf(log.c_str() + log.find("Range Check End ... {"), "Range Check End ... {%f %f}", &lo, &hi), 2);
    EXPECT_EQ(lo, 0);
    EXPECT_NEAR(hi, std::sqrt(0.2 * 0.2 + 0.06 * 0.06), 1e-6);
    s = k->shot_when([](const Shot& s) { return any_band_colour(s); });
    // the held corner in the lowest band, the far corner in the highest
    EXPECT_EQ(to_string(s.at(static_cast<int>(col_at(0.3)), static_cast<int>(row_at(0.3)))), to_string(band_pixel[0]));
    EXPECT_EQ(to_string(s.at(static_cast<int>(col_at(7.7)), static_cast<int>(row_at(7.7)))), to_string(band_pixel[7]));
    quit();
}

// A displacement file of 8 rows for the square's 4 nodes belongs to another
// mesh: refused with both counts, nothing of it drawn, and the legend, full
// after the stresses before it, shows no levels.
TEST_F(WindowFailures, AResultFileOfAnotherMeshIsRefused)
{
    k->box().write("result_nalvik_stress.txt", "1 0 0 0 \n2 8 0 0 \n3 8 0 0 \n4 0 0 0 \n");
    read_square(std::string(square_mesh) + "0 0\n" + square_rest);
    Shot s = result_button(7, 2);  // sx from 0 to 8
    s = k->shot_when([](const Shot& s) { return any_band_colour(s); });
    ASSERT_TRUE(any_band_colour(s));
    s = legend();
    for (const LegendValue& v : legend_values()) EXPECT_GT(value_ink(s, v), 0) << "a level at " << v.gl_y;

    std::string rows;
    for (int i = 1; i <= 8; ++i) rows += std::to_string(i) + " " + std::to_string(i) + " 0 \n";
    k->box().write("result_nalvik.txt", rows);
    s = result_button(1, 2);
    ASSERT_TRUE(wait_until([&] { return !k->err().empty(); })) << k->log();
    EXPECT_EQ(k->err(), "korvanta: result_nalvik.txt: 8 rows for the 4 nodes of the model shown; nothing of it is "
                        "drawn\n");
    EXPECT_EQ(count_of(k->log(), "Range Check End ... {"), 1) << "only the stresses'";
    EXPECT_FALSE(any_band_colour(s));
    s = legend();
    EXPECT_FALSE(any_band_colour(s)) << "nothing drawn on tab 3 either";
    for (const LegendValue& v : legend_values()) EXPECT_EQ(value_ink(s, v), 0) << "no level at " << v.gl_y;
    for (int b = 0; b < 8; ++b) {
        const Point p = {static_cast<int>(10 + 2 * u + cw / 2), row_of(5 + (b + 1.8) * rh, 500)};
        EXPECT_EQ(to_string(s.at(p.x, p.y)), to_string(band_pixel[b])) << "the bands stay, band " << b;
    }
    quit();
}

// A field whose levels reach -1.62180e-12: every level is drawn whole, a
// band level of thirteen characters as the same value beside Min, where
// the row leaves it room.
TEST_F(WindowFailures, TheLegendDrawsEveryLevelWhole)
{
    k->box().write("result_nalvik.txt", "1 -1.6218e-12 0 \n2 0 0 \n3 0 0 \n4 -1.6218e-12 0 \n");
    read_square(std::string(square_mesh) + "0 0\n" + square_rest);
    result_button(6, 2);  // ux
    ASSERT_TRUE(wait_until([&] { return count_of(k->log(), "Range Check End ... {") == 1; })) << k->log();
    const Shot s = legend();
    s.save_ppm(k->box().path("legend.ppm"));  // kept with KEEP_SANDBOX=1, to look at
    const std::vector<LegendValue> v = legend_values();
    const auto min_text = black_text(s, v[1].x, v[1].gl_y);
    const auto band0_text = black_text(s, v[2].x, v[2].gl_y);
    int width = 0;
    for (const auto& p : band0_text) width = std::max(width, p.first);
    EXPECT_GE(width, 12 * 8) << "thirteen characters of 8 pixels";
    EXPECT_EQ(band0_text, min_text);
    quit();
}

// lindrove_tri01 refuses a drawing whose outline does not close (and takes
// the older INPUT01.TXT away itself): korvanta says so and does not start
// lindrove_tri02, and the older mesh in nalvik.txt stays. With a drawing
// lindrove_tri01 takes, both run and the new mesh is written.
TEST_F(WindowFailures, TheDrawingRoadStopsWhereTheOutlineIsRefused)
{
    k->box().write("console.in", "30\n");  // lindrove_tri02's node count, would it start
    k->box().copy_fixture("outline/rect_lines_r2000.dxf", "model2d.dxf");
    ASSERT_EQ(k->box().run("lindrove_tri01").status, 0);
    const std::string older_mesh = held_square(100);
    k->box().write("nalvik.txt", older_mesh);
    k->box().copy_fixture("outline/open_outline.dxf", "model2d.dxf");

    k->click(tab_point(1).x, tab_point(1).y);
    k->click(button_point(1, 2).x, button_point(1, 2).y);
    ASSERT_TRUE(wait_until([&] { return count_of(k->log(), "Mesher Failed (status 3)\n") == 1; }, 30))
        << k->log() << k->err();
    EXPECT_NE(k->err().find("lindrove_tri01: model2d.dxf: "), std::string::npos) << k->err();
    EXPECT_EQ(count_of(k->err(), "korvanta: lindrove_tri01 ended with status 3; lindrove_tri02 is not started\n"), 1)
        << k->err();
    // lindrove_tri02 neither echoed the boundary nor refused a missing INPUT01.TXT
    EXPECT_EQ(count_of(k->log(), "EXTERIOR BOUNDARY NUMBER"), 0) << k->log();
    EXPECT_EQ(count_of(k->err(), "lindrove_tri02:"), 0) << k->err();
    EXPECT_EQ(k->box().read("nalvik.txt"), older_mesh);

    // a closed outline: both programs run, and the new mesh is in nalvik.txt
    k->box().copy_fixture("outline/rect_lines_r2000.dxf", "model2d.dxf");
    k->click(button_point(1, 2).x, button_point(1, 2).y);
    ASSERT_TRUE(wait_until([&] { return count_of(k->log(), "EXTERIOR BOUNDARY NUMBER") == 1; }, 30))
        << k->log() << k->err();
    ASSERT_TRUE(wait_until([&] { return k->box().read("nalvik.txt").rfind("30 1 ", 0) == 0; }, 30))
        << k->box().read("nalvik.txt");
    EXPECT_EQ(count_of(k->log(), "Mesher Failed"), 1);
    quit();
}

}  // namespace
