// Chooses the outer figure and turns every figure's outline into a ring of boundary points.
// Its echo is the system's to the byte, mainas and the '=' missing after temp_y included.
#include "outline/points.h"

#include <cmath>
#include <string>
#include <utility>

#include "kit/failure.h"
#include "kit/files.h"
#include "outline/geometry.h"
#include "outline/texts.h"
#include "outline/warnings.h"

namespace outline {
using namespace kit;

namespace {

// Stores (x, y) as boundary point d.k of figure f.
void store(Drawing& d, int f, double x, double y)
{
    if (d.k > max_points)
        fail(Status::input, drawing_file, strf("figure %d needs more than %d boundary points", f, max_points));
    d.f_out_x[f][d.k] = x;
    d.f_out_y[f][d.k] = y;
}

// Walks stop in the band of their end, and a nearly upright or level line takes its
// midpoint's x or y from its start; bands are 1/1000 of a coordinate's own size, so far
// from the origin they swallow a whole curve or a short slanted line, and the ring cuts
// across the part. What may pass: the tolerance at which ends meet, and besides a tenth
// of a curve's radius (eight times the chords' own) or an eighth of a line's length.
void note_departure(Drawing& d, int f, double off, double allowed, int type, double a, double b, double c = 0,
                    double e = 0)
{
    Drawing::Departure here{off / std::fmax(meet_tol, allowed), off, type, {a, b, c, e}};
    if (here.share > d.f_worst[f].share) d.f_worst[f] = here;
    if (here.off > d.f_furthest[f].off) d.f_furthest[f] = here;
}

// A walk ended `gap` degrees before the end of a curve of radius r, where a step
// between two boundary points is `step` degrees: the ring cuts across what is left.
void note_short_walk(Drawing& d, int f, double gap, double step, double r, int type, double cx, double cy)
{
    auto sagitta = [r](double a) { return r * (1 - std::cos(a / 2 * deg_rad)); };
    if (gap > step) note_departure(d, f, sagitta(gap) - sagitta(step), r / 10, type, cx, cy);
}

// A line adds its start and its midpoint; a nearly vertical line takes the midpoint's x
// from its start, a nearly horizontal one the midpoint's y.
void line_points(Drawing& d, const Run& run, int f, int e)
{
    double x0 = d.f_outline_x[f][e][0], y0 = d.f_outline_y[f][e][0];
    double x1 = d.f_outline_x[f][e][1], y1 = d.f_outline_y[f][e][1];
    store(d, f, x0, y0);
    if (f == 3 || f == 4) std::fprintf(run.console, "%f %f\n", x0, y0);
    double dx = x1 - x0, dy = y1 - y0;
    double slope = dx != 0 ? dy / dx : (dy > 0 ? HUGE_VAL : -HUGE_VAL);
    std::fprintf(run.console, "%f %f %f %f\n", dx, dy, slope, y0);
    ++d.k;
    auto off_line = [&](double x, double y) {
        double length = std::sqrt(dx * dx + dy * dy);
        double off = std::fabs((x - x0) * dy - (y - y0) * dx) / length;
        note_departure(d, f, off, length / 8, t_line, x0, y0, x1, y1);
    };
    if (in_band(x0, x1) && y0 != y1) {
        off_line(x0, (y1 + y0) / 2);
        store(d, f, x0, (y1 + y0) / 2);
    } else if (in_band(y0, y1) && x0 != x1) {
        off_line((x1 + x0) / 2, y0);
        store(d, f, (x1 + x0) / 2, y0);
    } else {
        double x = (x1 + x0) / 2;
        store(d, f, x, (x - x0) * slope + y0);
    }
    ++d.k;
}

// The sweep is cut into whole 18-degree steps, two at least.
void step_count(Drawing& d, double sweep)
{
    d.cut_non = 0;
    for (double rest = sweep; rest >= 18; rest = rest - 18) ++d.cut_non;
    if (d.cut_non < 2) d.cut_non = 2;
    d.cut_ran = sweep / d.cut_non;
}

// A circular or elliptical arc adds its start and a point each time the walk has gone
// one step angle further, until it meets the band of its end.
void arc_points(Drawing& d, const Run& run, int f, int e, bool ellipse)
{
    store(d, f, d.f_outline_x[f][e][0], d.f_outline_y[f][e][0]);
    double x1 = d.f_outline_x[f][e][1], y1 = d.f_outline_y[f][e][1];
    double sta = d.f_outsta_ang[f][e], end = d.f_outend_ang[f][e];
    double cx = d.f_outcen_x[f][e], cy = d.f_outcen_y[f][e], r = d.f_outrad[f][e];
    const EllipseAxes axes = element_axes(d, f, e);
    auto at = [&](double t) {
        if (ellipse)
            ellipse_point(axes, t, d.temp_x, d.temp_y);
        else
            arc_point(cx, cy, r, t, d.temp_x, d.temp_y);
    };

    bool forward = d.f_out_ang[f][e] == 1 && sta != end;
    double sweep = sweep_of(sta, end);
    d.cut_ang = sweep;
    d.sum_ang = forward ? sta : end;
    std::fprintf(run.console, ellipse && !forward ? "mainas ell cut_ang=%f" : "cut_ang=%f", d.cut_ang);
    step_count(d, sweep);
    std::fprintf(run.console, !ellipse && !forward ? "mainas cut_non=%d cut_ran=%f" : "cut_non=%d cut_ran=%f",
                 d.cut_non, d.cut_ran);

    d.cut_ang = 0;
    double walked = 0;
    at(d.sum_ang);
    for (;;) {
        if (in_band(d.temp_x, d.temp_y, x1, y1)) break;
        if (walked >= sweep - arc_walk_margin) break;
        if (d.cut_ang > d.cut_ran) {
            ++d.k;
            store(d, f, d.temp_x, d.temp_y);
            d.cut_ang = d.cut_ang - d.cut_ran;
        }
        double before = d.sum_ang;
        d.cut_ang = d.cut_ang + 0.1;
        if (forward) {
            d.sum_ang = d.sum_ang + 0.1;
            if (ellipse && before >= 270 && before < 360 && d.sum_ang >= 360) d.sum_ang = d.sum_ang - 360;
        } else {
            d.sum_ang = d.sum_ang - 0.1;
            if (ellipse && before > 0 && before <= 90 && d.sum_ang <= 0) {
                d.sum_ang = d.sum_ang + 360;
                d.cut_ang = d.cut_ang + 0.1;
            }
        }
        walked = walked + 0.1;
        at(d.sum_ang);
    }
    // the last point stored lies cut_ang behind the walk
    double reach = ellipse ? std::fmax(d.f_outsotai_a[f][e], d.f_outsotai_b[f][e]) : r;
    note_short_walk(d, f, sweep - walked + d.cut_ang, d.cut_ran + 0.1, reach, ellipse ? t_ellarc : t_arc, cx, cy);
    ++d.k;
}

// Twenty points counter-clockwise from the leftmost point, 18 degrees apart.
void circle_points(Drawing& d, const Run& run, int f, int e)
{
    double cx = d.f_outcen_x[f][e], cy = d.f_outcen_y[f][e], r = d.f_outrad[f][e];
    int first = d.k;
    store(d, f, d.f_min_x[f], d.f_min_y[f] + r);
    double x1 = d.f_out_x[f][first], y1 = d.f_out_y[f][first];
    d.sum_ang = 180;
    d.cut_ang = 0;
    d.temp_s = 0;
    arc_point(cx, cy, r, d.sum_ang, d.temp_x, d.temp_y);
    for (;;) {
        // the half circumference keeps the walk from stopping at its start
        if (in_band(d.temp_x, d.temp_y, x1, y1) && d.temp_s > (r + r) * pi / 2) break;
        if (d.sum_ang >= circle_walk_end) break;
        if (d.cut_ang >= 18) {
            ++d.k;
            store(d, f, d.temp_x, d.temp_y);
            d.temp_s = std::fabs((r + r) * pi * ((d.sum_ang - 180) / 360));
            std::fprintf(run.console, "%f %f\n", d.temp_x, d.temp_y);
            d.cut_ang = d.cut_ang - 18;
        }
        d.sum_ang = d.sum_ang + 0.1;
        d.cut_ang = d.cut_ang + 0.1;
        arc_point(cx, cy, r, d.sum_ang, d.temp_x, d.temp_y);
    }
    note_short_walk(d, f, 540 - d.sum_ang + d.cut_ang, 18.1, r, t_circle, cx, cy);
    ++d.k;
}

// Twenty points at parameter angles 180, 198, ..., counter-clockwise in the ellipse's axes.
void ellipse_points(Drawing& d, const Run& run, int f, int e)
{
    const EllipseAxes axes = element_axes(d, f, e);
    double vx = axes.a * std::cos(pi), vy = axes.b * std::sin(pi);
    std::fprintf(run.console, "v_temp_x=%f v_temp_y%f\n", vx, vy);
    double x, y;
    ellipse_at_radians(axes, pi, x, y);
    store(d, f, x, y);
    d.temp_i = d.k;
    std::fprintf(run.console, "out%d=%f %f\n", d.k, x, y);
    double x1 = x, y1 = y;
    d.sum_ang = 180;
    d.cut_ang = 0;
    ellipse_point(axes, d.sum_ang, d.temp_x, d.temp_y);
    std::fprintf(run.console, "temp_x=%f temp_y%f\n", d.temp_x, d.temp_y);
    for (;;) {
        if (in_band(d.temp_x, d.temp_y, x1, y1) && d.k >= d.temp_i + 2) break;
        if (d.sum_ang >= ellipse_walk_end) break;
        double dx = d.temp_x - d.f_out_x[f][d.k], dy = d.temp_y - d.f_out_y[f][d.k];
        double dist = std::sqrt(dx * dx + dy * dy);
        if (d.cut_ang >= 18) {
            ++d.k;
            store(d, f, d.temp_x, d.temp_y);
            d.cut_ang = d.cut_ang - 18;
            std::fprintf(run.console, "%f %f %f\n", dist, d.temp_x, d.temp_y);
        }
        d.sum_ang = d.sum_ang + 0.01;
        d.cut_ang = d.cut_ang + 0.01;
        ellipse_point(axes, d.sum_ang, d.temp_x, d.temp_y);
    }
    note_short_walk(d, f, 540 - d.sum_ang + d.cut_ang, 18.01, std::fmax(axes.a, axes.b), t_ellipse, axes.cx,
                    axes.cy);
    ++d.k;
}

// Twice the signed area of the ring of n points x[1..n], y[1..n]: positive counter-clockwise.
double ring_area2(const double* x, const double* y, int n)
{
    double s = 0;
    for (int i = 1; i <= n; ++i) {
        int j = i == n ? 1 : i + 1;
        s = s + (x[i] * y[j] - x[j] * y[i]);
    }
    return s;
}

// lindrove_tri02 needs every ring counter-clockwise; the turning rule gives that at a
// convex start, not at every start.
void make_counter_clockwise(Drawing& d, const Run& run, int f)
{
    int n = d.f_k[f] - 1;
    if (ring_area2(d.f_out_x[f], d.f_out_y[f], n) >= 0) return;
    for (int i = 2, j = n; i < j; ++i, --j) {
        std::swap(d.f_out_x[f][i], d.f_out_x[f][j]);
        std::swap(d.f_out_y[f][i], d.f_out_y[f][j]);
    }
    warn(run, strf("figure %d runs clockwise: its boundary points are reversed behind point 1", f));
}

std::string departure(int f, const Drawing::Departure& o, const char* reach)
{
    static constexpr const char* curves[] = {"", "line", "arc", "circle", "elliptical arc", "ellipse"};
    static_assert(sizeof curves / sizeof curves[0] == t_ellipse + 1, "one name per entity type");
    const double* at = o.at;
    std::string where = o.type == t_line ? strf("the line from (%f, %f) to (%f, %f)", at[0], at[1], at[2], at[3])
                                         : strf("the %s about (%f, %f)", curves[o.type], at[0], at[1]);
    return strf("figure %d lies %s from the origin for its size: its boundary points leave %s by %f (points are "
                "matched within 1/1000 of their coordinates; draw the part nearer the origin)",
                f, reach, where.c_str(), o.off);
}

}  // namespace

void zukei_range(Drawing& d, const Run& run)
{
    std::fprintf(run.console, "\n%d\n", d.f_non);
    d.f_range[1] = d.f_max_x[1] - d.f_min_x[1];
    d.f_ranmax_non = 1;
    d.f_ranmax_x = d.f_range[1];
    std::fprintf(run.console, "f_range[1]=%f\n", d.f_range[1]);
    for (int f = 2; f <= d.f_non; ++f) {
        d.f_range[f] = d.f_max_x[f] - d.f_min_x[f];
        std::fprintf(run.console, "f_range[%d]=%f\n", f, d.f_range[f]);
        // an open figure (a centre line, a construction line) bounds nothing: it is never
        // outer while a closed one is there
        bool open_so_far = !d.f_closed[d.f_ranmax_non] && d.f_closed[f];
        bool wider = d.f_range[f] > d.f_ranmax_x && (d.f_closed[f] || !d.f_closed[d.f_ranmax_non]);
        if (open_so_far || wider) {
            d.f_ranmax_non = f;
            d.f_ranmax_x = d.f_range[f];
        }
    }
    std::fprintf(run.console, "f_ranmax_non=%d %f\n", d.f_ranmax_non, d.f_ranmax_x);
}

void inzukei_outpoint(Drawing& d, const Run& run)
{
    std::fputs(division_question, run.console);
    std::fprintf(run.console, "ok %d %d\n", d.kazu, d.m);
    for (int f = 1; f <= d.f_non; ++f) {
        d.k = 1;
        for (int e = 1; e < d.f_m[f]; ++e) {
            std::fprintf(run.console, "f_non=%d f_m[%d]=%d\n", d.f_non, f, d.f_m[f]);
            d.temp_x = d.temp_y = d.temp_s = 0;
            d.cut_non = 0;
            int type = d.f_outfig[f][e];
            bool point_like = d.f_outline_x[f][e][0] == d.f_outline_x[f][e][1] &&
                              d.f_outline_y[f][e][0] == d.f_outline_y[f][e][1];
            if (type == t_circle) {
                circle_points(d, run, f, e);
            } else if (type == t_ellipse) {
                ellipse_points(d, run, f, e);
            } else if (point_like) {
                continue;  // an entity whose ends coincide adds nothing
            } else if (type == t_line) {
                line_points(d, run, f, e);
            } else if (type == t_arc || type == t_ellarc) {
                arc_points(d, run, f, e, type == t_ellarc);
            }
        }
        d.f_k[f] = d.k;
        if (d.f_closed[f]) make_counter_clockwise(d, run, f);
    }
}

void check_departures(const Drawing& d, const Run& run)
{
    for (int f = 1; f <= d.f_non; ++f) {
        if (!d.f_kept[f]) continue;
        if (d.f_worst[f].share > 1) fail(Status::model, drawing_file, departure(f, d.f_worst[f], "too far"));
    }
    // within what may pass, still more than the tolerance at which ends meet
    for (int f = 1; f <= d.f_non; ++f)
        if (d.f_kept[f] && d.f_furthest[f].off > meet_tol) warn(run, departure(f, d.f_furthest[f], "far"));
}

}  // namespace outline
