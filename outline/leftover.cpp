// Tells what the traces leave: pieces that no closed figure takes, and a drawing too
// small for the tolerance at which the ends of its pieces meet.
#include "outline/leftover.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "kit/failure.h"
#include "outline/geometry.h"
#include "outline/trace.h"
#include "outline/warnings.h"

namespace outline {
using namespace kit;

namespace {

// Does (x, y) lie within the end tolerance of outline element e of figure f?
bool on_element(const Drawing& d, int f, int e, double x, double y)
{
    double x0 = d.f_outline_x[f][e][0], y0 = d.f_outline_y[f][e][0];
    double x1 = d.f_outline_x[f][e][1], y1 = d.f_outline_y[f][e][1];
    if (ends_meet(x, y, x0, y0) || ends_meet(x, y, x1, y1)) return true;
    switch (d.f_outfig[f][e]) {
    case t_line: {
        double dx = x1 - x0, dy = y1 - y0, len2 = dx * dx + dy * dy;
        double s = len2 > 0 ? ((x - x0) * dx + (y - y0) * dy) / len2 : 0;
        if (s < 0 || s > 1) return false;
        return std::hypot(x - (x0 + s * dx), y - (y0 + s * dy)) <= meet_tol;
    }
    case t_arc: {
        double cx = d.f_outcen_x[f][e], cy = d.f_outcen_y[f][e];
        if (std::fabs(std::hypot(x - cx, y - cy) - d.f_outrad[f][e]) > meet_tol) return false;
        double sta = std::fmod(d.f_outsta_ang[f][e], 360), at = std::atan2(y - cy, x - cx) * rad_deg;
        double from_start = std::fmod(at - sta + 720, 360);
        return from_start <= sweep_of(d.f_outsta_ang[f][e], d.f_outend_ang[f][e]);
    }
    case t_ellarc: {
        // the elliptical arc as the chords of steps of a tenth of a degree
        const EllipseAxes a = element_axes(d, f, e);
        double sta = d.f_outsta_ang[f][e], sweep = sweep_of(sta, d.f_outend_ang[f][e]);
        for (double t = 0; t <= sweep; t = t + 0.1) {
            double px, py;
            ellipse_point(a, sta + t, px, py);
            if (std::hypot(x - px, y - py) <= meet_tol) return true;
        }
        return false;
    }
    default: return false;
    }
}

bool on_outline(const Drawing& d, int f, double x, double y)
{
    for (int e = 1; e < d.f_m[f]; ++e)
        if (on_element(d, f, e, x, y)) return true;
    return false;
}

// The closed figure on whose outline both ends of entity i lie, else 0.
int figure_about(const Drawing& d, int i)
{
    for (int f = 1; f <= std::min(d.f_non, max_figures); ++f) {
        if (!d.f_closed[f] || d.f_outfig[f][1] == t_circle || d.f_outfig[f][1] == t_ellipse) continue;
        if (on_outline(d, f, d.line_x[i][0], d.line_y[i][0]) && on_outline(d, f, d.line_x[i][1], d.line_y[i][1]))
            return f;
    }
    return 0;
}

// The entities left over, counted by kind of the drawing's entity and figure, in the order
// the first of each occurs; an entity of several segments (a polyline, a spline) once.
struct Tally {
    const char* kind;
    int figure;
    int count;
    int record;  // the first one's
    std::vector<long> seen;  // its drawing lines, or else its records
};

}  // namespace

void report_left_over(Drawing& d, const Run& run)
{
    std::vector<Tally> tallies;
    for (int i = 1; i < d.fac; ++i) {
        bool segment = d.fig[i] == t_line || d.fig[i] == t_arc || d.fig[i] == t_ellarc;
        if (!segment || d.left_out[i] || (d.fig_s[i] != 0 && d.fig_s[i] != -1)) continue;
        if (d.line_x[i][0] == d.line_x[i][1] && d.line_y[i][0] == d.line_y[i][1]) continue;  // told already
        int h = d.dxf_non[i];
        const RecordSource& src = d.source[h];
        const char* kind = src.kind ? src.kind : "segment";
        long at = src.kind ? src.line : h;
        int f = figure_about(d, i);
        auto t = std::find_if(tallies.begin(), tallies.end(),
                              [&](const Tally& x) { return x.kind == kind && x.figure == f; });
        if (t == tallies.end()) {
            tallies.push_back({kind, f, 0, h, {}});
            t = tallies.end() - 1;
        }
        if (std::find(t->seen.begin(), t->seen.end(), at) != t->seen.end()) continue;
        t->seen.push_back(at);
        ++t->count;
    }
    for (const Tally& t : tallies) {
        const RecordSource& src = d.source[t.record];
        std::string first = src.kind ? strf("line %ld", src.line) : strf("out.txt record %d", t.record);
        if (t.count > 1) first = "the first at " + first;
        std::string what = t.figure ? strf("%d %s inside figure %d left out: both its ends lie on the figure's outline",
                                            t.count, t.kind, t.figure)
                                    : strf("%d %s left out: it belongs to no closed figure", t.count, t.kind);
        warn(run, what + " (" + first + ")");
        ++d.lost;
    }
}

std::string tolerance_note(const Drawing& d)
{
    int short_ones = 0;
    for (int i = 1; i < d.fac; ++i) {
        double length;
        if (d.fig[i] == t_line) {
            length = std::hypot(d.line_x[i][1] - d.line_x[i][0], d.line_y[i][1] - d.line_y[i][0]);
        } else if (d.fig[i] == t_arc) {
            length = d.rad[i] * sweep_of(d.sta_ang[i], d.end_ang[i]) * deg_rad;
        } else if (d.fig[i] == t_ellarc) {
            length = std::fmax(d.sotai_a[i], d.sotai_b[i]) * sweep_of(d.sta_ang[i], d.end_ang[i]) * deg_rad;
        } else {
            continue;
        }
        short_ones += length > 0 && length < meet_tol;
    }
    if (short_ones == 0) return "";
    return strf("the drawing has %s shorter than %g, the distance within which ends are joined: at this size "
                "the ends of pieces join where the drawing does not; draw it larger",
                counted(short_ones, "segment").c_str(), meet_tol);
}

}  // namespace outline
