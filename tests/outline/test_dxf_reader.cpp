// The DXF entity reader from memory: records and echo byte for byte, entities left out
// whole when a group is not where the layout puts it, and the drawings' own quirks.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

#include "capture.h"
#include "outline/dxf_reader.h"
#include "dxf_text.h"
#include "kit/failure.h"
#include "sandbox.h"

using namespace kit;
using namespace outline;

namespace {

struct Read {
    int n = -1;
    std::string out, con, err;
};

Read read_drawing(const std::string& text)
{
    Read r;
    r.err = written([&](FILE* err) {
        r.out = written([&](FILE* out) {
            r.con = written([&](FILE* con) {
                kit::Run run;
                run.console = con;
                run.warnings = err;
                r.n = zahyo_yomi(text.data(), text.size(), out, run, "model2d.dxf");
            });
        });
    });
    return r;
}

// The message of a drawing the reader must refuse as bad input; "" when it was accepted.
std::string refusal(const std::string& text)
{
    try {
        read_drawing(text);
    } catch (const Failure& f) {
        EXPECT_EQ(f.status(), Status::input);
        EXPECT_EQ(f.file(), "model2d.dxf");
        return f.what();
    }
    ADD_FAILURE() << "accepted";
    return "";
}

const std::string sentinel = dxf_line(7, 8, 9, 10);
const char* const sentinel_row = "1\t1\t7.0000\t8.0000\t9.0000\t10.0000\n";
const char* const sentinel_echo = "line_no=1 sta_x=7.0000 sta_y=8.0000 end_x=9.0000 end_y=10.0000\n";

}  // namespace

TEST(DxfReader, LinePolylineAndCircleGiveRecordsOneToFive)
{
    std::string text = drawing(dxf_line(1, 2, 3, 4) +
                               entity("LWPOLYLINE", lwpolyline_groups({{0, 0}, {10, 0}, {10, 5}, {0, 5}}, false)) +
                               dxf_circle(5, 6, 2.5));
    Read r = read_drawing(text);
    EXPECT_EQ(r.n, 5);
    EXPECT_EQ(r.out,
              "1\t1\t1.0000\t2.0000\t3.0000\t4.0000\n"
              "2\t1\t0.0000\t0.0000\t10.0000\t0.0000\n"
              "3\t1\t10.0000\t0.0000\t10.0000\t5.0000\n"
              "4\t1\t10.0000\t5.0000\t0.0000\t5.0000\n"
              "5\t3\t5.0000\t6.0000\t2.5000\n");
    EXPECT_EQ(r.con,
              "line_no=1 sta_x=1.0000 sta_y=2.0000 end_x=3.0000 end_y=4.0000\n"
              "line_no=2 sta_x=0.0000 sta_y=0.0000 end_x=10.0000 end_y=0.0000\n"
              "line_no=3 sta_x=10.0000 sta_y=0.0000 end_x=10.0000 end_y=5.0000\n"
              "line_no=4 sta_x=10.0000 sta_y=5.0000 end_x=0.0000 end_y=5.0000\n"
              "cir_no=1 cen_x=5.0000 cen_y=6.0000 r=2.5000\n");

    // the same drawing with DOS line ends reads alike
    std::string dos;
    for (char c : text) dos += c == '\n' ? std::string("\r\n") : std::string(1, c);
    Read d = read_drawing(dos);
    EXPECT_EQ(d.n, 5);
    EXPECT_EQ(d.out, r.out);
    // and so does one in UTF-8 that begins with its byte order mark
    EXPECT_EQ(read_drawing("\xEF\xBB\xBF" + text).out, r.out);
}

TEST(DxfReader, EachEntityKindGivesItsRowAndEcho)
{
    const struct {
        const char* what;
        std::string text;
        const char* row;
        const char* echo;
    } cases[] = {
        {"arc", dxf_arc(1.5, -2, 3, 270, 90.25), "1\t2\t1.5000\t-2.0000\t3.0000\t270.0000\t90.2500\n",
         "arc_no=1 cen_x=1.5000 cen_y=-2.0000 r=3.0000 str_k=270.0000 end_k=90.2500\n"},
        {"ellipse", entity("ELLIPSE", ellipse_groups(50, 50, 20, 0, 0.5, 0, 6.283185307179586)),
         "1\t4\t50.0000\t50.0000\t20.0000\t0.0000\t0.5000\t0.0000\t6.2832\n",
         "ell_no=1 cen_x=50.0000 cen_y=50.0000 lon_x=20.0000 lon_y=0.0000 sho_r=0.5000 str_k=0.0000 "
         "end_k=6.2832\n"},
        {"point", entity("POINT", point_groups(3, 4)), "1\tP\t3.0000\t4.0000\n", "poi_no=1 cen_x=3.0000 cen_y=4.0000\n"},
        // a cubic over control points on one line is that line: its one knot span turns by
        // nothing, so its record holds the span's two ends
        {"spline by control points", entity("SPLINE", control_spline_groups({{0, 0}, {1, 2}, {2, 4}, {3, 6}})),
         "1\t6\t2\t0.0000\t0.0000\t3.0000\t6.0000\n",
         // the tolerances and the knots are echoed, the control points are not
         "42 0.000000\n43 0.000000\n40 0.000000\n40 0.000000\n40 0.000000\n40 0.000000\n"
         "40 1.000000\n40 1.000000\n40 1.000000\n40 1.000000\n"},
        // the cubic through fit points on one line, evenly spaced along it, is that line
        {"spline by fit points", entity("SPLINE", fit_spline_groups({{0, 0}, {1, 2}, {2, 4}}, false, false)),
         "1\t6\t3\t0.0000\t0.0000\t1.0000\t2.0000\t2.0000\t4.0000\n", "42 0.000000\n43 0.000000\n44 0.000000\n"},
    };
    for (const auto& c : cases) {
        Read r = read_drawing(drawing(c.text + sentinel));
        EXPECT_EQ(r.n, 2) << c.what;
        // the line after it keeps its own counter: splines count as lines
        bool spline = std::string(c.what).find("spline") == 0;
        std::string row2 = std::string("2") + (sentinel_row + 1);
        std::string echo2 = spline ? "line_no=2" + std::string(sentinel_echo + 9) : sentinel_echo;
        EXPECT_EQ(r.out, c.row + row2) << c.what;
        EXPECT_EQ(r.con, c.echo + echo2) << c.what;
    }
}

