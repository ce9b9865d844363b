// Writes the out.txt records of the entities read from a drawing, and echoes each on the console.
// Its records and echo are the system's to the byte.
#include "outline/record_writer.h"

#include <cmath>
#include <cstdlib>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "kit/failure.h"
#include "outline/geometry.h"

namespace outline {
using namespace kit;

namespace {

// A curve value (an ellipse's ratio and parameters, an arc's angles) keeps the four
// decimals of every value in out.txt while they put the curve's points within this of
// where the drawing has them, a hundredth of the tolerance at which outline ends meet;
// a curve of many units gets the digits that bring its ends back onto its neighbours'.
constexpr double max_shift = 1e-3;

// A curve value for out.txt: see max_shift; `size` is how far the curve's points move
// for a unit of the value.
std::string curve_value(double v, double size)
{
    std::string four = strf("%.4f", v);
    if (std::fabs(v - std::strtod(four.c_str(), nullptr)) * size <= max_shift) return four;
    return strf("%.12f", v);
}

void guard(std::initializer_list<double> values)
{
    for (double v : values)
        if (!(std::fabs(v) <= max_size)) throw RecordOverflow{};
}

}  // namespace

int RecordWriter::next()
{
    ++n;
    if (sources && n < entity_rows) sources[n] = from;
    return n;
}

void RecordWriter::segment(double x1, double y1, double x2, double y2)
{
    guard({x1, y1, x2, y2});
    std::fprintf(out, "%d\t1\t%.4f\t%.4f\t%.4f\t%.4f\n", next(), x1, y1, x2, y2);
    std::fprintf(con, "line_no=%d sta_x=%.4f sta_y=%.4f end_x=%.4f end_y=%.4f\n", line_no++, x1, y1, x2, y2);
}

void RecordWriter::arc(double cx, double cy, double r, double a1, double a2, const std::string& t1,
                       const std::string& t2)
{
    guard({cx, cy, r});
    std::fprintf(out, "%d\t2\t%.4f\t%.4f\t%.4f\t%s\t%s\n", next(), cx, cy, r, t1.c_str(), t2.c_str());
    std::fprintf(con, "arc_no=%d cen_x=%.4f cen_y=%.4f r=%.4f str_k=%.4f end_k=%.4f\n", arc_no++, cx, cy, r, a1,
                 a2);
}

// The arc of bulge b (the tangent of a quarter of its angle, positive counter-clockwise)
// from (x1, y1) to (x2, y2); the record runs counter-clockwise, so a clockwise arc is
// written from its far end.
void RecordWriter::bulge_arc(double x1, double y1, double x2, double y2, double b)
{
    double dx = x2 - x1, dy = y2 - y1;
    // the arc strays from its chord by chord |b| / 2 at its middle: one that keeps within
    // max_shift of it is the chord (writers leave bulges of a rounding's size on straight
    // edges, and the centre of such an arc lies so far off that its angles, rounded,
    // would no longer bring its ends back onto the neighbouring edges)
    double chord = std::sqrt(dx * dx + dy * dy);
    if (b == 0 || chord == 0 || std::fabs(b) * chord / 2 <= max_shift) {
        segment(x1, y1, x2, y2);
        return;
    }
    // the centre lies off the chord's midpoint, along its left normal, by
    // chord (1 - b^2) / (4 b); the radius is chord (1 + b^2) / (4 |b|)
    double k = (1 - b * b) / (4 * b);
    double cx = (x1 + x2) / 2 - dy * k, cy = (y1 + y2) / 2 + dx * k;
    double r = chord * (1 + b * b) / (4 * std::fabs(b));
    auto angle = [&](double x, double y) {
        double a = std::atan2(y - cy, x - cx) * rad_deg;
        return a < 0 ? a + 360 : a;
    };
    double a1 = angle(x1, y1), a2 = angle(x2, y2);
    if (b < 0) std::swap(a1, a2);
    double size = r / rad_deg;
    arc(cx, cy, r, a1, a2, curve_value(a1, size), curve_value(a2, size));
}

// The same arc as two arcs of half its angle, meeting at its middle. A closed polyline of
// two pieces (a circle of two half circles, a D of a line and an arc) is two elements
// that share both ends, which the trace cannot close; its second piece in two halves
// makes a figure that it can.
void RecordWriter::halved_bulge_arc(double x1, double y1, double x2, double y2, double b)
{
    // the middle of the arc lies off the chord's midpoint by the sagitta, chord |b| / 2,
    // to the right of the chord for a counter-clockwise arc; each half has the bulge
    // tan(theta / 8) of half the angle theta = 4 atan(b)
    double mx = (x1 + x2) / 2 + (y2 - y1) * b / 2, my = (y1 + y2) / 2 - (x2 - x1) * b / 2;
    double h = std::tan(std::atan(b) / 2);
    bulge_arc(x1, y1, mx, my, h);
    bulge_arc(mx, my, x2, y2, h);
}

void RecordWriter::put_bulge(double x1, double y1, double x2, double y2, double b, bool halve)
{
    if (halve)
        halved_bulge_arc(x1, y1, x2, y2, b);
    else
        bulge_arc(x1, y1, x2, y2, b);
}

void RecordWriter::put(const FoundEntity& f)
{
    const double* v = f.v;
    const std::vector<double>& p = f.xy;
    size_t np = p.size() / 2;
    switch (f.kind) {
    case k_lwpolyline: {
        // a closed polyline joins its last vertex to its first, unless they already coincide
        bool back_at_start = np >= 2 && p[2 * np - 2] == p[0] && p[2 * np - 1] == p[1];
        bool joins = f.closed && np >= 2 && !back_at_start;
        // two pieces that go out and come back share both ends: the second is halved
        size_t halved = (joins && np == 2) || (back_at_start && np == 3) ? 2 : 0;
        for (size_t i = 1; i < np; ++i)
            put_bulge(p[2 * i - 2], p[2 * i - 1], p[2 * i], p[2 * i + 1], f.bulge[i - 1], i == halved);
        if (joins) put_bulge(p[2 * np - 2], p[2 * np - 1], p[0], p[1], f.bulge[np - 1], np == halved);
        break;
    }
    case k_spline:
        for (double c : p) guard({c});
        std::fputs(f.pairs.c_str(), con);
        std::fprintf(out, "%d\t6\t%d\t%.4f\t%.4f", next(), static_cast<int>(np), p[0], p[1]);
        for (size_t i = 1; i < np; ++i) std::fprintf(out, "\t%.4f\t%.4f", p[2 * i], p[2 * i + 1]);
        std::fprintf(out, "\n");
        ++line_no;
        break;
    case k_line:
        segment(v[0], v[1], v[2], v[3]);
        break;
    case k_arc:
        arc(v[0], v[1], v[2], v[3], v[4], strf("%.4f", v[3]), strf("%.4f", v[4]));
        break;
    case k_circle:
        guard({v[0], v[1], v[2]});
        std::fprintf(out, "%d\t3\t%.4f\t%.4f\t%.4f\n", next(), v[0], v[1], v[2]);
        std::fprintf(con, "cir_no=%d cen_x=%.4f cen_y=%.4f r=%.4f\n", cir_no++, v[0], v[1], v[2]);
        break;
    case k_ellipse: {
        // the ratio moves the minor axis by its change times the semi-major axis, and so
        // does a parameter its point
        double a = std::sqrt(v[2] * v[2] + v[3] * v[3]);
        guard({v[0], v[1], v[2], v[3], a, v[4] * a});
        std::fprintf(out, "%d\t4\t%.4f\t%.4f\t%.4f\t%.4f\t%s\t%s\t%s\n", next(), v[0], v[1], v[2], v[3],
                     curve_value(v[4], a).c_str(), curve_value(v[5], a).c_str(), curve_value(v[6], a).c_str());
        std::fprintf(con,
                     "ell_no=%d cen_x=%.4f cen_y=%.4f lon_x=%.4f lon_y=%.4f sho_r=%.4f str_k=%.4f end_k=%.4f\n",
                     ell_no++, v[0], v[1], v[2], v[3], v[4], v[5], v[6]);
        break;
    }
    case k_point:
        std::fprintf(out, "%d\tP\t%.4f\t%.4f\n", next(), v[0], v[1]);
        std::fprintf(con, "poi_no=%d cen_x=%.4f cen_y=%.4f\n", poi_no++, v[0], v[1]);
        break;
    case kind_count:
        break;
    }
}

}  // namespace outline