TEST(DxfReader, ClosedPolylineGetsItsClosingSegment)
{
    std::vector<std::pair<double, double>> square{{0, 0}, {10, 0}, {10, 5}, {0, 5}};
    Read r = read_drawing(drawing(entity("LWPOLYLINE", lwpolyline_groups(square, true))));
    EXPECT_EQ(r.n, 4);
    EXPECT_NE(r.out.find("4\t1\t0.0000\t5.0000\t0.0000\t0.0000\n"), std::string::npos) << r.out;

    // a closed polyline that repeats its first vertex at the end needs no segment of length 0
    square.push_back({0, 0});
    r = read_drawing(drawing(entity("LWPOLYLINE", lwpolyline_groups(square, true))));
    EXPECT_EQ(r.n, 4);
}

// The points of a spline's record, x and y in turn.
std::vector<double> record_points(const std::string& row)
{
    std::vector<double> v;
    const char* p = row.c_str();
    char* end;
    for (int field = 0; *p; ++field) {
        double x = std::strtod(p, &end);
        if (field >= 3) v.push_back(x);
        p = *end ? end + 1 : end;
    }
    return v;
}

// The curve turns by at most 18 degrees from one point of the record to the next: the
// directions of its tangent there, (dx, dy) of each point in turn, differ by that at most
// (and by a hair more, as the points are placed by a measured turn).
void expect_steps_within_18_degrees(const std::vector<std::pair<double, double>>& tangents)
{
    for (size_t i = 1; i < tangents.size(); ++i) {
        auto [ax, ay] = tangents[i - 1];
        auto [bx, by] = tangents[i];
        double step = std::fabs(std::atan2(ax * by - ay * bx, ax * bx + ay * by)) * 180 / M_PI;
        EXPECT_LE(step, 18.05) << "from point " << i - 1;
    }
}

// The parameter in [0, 1] at which the rising function f takes the value v, by bisection.
template <class F>
double solve(F f, double v)
{
    double lo = 0, hi = 1;
    for (int k = 0; k < 60; ++k) {
        double s = (lo + hi) / 2;
        (f(s) < v ? lo : hi) = s;
    }
    return lo;
}

// Without tangents two fit points give the line between them. A start tangent (0, 1) and
// an end tangent (0, -1) at unit speed along the chord length 10 make the cubic
// x = 10 (3 s^2 - 2 s^3), y = 10 s (1 - s) for s in [0, 1]: an arch of half a turn, cut
// into chords of at most 18 degrees of turn whose ends lie on it.
TEST(DxfReader, SplineTangentsSetTheDirectionsOfItsEnds)
{
    std::vector<std::pair<double, double>> fits{{0, 0}, {10, 0}};
    Read plain = read_drawing(drawing(entity("SPLINE", fit_spline_groups(fits, false, false))));
    EXPECT_EQ(plain.out, "1\t6\t2\t0.0000\t0.0000\t10.0000\t0.0000\n");
    Read arch = read_drawing(drawing(entity("SPLINE", fit_spline_groups(fits, true, true, {0, 1}, {0, -1}))));
    ASSERT_EQ(arch.n, 1);
    std::vector<double> p = record_points(arch.out);
    size_t n = p.size() / 2;
    ASSERT_GE(n, 11u) << arch.out;  // 180 degrees in steps of 18 at most
    EXPECT_EQ(p[0], 0);
    EXPECT_EQ(p[2 * n - 2], 10);
    std::vector<std::pair<double, double>> tangents;
    for (size_t i = 0; i < n; ++i) {
        double s = solve([](double s) { return 10 * (3 * s * s - 2 * s * s * s); }, p[2 * i]);
        // x is rounded to four decimals, and where the arch rises steeply y moves with it
        EXPECT_NEAR(p[2 * i + 1], 10 * s * (1 - s), 1e-3) << i;
        tangents.push_back({60 * s * (1 - s), 10 * (1 - 2 * s)});
    }
    // the first chord leaves upward, within a step's turn of the tangent
    EXPECT_LT(std::atan2(p[2], p[3]) * 180 / M_PI, 18);
    expect_steps_within_18_degrees(tangents);
}

// A NURBS quarter circle of radius 10 (degree 2, weights 1, cos 45 degrees, 1) is read as
// the circle it is: its record starts and ends at the control points (10, 0) and (0, 10)
// and has the points at 18, 36, 54 and 72 degrees between, as an arc of 90 degrees would.
TEST(DxfReader, ARationalSplineIsTheCurveItsWeightsMake)
{
    const double w = std::sqrt(0.5);
    Read r = read_drawing(drawing(spline_entity(2, 0, {0, 0, 0, 1, 1, 1}, {1, w, 1}, {{10, 0}, {10, 10}, {0, 10}})));
    EXPECT_EQ(r.err, "");
    std::vector<double> p = record_points(r.out);
    ASSERT_EQ(p.size(), 12u) << r.out;
    for (size_t i = 0; i < 6; ++i) {
        EXPECT_NEAR(std::hypot(p[2 * i], p[2 * i + 1]), 10, 1e-4) << i;
        EXPECT_NEAR(std::atan2(p[2 * i + 1], p[2 * i]) * 180 / M_PI, 18.0 * i, 0.01) << i;
    }
    // weights of 1 change nothing; fit points lie on the curve whatever the weights
    Groups plain = control_spline_groups({{0, 0}, {1, 1}, {2, 0}, {3, 1}});
    Groups unit = plain;
    size_t first_point = 0;
    while (unit[first_point].code != 10) ++first_point;
    for (int i = 0; i < 4; ++i) unit.insert(unit.begin() + first_point, {41, "1.0"});
    EXPECT_EQ(read_drawing(drawing(entity("SPLINE", unit))).out, read_drawing(drawing(entity("SPLINE", plain))).out);
    Groups fitted = fit_spline_groups({{0, 0}, {1, 1}, {2, 2}}, false, false);
    fitted.push_back({41, "0.5"});
    EXPECT_EQ(read_drawing(drawing(entity("SPLINE", fitted))).out,
              "1\t6\t3\t0.0000\t0.0000\t1.0000\t1.0000\t2.0000\t2.0000\n");
}

// A clamped cubic whose control points are a quadratic's, degree-raised: the parabola
// y = 6 (1 - x^2 / 100) from (-10, 0) to (10, 0), in two knot spans cut at the vertex
// (knots 0 0 0 0 1 1 1 2 2 2 2 over the same arc written twice). Every point of the
// record lies on it, the vertex among them, and no chord turns more than 18 degrees from
// the one before.
TEST(DxfReader, ACubicByControlPointsIsCutAtItsKnotsAndEveryEighteenDegrees)
{
    // the parabola's quadratic Bezier (-10, 0), (0, 12), (10, 0), split at its vertex and
    // raised to degree 3: (-10, 0), (-20/3, 4), (-10/3, 6), (0, 6), (10/3, 6), (20/3, 4), (10, 0)
    Read r = read_drawing(drawing(spline_entity(3, 0, {0, 0, 0, 0, 1, 1, 1, 2, 2, 2, 2}, {},
                                                {{-10, 0}, {-20.0 / 3, 4}, {-10.0 / 3, 6}, {0, 6}, {10.0 / 3, 6},
                                                 {20.0 / 3, 4}, {10, 0}})));
    std::vector<double> p = record_points(r.out);
    size_t n = p.size() / 2;
    ASSERT_GE(n, 7u) << r.out;  // 2 atan(1.2) = 100.4 degrees of turn: six steps at least
    bool vertex = false;
    std::vector<std::pair<double, double>> tangents;
    for (size_t i = 0; i < n; ++i) {
        double x = p[2 * i];
        EXPECT_NEAR(p[2 * i + 1], 6 * (1 - x * x / 100), 2e-4) << i;
        vertex = vertex || (x == 0 && p[2 * i + 1] == 6);
        tangents.push_back({1, -0.12 * x});
    }
    EXPECT_TRUE(vertex) << r.out;
    expect_steps_within_18_degrees(tangents);
}

// Through the four points (R, 0), (0, R), (-R, 0), (0, -R) a closed spline is the periodic
// cubic: with chords all alike, x = (R / 2)(3 u - u^3) and y = (R / 2)(3 s - s^3) over the
// first quarter, u = 1 - s (the second derivatives at the points are -3R/h^2 and 0 by
// the symmetry); at s = 1/2 it lies at (34.375, 34.375) for R = 50, inside the circle and
// well outside the square of chords, and it turns as smoothly at its first point as
// anywhere. Open, the curve through the same points is another.
TEST(DxfReader, AClosedSplineThroughFitPointsClosesSmoothly)
{
    Groups g = fit_spline_groups({{50, 0}, {0, 50}, {-50, 0}, {0, -50}, {50, 0}}, false, false);
    std::string closed = entity("SPLINE", g);
    closed.replace(closed.find(" 70\n0\n"), 6, " 70\n1\n");
    Read r = read_drawing(drawing(closed));
    std::vector<double> p = record_points(r.out);
    size_t n = p.size() / 2;
    ASSERT_GE(n, 21u) << r.out;
    EXPECT_EQ(p[0], 50);
    EXPECT_EQ(p[2 * n - 2], 50);
    EXPECT_EQ(p[2 * n - 1], 0);
    std::vector<std::pair<double, double>> tangents;
    for (size_t i = 0; i < n; ++i) {
        // by the curve's symmetry about both axes each point lies on the first quarter's
        // mirror image; y rises with s there
        double x = p[2 * i], y = p[2 * i + 1];
        double s = solve([](double s) { return 25 * (3 * s - s * s * s); }, std::fabs(y)), u = 1 - s;
        EXPECT_NEAR(std::fabs(x), 25 * (3 * u - u * u * u), 2e-4) << i;
        // the direction of the first quarter, counter-clockwise; mirrored into the others
        double dx = -75 * (1 - u * u), dy = 75 * (1 - s * s);
        tangents.push_back({y >= 0 ? dx : -dx, x >= 0 ? dy : -dy});
    }
    // open, the curve through the same points is another
    Read open = read_drawing(drawing(entity("SPLINE", g)));
    EXPECT_NE(open.out, r.out);
}

// Splines that make no curve are left out, each with its reason; a curve that needs more
// points than an outline holds, and one whose points overflow, are refused at its line.
TEST(DxfReader, SplinesThatMakeNoCurveAreLeftOutOrRefused)
{
    const double w = std::sqrt(0.5);
    const std::vector<std::pair<double, double>> arc{{10, 0}, {10, 10}, {0, 10}};
    const struct {
        const char* what;
        std::string text;
        const char* reason;
    } cases[] = {
        {"too few knots", spline_entity(2, 0, {0, 0, 0, 1, 1}, {}, arc),
         "its knots (group 40) do not make a B-spline of its degree over its control points"},
        {"falling knots", spline_entity(2, 0, {0, 0, 1, 0, 1, 1}, {}, arc),
         "its knots (group 40) do not make a B-spline of its degree over its control points"},
        {"no knot span", spline_entity(2, 0, {0, 0, 0, 0, 0, 0}, {}, arc),
         "its knots (group 40) do not make a B-spline of its degree over its control points"},
        {"a weight short", spline_entity(2, 0, {0, 0, 0, 1, 1, 1}, {1, w}, arc),
         "its weights (group 41) are not one positive value per control point"},
        {"a weight of 0", spline_entity(2, 0, {0, 0, 0, 1, 1, 1}, {1, 0, 1}, arc),
         "its weights (group 41) are not one positive value per control point"},
        {"degree 0", spline_entity(0, 0, {0, 0, 0, 1, 1, 1}, {}, arc),
         "its degree (group 71) is not a whole number from 1 to 30"},
    };
    for (const auto& c : cases) {
        Read r = read_drawing(drawing(c.text + sentinel));
        EXPECT_EQ(r.out, sentinel_row) << c.what;
        EXPECT_EQ(r.err, std::string("lindrove_tri01: warning: 1 SPLINE left out: ") + c.reason + " (line 6)\n")
            << c.what;
    }
    // degree 1 is its control polygon, its knots unread
    EXPECT_EQ(read_drawing(drawing(spline_entity(1, 0, {}, {}, arc))).out,
              "1\t6\t3\t10.0000\t0.0000\t10.0000\t10.0000\t0.0000\t10.0000\n");

    // 1500 spans of a half turn each need ten points apiece
    std::vector<double> knots{0, 0, 0};
    std::vector<std::pair<double, double>> zigzag;
    for (int i = 0; i < 1502; ++i) zigzag.push_back({double(i), double(i % 2)});
    for (int i = 1; i < 1500; ++i) knots.push_back(i);
    knots.insert(knots.end(), {1500, 1500, 1500});
    EXPECT_EQ(refusal(drawing(spline_entity(2, 0, knots, {}, zigzag))),
              "line 6: a SPLINE whose curve takes more than 3000 points (18 degrees of turn at most "
              "from one to the next, one at least for each knot span): an outline holds 2999 segments at most");
    EXPECT_EQ(refusal(drawing(spline_entity(2, 0, {0, 0, 0, 1, 1, 1}, {1, 1e-300, 1}, {{1e200, 0}, {0, 1e200},
                                                                                      {0, 0}}))),
              "line 6: the values of this SPLINE are finite but overflow in what is derived from them: its points, "
              "centres and radii must lie within 1e+150 for the outline's distances and areas to stay finite");
}

TEST(DxfReader, SplineOfOnePointWritesNoRecord)
{
    Read fit = read_drawing(drawing(entity("SPLINE", fit_spline_groups({{1, 1}}, false, false)) + sentinel));
    EXPECT_EQ(fit.out, sentinel_row);
    EXPECT_EQ(fit.con, sentinel_echo);
    EXPECT_EQ(fit.err, "lindrove_tri01: warning: 1 SPLINE left out: fewer than two points make no segment (line 6)\n");
    Read none = read_drawing(drawing(entity("SPLINE", control_spline_groups({})) + sentinel));
    EXPECT_EQ(none.out, sentinel_row);
}

namespace {

// The entity kinds with the groups the reader takes from them: any other group may be
// missing or hold anything; a taken one that is not a number leaves its entity out.
struct KindCase {
    const char* keyword;
    Groups groups;
    std::vector<int> taken;     // codes whose values are read
    std::vector<int> required;  // codes without a default: missing, they leave the entity out
    const char* row;
};

const std::vector<KindCase>& kind_cases()
{
    static const std::vector<KindCase> cases{
        {"LINE", line_groups(1, 2, 3, 4), {10, 20, 11, 21}, {10, 20, 11, 21}, "1\t1\t1.0000\t2.0000\t3.0000\t4.0000\n"},
        {"ARC", arc_groups(1, 2, 3, 10, 80), {10, 20, 40, 50, 51}, {10, 20, 40, 50, 51},
         "1\t2\t1.0000\t2.0000\t3.0000\t10.0000\t80.0000\n"},
        {"CIRCLE", circle_groups(1, 2, 3), {10, 20, 40}, {10, 20, 40}, "1\t3\t1.0000\t2.0000\t3.0000\n"},
        {"ELLIPSE", ellipse_groups(1, 2, 3, 0, 0.5, 0, 1), {10, 20, 11, 21, 210, 220, 230, 40, 41, 42},
         {10, 20, 11, 21, 40, 41, 42}, "1\t4\t1.0000\t2.0000\t3.0000\t0.0000\t0.5000\t0.0000\t1.0000\n"},
        {"POINT", point_groups(1, 2), {10, 20}, {10, 20}, "1\tP\t1.0000\t2.0000\n"},
        {"LWPOLYLINE", lwpolyline_groups({{0, 0}, {1, 0}, {1, 1}}, true), {70, 10, 20}, {},
         "1\t1\t0.0000\t0.0000\t1.0000\t0.0000\n2\t1\t1.0000\t0.0000\t1.0000\t1.0000\n"
         "3\t1\t1.0000\t1.0000\t0.0000\t0.0000\n"},
        // splines along one line with their tangents along it: their records are their knots
        {"SPLINE", fit_spline_groups({{0, 0}, {1, 1}, {2, 2}}, true, true, {1, 1}, {2, 2}),
         {42, 43, 44, 12, 22, 13, 23, 11, 21}, {}, "1\t6\t3\t0.0000\t0.0000\t1.0000\t1.0000\t2.0000\t2.0000\n"},
        {"SPLINE", control_spline_groups({{0, 0}, {1, 1}, {2, 2}, {3, 3}}), {42, 43, 40, 10, 20}, {},
         "1\t6\t2\t0.0000\t0.0000\t3.0000\t3.0000\n"},
    };
    return cases;
}

bool has(const std::vector<int>& codes, int code)
{
    return std::find(codes.begin(), codes.end(), code) != codes.end();
}

std::string left_out(const std::string& keyword, const std::string& reason, int line = 6)
{
    return "lindrove_tri01: warning: 1 " + keyword + " left out: " + reason + " (line " + std::to_string(line) + ")\n";
}

}  // namespace

// Every group of every entity kind made a word and made infinite, one at a time: a value
// the reader takes leaves its whole entity out with a warning and the scan goes on; a
// value it does not take (a z, a count, a tangent, the subclass) changes nothing.
TEST(DxfReader, AValueThatIsNotANumberLeavesItsEntityOutWithAWarning)
{
    for (const KindCase& kind : kind_cases()) {
        Read whole = read_drawing(drawing(entity(kind.keyword, kind.groups)));
        ASSERT_EQ(whole.out, kind.row) << kind.keyword;
        for (size_t i = 0; i < kind.groups.size(); ++i) {
            for (const char* fault : {"abc", "1e999"}) {
                Groups g = kind.groups;
                g[i].value = fault;
                Read r = read_drawing(drawing(entity(kind.keyword, g) + sentinel));
                std::string at = std::string(kind.keyword) + " group " + std::to_string(g[i].code) + " " + fault;
                if (has(kind.taken, g[i].code)) {
                    EXPECT_EQ(r.out, sentinel_row) << at;
                    EXPECT_EQ(r.con, sentinel_echo) << at;
                    EXPECT_EQ(r.err, left_out(kind.keyword, "a value is not a number")) << at;
                } else {
                    std::string row = kind.row;
                    std::string next = std::to_string(std::count(row.begin(), row.end(), '\n') + 1);
                    EXPECT_EQ(r.out, row + next + (sentinel_row + 1)) << at;
                    EXPECT_EQ(r.err, "") << at;
                }
            }
        }
    }
}

// Each group left out in turn: one the entity cannot do without leaves it out, naming the
// group; z values, the subclass and the normal take their defaults and change nothing.
TEST(DxfReader, AMissingGroupTakesItsDefaultOrLeavesTheEntityOut)
{
    for (const KindCase& kind : kind_cases()) {
        if (kind.required.empty()) continue;  // polylines and splines hold repeated groups
        for (size_t i = 0; i < kind.groups.size(); ++i) {
            Groups g = kind.groups;
            int code = g[i].code;
            g.erase(g.begin() + i);
            Read r = read_drawing(drawing(entity(kind.keyword, g)));
            std::string at = std::string(kind.keyword) + " without group " + std::to_string(code);
            if (has(kind.required, code)) {
                EXPECT_EQ(r.out, "") << at;
                EXPECT_EQ(r.err, left_out(kind.keyword, "it lacks group " + std::to_string(code))) << at;
            } else {
                EXPECT_EQ(r.out, kind.row) << at;
                EXPECT_EQ(r.err, "") << at;
            }
        }
    }
    // a polyline vertex without its y
    Groups g = lwpolyline_groups({{0, 0}, {1, 0}, {1, 1}}, false);
    g.erase(g.begin() + 6);  // the 20 of the second vertex
    EXPECT_EQ(read_drawing(drawing(entity("LWPOLYLINE", g))).err, left_out("LWPOLYLINE", "a point lacks its group 20"));
}

// Optional groups where drawing programs put them, and the layouts without handles, owners
// or subclass markers: every entity kind gives the record of the plain layout.
TEST(DxfReader, OptionalGroupsAndOtherLayoutsReadAlike)
{
    const std::string optional = " 62\n3\n  6\nCONTINUOUS\n370\n15\n420\n255\n440\n33554431\n 48\n1.0\n 60\n0\n";
    const std::string reactors = "102\n{ACAD_REACTORS\n330\n1F\n102\n}\n102\n{ACAD_XDICTIONARY\n360\n2A\n102\n}\n";
    // groups of an application in braces and extended data carry codes of their own
    const std::string application = "102\n{MYAPP\n 10\n999.0\n 40\n999.0\n102\n}\n";
    const std::string xdata = "1001\nMYAPP\n1010\n999.0\n1020\n999.0\n1040\n999.0\n";
    auto without = [](std::string text, const std::string& part) { return text.erase(text.find(part), part.size()); };
    auto after = [](std::string text, const std::string& part, const std::string& insert) {
        return text.insert(text.find(part) + part.size(), insert);
    };
    for (const KindCase& kind : kind_cases()) {
        const std::string header = entity_header(kind.keyword), data = groups_text(kind.groups);
        const std::string first = data.substr(0, data.find('\n', data.find('\n') + 1) + 1);  // the first data group
        std::string r12 = data;  // no handle, owner or subclass; only the layer
        for (size_t at; (at = r12.find("100\nAcDb")) != std::string::npos;)
            r12.erase(at, r12.find('\n', at + 4) + 1 - at);
        const struct {
            const char* what;
            std::string text;
        } layouts[] = {
            {"optional groups after the layer", after(header, "  8\n0\n", optional) + data},
            {"optional groups among the data", header + first + optional + data.substr(first.size())},
            {"reactor groups after the handle", after(header, "  5\n2F\n", reactors) + data},
            {"application groups and extended data", header + application + data + xdata},
            {"layer after the subclass", without(header, "  8\n0\n") + "  8\n0\n" + optional + data},
            {"no handle, no owner", without(without(header, "  5\n2F\n"), "330\n1F\n") + data},
            {"release 12", "  0\n" + std::string(kind.keyword) + "\n  8\n0\n" + r12},
        };
        for (const auto& layout : layouts) {
            const std::string& text = layout.text;
            Read r = read_drawing(drawing(text));
            EXPECT_EQ(r.out, kind.row) << kind.keyword << ": " << layout.what << "\n" << text;
            EXPECT_EQ(r.err, "") << kind.keyword << ": " << layout.what;
        }
    }
}

TEST(DxfReader, KeywordsOutsideTheEntitiesReadNothing)
{
    // a real drawing: header variables ($PLINEWID, $SPLINETYPE) and object names
    // (ACAD_MLINESTYLE) end with entity keywords
    std::string text = read_file(fixture_path("outline/rect_lines_r2000.dxf"));
    ASSERT_FALSE(text.empty());
    Read r = read_drawing(text);
    EXPECT_EQ(r.n, 4);
    EXPECT_EQ(r.out,
              "1\t1\t10.0000\t10.0000\t110.0000\t10.0000\n"
              "2\t1\t110.0000\t10.0000\t110.0000\t60.0000\n"
              "3\t1\t110.0000\t60.0000\t10.0000\t60.0000\n"
              "4\t1\t10.0000\t60.0000\t10.0000\t10.0000\n");
}

TEST(DxfReader, TheScanEndsAtEofOrAtTheEndOfTheText)
{
    EXPECT_EQ(read_drawing(drawing("")).n, 0);
    EXPECT_EQ(read_drawing(drawing("")).out, "");
    EXPECT_EQ(read_drawing("").n, 0);

    // nothing after EOF is read
    Read after = read_drawing(drawing(dxf_line(1, 2, 3, 4)) + sentinel);
    EXPECT_EQ(after.n, 1);

    // a drawing cut off inside an entity keeps what came before it, cut anywhere
    std::string whole = drawing(sentinel + dxf_circle(5, 6, 7));
    size_t circle = whole.find("CIRCLE");
    size_t radius = whole.find("\n7\n  0\nENDSEC") + 1;
    for (size_t cut = circle; cut <= radius; ++cut) {
        Read r = read_drawing(whole.substr(0, cut));
        EXPECT_EQ(r.out, sentinel_row) << cut;
    }
}

TEST(DxfReader, CountsBeyondTheTablesAreRefused)
{
    std::vector<std::pair<double, double>> many;
    for (int i = 0; i < 3000; ++i) many.push_back({double(i), double(i % 2)});
    EXPECT_EQ(read_drawing(drawing(entity("LWPOLYLINE", lwpolyline_groups(many, false)))).n, 2999);

    many.push_back({3000, 0});
    const std::string texts[] = {
        drawing(entity("LWPOLYLINE", lwpolyline_groups(many, false))),
        drawing(entity("SPLINE", fit_spline_groups(many, false, false))),
        drawing(entity("SPLINE", control_spline_groups(many))),
    };
    for (const auto& text : texts) {
        const std::string why = refusal(text);
        EXPECT_NE(why.find("line 6: "), std::string::npos) << why;
    }
}

// Only the ENTITIES section holds the drawing: block definitions, tables and objects do
// not, whatever their names end with; entity types are whole names, and each kind that is
// not read is reported once with its count.
TEST(DxfReader, OnlyTheEntitiesOfTheDrawingAreReadAndTheRestIsReported)
{
    const std::string blocks = "  0\nSECTION\n  2\nBLOCKS\n  0\nBLOCK\n  2\nBOLT\n" + dxf_circle(150, 30, 4) +
                               dxf_line(0, 0, 5, 5) + "  0\nENDBLK\n  0\nENDSEC\n";
    const std::string insert = "  0\nINSERT\n  8\n0\n  2\nBOLT\n 10\n150.0\n 20\n30.0\n";
    const std::string polyline = "  0\nPOLYLINE\n  8\n0\n 66\n1\n 70\n1\n" +
                                 std::string("  0\nVERTEX\n  8\n0\n 10\n0.0\n 20\n0.0\n") +
                                 "  0\nVERTEX\n  8\n0\n 10\n5.0\n 20\n0.0\n  0\nSEQEND\n  8\n0\n";
    const std::string xline = "  0\nXLINE\n  8\n0\n 10\n0.0\n 20\n0.0\n 11\n1.0\n 21\n0.0\n";
    // a layer named LINE and a text whose value is an entity keyword
    const std::string text_entity = "  0\nTEXT\n  8\nLINE\n 10\n1.0\n 20\n1.0\n 40\n2.5\n  1\nCIRCLE\n";
    std::string entities = insert + xline + sentinel + polyline + insert + text_entity;
    std::string text = "  0\nSECTION\n  2\nHEADER\n  9\n$PLINEWID\n 40\n0.0\n  0\nENDSEC\n" + blocks +
                       drawing(entities) + dxf_circle(1, 1, 1);  // nothing after EOF
    Read r = read_drawing(text);
    EXPECT_EQ(r.out, sentinel_row);
    EXPECT_EQ(r.con, sentinel_echo);
    int first = 1;
    for (const char* l = text.c_str(); std::strncmp(l, "  0\nINSERT", 10) != 0; ++l) first += *l == '\n';
    const std::string also = "only LINE, ARC, CIRCLE, ELLIPSE, LWPOLYLINE, SPLINE and POINT are read";
    auto line_of = [&](const std::string& what) {
        return std::to_string(std::count(text.begin(), text.begin() + text.find(what), '\n') + 2);
    };
    EXPECT_EQ(r.err, "lindrove_tri01: warning: 2 INSERT left out: block insertion is not read (the first at line " +
                         std::to_string(first + 1) + ")\n"
                         "lindrove_tri01: warning: 1 XLINE left out: " + also + " (line " + line_of("  0\nXLINE") +
                         ")\n"
                         "lindrove_tri01: warning: 1 POLYLINE left out: old-style polylines are not read (line " +
                         line_of("  0\nPOLYLINE") + ")\n"
                         "lindrove_tri01: warning: 1 TEXT left out: " + also + " (line " + line_of("  0\nTEXT") +
                         ")\n");
}

// A kind of entity with a name of any length is shown by its first 40 characters and
// counted once per kind, however often the drawing holds it.
TEST(DxfReader, AKindWithALongNameIsOneWarningLine)
{
    const std::string name(60, 'Q');
    Read r = read_drawing(drawing("  0\n" + name + "\n  8\n0\n  0\n" + name + "\n  8\n0\n" + sentinel));
    EXPECT_EQ(r.out, sentinel_row);
    EXPECT_EQ(r.err, "lindrove_tri01: warning: 2 " + name.substr(0, 40) +
                         " left out: only LINE, ARC, CIRCLE, ELLIPSE, LWPOLYLINE, SPLINE and POINT are read (the "
                         "first at line 6)\n");
}

// Bit 1 of a polyline's flags closes it, whatever the value around it; a value far beyond
// any integer is even.
TEST(DxfReader, APolylineIsClosedByTheLowBitOfItsFlags)
{
    const std::string open = "1\t1\t0.0000\t0.0000\t1.0000\t0.0000\n2\t1\t1.0000\t0.0000\t1.0000\t1.0000\n";
    const std::string closed = open + "3\t1\t1.0000\t1.0000\t0.0000\t0.0000\n";
    const struct {
        const char* flags;
        bool closed;
    } cases[] = {{"0", false}, {"1", true}, {"128", false}, {"129", true}, {"-1", true}, {"1e300", false},
                 {"-1e300", false}};
    for (const auto& c : cases) {
        Groups g = lwpolyline_groups({{0, 0}, {1, 0}, {1, 1}}, false);
        for (Group& x : g)
            if (x.code == 70) x.value = c.flags;
        EXPECT_EQ(read_drawing(drawing(entity("LWPOLYLINE", g))).out, c.closed ? closed : open) << c.flags;
    }
}

// A layout's sheet (border, title block, its text) is drawn in paper space, group 67 = 1
// after the entity's header; it is no part of the model, whatever its kind. A POLYLINE on
// the sheet is reported once, its vertices with it; 67 = 0 is the model, as no group is.
TEST(DxfReader, PaperSpaceEntitiesAreLeftOutOneLinePerKind)
{
    auto on_sheet = [](const std::string& keyword, const Groups& data) {
        return "  0\n" + keyword + "\n  5\n2A\n100\nAcDbEntity\n 67\n1\n  8\n0\n" + groups_text(data);
    };
    const std::string frame = on_sheet("LWPOLYLINE", lwpolyline_groups({{0, 0}, {420, 0}, {420, 297}, {0, 297}}, true));
    const std::string polyline = on_sheet("POLYLINE", {{66, "1"}, {70, "1"}}) +
                                 on_sheet("VERTEX", {{10, "0.0"}, {20, "0.0"}}) +
                                 on_sheet("VERTEX", {{10, "5.0"}, {20, "0.0"}}) + on_sheet("SEQEND", {});
    const std::string model = "  0\nLINE\n  5\n2B\n100\nAcDbEntity\n 67\n0\n  8\n0\n100\nAcDbLine\n" +
                              groups_text(line_groups(7, 8, 9, 10));
    std::string entities = frame + on_sheet("LINE", line_groups(250, 10, 250, 50)) + frame + polyline +
                           on_sheet("TEXT", {{10, "260.0"}, {20, "20.0"}, {40, "5.0"}, {1, "PLATE"}}) + model;
    std::string text = drawing(entities);
    Read r = read_drawing(text);
    EXPECT_EQ(r.out, sentinel_row);
    EXPECT_EQ(r.con, sentinel_echo);
    auto line_of = [&](const std::string& what) {
        return std::to_string(std::count(text.begin(), text.begin() + text.find(what), '\n') + 2);
    };
    const std::string why = " left out: drawn in paper space (a layout's sheet), not in the model (";
    EXPECT_EQ(r.err, "lindrove_tri01: warning: 2 LWPOLYLINE" + why + "the first at line " +
                         line_of("  0\nLWPOLYLINE") + ")\n"
                         "lindrove_tri01: warning: 1 LINE" + why + "line " + line_of("  0\nLINE") + ")\n"
                         "lindrove_tri01: warning: 1 POLYLINE" + why + "line " + line_of("  0\nPOLYLINE") + ")\n"
                         "lindrove_tri01: warning: 1 TEXT" + why + "line " + line_of("  0\nTEXT") + ")\n");
}

TEST(DxfReader, AGroupCodeThatIsNoNumberRefusesTheDrawing)
{
    std::string text = drawing(sentinel + "abc\nLINE\n");
    // the line of the code, counted from 1
    const long at = std::count(text.begin(), text.begin() + text.find("abc\n"), '\n') + 1;
    EXPECT_EQ(refusal(text), "line " + std::to_string(at) + ": a group code must be a whole number, found 'abc'");
}

// An entity drawn with the normal (0, 0, -1) is seen from below: the arbitrary-axis rule
// puts its own x at -x of the drawing, and its arcs run the other way round. A normal off
// the z axis leaves the entity out of the plane; lines and points are in drawing
// coordinates whatever their normal.
TEST(DxfReader, EntitiesSeenFromBelowAreMirroredIntoTheDrawing)
{
    auto with_normal = [](Groups g, double nx, double ny, double nz) {
        g.erase(std::remove_if(g.begin(), g.end(), [](const Group& x) { return x.code >= 210 && x.code <= 230; }),
                g.end());
        char n[3][32];
        std::snprintf(n[0], 32, "%g", nx);
        std::snprintf(n[1], 32, "%g", ny);
        std::snprintf(n[2], 32, "%g", nz);
        g.push_back({210, n[0]});
        g.push_back({220, n[1]});
        g.push_back({230, n[2]});
        return g;
    };
    const struct {
        const char* what;
        std::string keyword;
        Groups groups;
        const char* row;  // seen from below
    } cases[] = {
        {"circle", "CIRCLE", circle_groups(-25, 30, 8), "1\t3\t25.0000\t30.0000\t8.0000\n"},
        // from 90 to 180 about (-90, 50): the corner arc from (100, 50) to (90, 60)
        {"arc", "ARC", arc_groups(-90, 50, 10, 90, 180), "1\t2\t90.0000\t50.0000\t10.0000\t0.0000\t90.0000\n"},
        // across 0 of its own: across 180 of the drawing
        {"arc across 0", "ARC", arc_groups(0, 0, 5, 300, 30), "1\t2\t0.0000\t0.0000\t5.0000\t150.0000\t240.0000\n"},
        // the major axis is the drawing's; the minor axis points to -y, so the quarter from
        // (30, 0) to (10, -10) is the quarter from 3 pi / 2 to 2 pi of the ellipse seen from above
        {"elliptical arc", "ELLIPSE", ellipse_groups(10, 0, 20, 0, 0.5, 0, M_PI / 2),
         "1\t4\t10.0000\t0.0000\t20.0000\t0.0000\t0.5000\t4.7124\t6.2832\n"},
        {"full ellipse", "ELLIPSE", ellipse_groups(10, 0, 20, 0, 0.5, 0, 2 * M_PI),
         "1\t4\t10.0000\t0.0000\t20.0000\t0.0000\t0.5000\t0.0000\t6.2832\n"},
        // its own counter-clockwise half circle from (0, 0) to (10, 0) passes below them;
        // in the drawing it runs clockwise from (0, 0) to (-10, 0), still below
        {"polyline", "LWPOLYLINE",
         {{90, "2"}, {70, "0"}, {10, "0"}, {20, "0"}, {42, "1"}, {10, "10"}, {20, "0"}},
         "1\t2\t-5.0000\t0.0000\t5.0000\t180.0000\t0.0000\n"},
        {"line", "LINE", line_groups(1, 2, 3, 4), "1\t1\t1.0000\t2.0000\t3.0000\t4.0000\n"},
        {"point", "POINT", point_groups(1, 2), "1\tP\t1.0000\t2.0000\n"},
    };
    for (const auto& c : cases) {
        bool own_axes = c.keyword != "LINE" && c.keyword != "POINT";
        for (double nz : {-1.0, -3.0}) {
            Read r = read_drawing(drawing(entity(c.keyword, with_normal(c.groups, 0, 0, nz))));
            EXPECT_EQ(r.out, c.row) << c.what << " " << nz;
            EXPECT_EQ(r.err, "") << c.what;
        }
        Read up = read_drawing(drawing(entity(c.keyword, with_normal(c.groups, 0, 0, 2))));
        EXPECT_EQ(up.out, read_drawing(drawing(entity(c.keyword, c.groups))).out) << c.what;
        for (auto n : {std::array<double, 3>{1, 0, 0}, {0, 0.6, 0.8}, {1e-6, 0, -1}, {0, 0, 0}}) {
            Read off = read_drawing(drawing(entity(c.keyword, with_normal(c.groups, n[0], n[1], n[2]))));
            if (own_axes) {
                EXPECT_EQ(off.out, "") << c.what;
                EXPECT_EQ(off.err, left_out(c.keyword, "its extrusion normal is not along z: it does not lie in the "
                                                       "drawing plane"))
                    << c.what;
            } else {
                EXPECT_EQ(off.out, c.row) << c.what;
            }
        }
    }
}

// A vertex's bulge b is the arc to the next vertex: tan of a quarter of its angle,
// counter-clockwise when positive. Its centre lies off the chord's middle by
// chord (1 - b^2) / (4 b) along the chord's left normal, its radius is chord (1 + b^2) / (4 |b|).
TEST(DxfReader, PolylineBulgesBecomeArcs)
{
    const double quarter = std::tan(M_PI / 8);  // a quarter circle
    Groups g{{90, "5"}, {70, "1"}, {43, "0.0"}};
    auto vertex = [&](double x, double y, double b, bool widths) {
        g.push_back({10, std::to_string(x)});
        g.push_back({20, std::to_string(y)});
        if (widths) {
            g.push_back({40, "2.0"});
            g.push_back({41, "3.0"});
        }
        char text[40];
        std::snprintf(text, sizeof text, "%.17g", b);
        if (b != 0) g.push_back({42, text});
    };
    vertex(0, 0, 0, false);
    vertex(10, 0, quarter, true);   // to (20, 10) about (10, 10), from 270 to 0 degrees
    vertex(20, 10, -quarter, false);  // to (10, 20) clockwise about (20, 20): from 180 to 270 the other way
    vertex(10, 20, 1, true);       // to (0, 20): a half circle about (5, 20), from 0 to 180
    vertex(0, 20, -1, false);      // closing to (0, 0): a half circle clockwise about (0, 10)
    Read r = read_drawing(drawing(entity("LWPOLYLINE", g)));
    EXPECT_EQ(r.out,
              "1\t1\t0.0000\t0.0000\t10.0000\t0.0000\n"
              "2\t2\t10.0000\t10.0000\t10.0000\t270.0000\t0.0000\n"
              "3\t2\t20.0000\t20.0000\t10.0000\t180.0000\t270.0000\n"
              "4\t2\t5.0000\t20.0000\t5.0000\t0.0000\t180.0000\n"
              "5\t2\t0.0000\t10.0000\t10.0000\t270.0000\t90.0000\n");
    EXPECT_EQ(r.con,
              "line_no=1 sta_x=0.0000 sta_y=0.0000 end_x=10.0000 end_y=0.0000\n"
              "arc_no=1 cen_x=10.0000 cen_y=10.0000 r=10.0000 str_k=270.0000 end_k=0.0000\n"
              "arc_no=2 cen_x=20.0000 cen_y=20.0000 r=10.0000 str_k=180.0000 end_k=270.0000\n"
              "arc_no=3 cen_x=5.0000 cen_y=20.0000 r=5.0000 str_k=0.0000 end_k=180.0000\n"
              "arc_no=4 cen_x=0.0000 cen_y=10.0000 r=10.0000 str_k=270.0000 end_k=90.0000\n");
}

// A closed polyline of two pieces is two elements sharing both ends, which the trace
// cannot close: its second piece comes in two halves meeting at its middle. A circle of
// radius 8 about (60, 30) as two half circles (bulge 1 each): the lower half from 180 to
// 0 degrees, the upper as quarters 0 to 90 and 90 to 180 about the same centre. A D of a
// line and a half circle: the line, and the half circle in quarters. The same vertices
// given again at the end, not closed by the flag, are the same two pieces.
TEST(DxfReader, AClosedPolylineOfTwoPiecesHasItsSecondHalved)
{
    const char* const circle = "1\t2\t60.0000\t30.0000\t8.0000\t180.0000\t0.0000\n"
                               "2\t2\t60.0000\t30.0000\t8.0000\t0.0000\t90.0000\n"
                               "3\t2\t60.0000\t30.0000\t8.0000\t90.0000\t180.0000\n";
    const struct {
        const char* what;
        Groups groups;
        const char* out;
    } cases[] = {
        {"two half circles",
         {{90, "2"}, {70, "1"}, {10, "52"}, {20, "30"}, {42, "1"}, {10, "68"}, {20, "30"}, {42, "1"}},
         circle},
        {"the first vertex again at the end",
         {{90, "3"}, {70, "0"}, {10, "52"}, {20, "30"}, {42, "1"}, {10, "68"}, {20, "30"}, {42, "1"},
          {10, "52"}, {20, "30"}},
         circle},
        {"a line and a half circle",
         {{90, "2"}, {70, "1"}, {10, "52"}, {20, "30"}, {10, "68"}, {20, "30"}, {42, "1"}},
         "1\t1\t52.0000\t30.0000\t68.0000\t30.0000\n"
         "2\t2\t60.0000\t30.0000\t8.0000\t0.0000\t90.0000\n"
         "3\t2\t60.0000\t30.0000\t8.0000\t90.0000\t180.0000\n"},
    };
    for (const auto& c : cases) {
        Read r = read_drawing(drawing(entity("LWPOLYLINE", c.groups)));
        EXPECT_EQ(r.out, c.out) << c.what;
    }
}

// The arc of bulge b over a chord c strays from it by c |b| / 2 at its middle; over a
// chord of 10, up to b = 0.0002 that is within 0.001, and the arc is its chord. Bulges of
// a rounding's size on a straight edge stay a line, not an arc whose centre lies 10^16 away.
TEST(DxfReader, BulgesThatKeepToTheirChordAreLines)
{
    const std::string line = "1\t1\t0.0000\t0.0000\t10.0000\t0.0000\n";
    const struct {
        const char* bulge;
        bool arc;
    } cases[] = {
        {"1e-16", false}, {"-1.2e-16", false}, {"1e-9", false}, {"0.0002", false}, {"-0.0002", false},
        {"0.00021", true}, {"-0.00021", true},
    };
    for (const auto& c : cases) {
        Read r = read_drawing(
            drawing(entity("LWPOLYLINE", {{90, "2"}, {10, "0"}, {20, "0"}, {42, c.bulge}, {10, "10"}, {20, "0"}})));
        if (c.arc)
            EXPECT_EQ(r.out.compare(0, 4, "1\t2\t"), 0) << c.bulge << "\n" << r.out;
        else
            EXPECT_EQ(r.out, line) << c.bulge;
    }
}

// Curve records keep four decimals while those put the curve's points within 0.001 of the
// drawing's, and carry twelve where the curve is so large that four would not: an
// ellipse of 3250 by 2750 (its ratio at four decimals misses by 0.15), a nearly flat bulge
// of radius 250000.
TEST(DxfReader, CurveRecordsCarryTheDigitsTheirSizeNeeds)
{
    Read small = read_drawing(drawing(entity("ELLIPSE", ellipse_groups(0, 0, 3.25, 0, 2.75 / 3.25, 0, M_PI / 2))));
    EXPECT_EQ(small.out, "1\t4\t0.0000\t0.0000\t3.2500\t0.0000\t0.8462\t0.0000\t1.5708\n");
    Read large = read_drawing(drawing(entity("ELLIPSE", ellipse_groups(0, 0, 3250, 0, 2750.0 / 3250, 0, M_PI / 2))));
    EXPECT_EQ(large.out, "1\t4\t0.0000\t0.0000\t3250.0000\t0.0000\t0.846153846154\t0.0000\t1.570796326795\n");
    EXPECT_EQ(large.con, "ell_no=1 cen_x=0.0000 cen_y=0.0000 lon_x=3250.0000 lon_y=0.0000 sho_r=0.8462 str_k=0.0000 "
                         "end_k=1.5708\n");

    // a bulge of 0.001 over a chord of 1000: its centre 250000 - 0.25 above the chord
    Read flat = read_drawing(
        drawing(entity("LWPOLYLINE", {{90, "2"}, {10, "0"}, {20, "0"}, {42, "0.001"}, {10, "1000"}, {20, "0"}})));
    double cx, cy, r, a1, a2;
    ASSERT_EQ(std::sscanf(flat.out.c_str(), "1\t2\t%lf\t%lf\t%lf\t%lf\t%lf", &cx, &cy, &r, &a1, &a2), 5) << flat.out;
    EXPECT_NEAR(cy, 249999.75, 1e-4);
    EXPECT_NEAR(r, 250000.25, 1e-4);
    EXPECT_NEAR(cx + r * std::cos(a1 * M_PI / 180), 0, 1e-3);
    EXPECT_NEAR(cy + r * std::sin(a1 * M_PI / 180), 0, 1e-3);
    EXPECT_NEAR(cx + r * std::cos(a2 * M_PI / 180), 1000, 1e-3);
    EXPECT_NEAR(cy + r * std::sin(a2 * M_PI / 180), 0, 1e-3);
}


// Values finite in the drawing whose derived values overflow (a bulge's arc, an ellipse's
// half axes, coordinates whose squares the outline's distances take) are refused at their
// entity's line of the drawing, not left for out.txt to hold.
TEST(DxfReader, ValuesThatOverflowInWhatIsDerivedFromThemAreRefusedAtTheirLine)
{
    Groups bulge = lwpolyline_groups({{40, 20}, {60, 20}}, true);
    bulge.insert(bulge.begin() + 5, {42, "1e300"});
    const struct {
        const char* kind;
        std::string text;
    } cases[] = {
        {"LWPOLYLINE", entity("LWPOLYLINE", bulge)},
        {"ELLIPSE", entity("ELLIPSE", ellipse_groups(50, 25, 1e300, 1e300, 0.5, 0, 6.283185307179586))},
        {"ELLIPSE", entity("ELLIPSE", ellipse_groups(50, 25, 10, 0, 1e200, 0, 6.283185307179586))},
        {"LINE", dxf_line(0, 0, 1e200, 0)},
        {"CIRCLE", dxf_circle(50, 25, 1e300)},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(refusal(drawing(dxf_line(0, 0, 1, 0) + c.text)),
                  std::string("line 30: the values of this ") + c.kind +
                      " are finite but overflow in what is derived from them: its points, centres and radii must lie "
                      "within 1e+150 for the outline's distances and areas to stay finite")
            << c.text;
    }
}
