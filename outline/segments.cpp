// Leaves out the segments that would only confuse a trace: a segment of no length has no
// direction to leave a junction by, and a second copy of a segment is a branch that
// runs back to where the first one led, so it would either stop the trace or be left
// over as an open figure.
#include "outline/segments.h"

#include <cmath>

#include "kit/failure.h"
#include "kit/files.h"
#include "outline/geometry.h"
#include "outline/trace.h"
#include "outline/warnings.h"

namespace outline {
using namespace kit;

namespace {

bool same_end(const Drawing& d, int i, int a, int j, int b)
{
    return d.line_x[i][a] == d.line_x[j][b] && d.line_y[i][a] == d.line_y[j][b];
}

// Entities i and j, both takeable, are one segment drawn twice. A line may be drawn
// either way round; arcs always run counter-clockwise, so the same arc has the same
// start and end.
bool drawn_twice(const Drawing& d, int i, int j)
{
    if (d.fig[i] != d.fig[j]) return false;
    bool ends = same_end(d, i, 0, j, 0) && same_end(d, i, 1, j, 1);
    if (d.fig[i] == t_line) return ends || (same_end(d, i, 0, j, 1) && same_end(d, i, 1, j, 0));
    if (!ends || d.cen_x[i] != d.cen_x[j] || d.cen_y[i] != d.cen_y[j]) return false;
    if (d.fig[i] == t_arc) return d.rad[i] == d.rad[j];
    return d.sotai_a[i] == d.sotai_a[j] && d.sotai_b[i] == d.sotai_b[j] && d.el_b1_1[i] == d.el_b1_1[j] &&
           d.el_b1_2[i] == d.el_b1_2[j];
}

bool meet(const Drawing& d, int i, int a, int j, int b)
{
    return ends_meet(d.line_x[i][a], d.line_y[i][a], d.line_x[j][b], d.line_y[j][b]);
}

// Do entities i and j share both their ends, and no other entity that a trace can take
// end at either? Then they make a figure of two elements by themselves.
bool pair_alone(const Drawing& d, int i, int j)
{
    bool straight = meet(d, i, 0, j, 0) && meet(d, i, 1, j, 1);
    bool crossed = meet(d, i, 0, j, 1) && meet(d, i, 1, j, 0);
    if (!straight && !crossed) return false;
    for (int k = 1; k < d.fac; ++k) {
        if (k == i || k == j || !takeable(d, k)) continue;
        for (int a = 0; a < 2; ++a)
            for (int b = 0; b < 2; ++b)
                if (meet(d, k, a, i, b)) return false;
    }
    return true;
}

// Entity e in two at the middle of its curve: e keeps its first half, a new entity of the
// same record takes the second. The halves meet at exactly the same point, and the outer
// ends stay as they were.
void split(Drawing& d, int e)
{
    if (d.fac > max_entities)
        fail(Status::input, drawing_file, strf("more than %d entities: the entity table is full", max_entities));
    int h = d.fac++;
    d.fig[h] = d.fig[e];
    d.dxf_non[h] = d.dxf_non[e];
    d.cen_x[h] = d.cen_x[e];
    d.cen_y[h] = d.cen_y[e];
    d.rad[h] = d.rad[e];
    d.lon_x[h] = d.lon_x[e];
    d.lon_y[h] = d.lon_y[e];
    d.sho_r[h] = d.sho_r[e];
    d.sotai_a[h] = d.sotai_a[e];
    d.sotai_b[h] = d.sotai_b[e];
    d.el_b1_1[h] = d.el_b1_1[e];
    d.el_b1_2[h] = d.el_b1_2[e];
    d.el_b2_1[h] = d.el_b2_1[e];
    d.el_b2_2[h] = d.el_b2_2[e];
    double mx, my;
    if (d.fig[e] == t_line) {
        mx = (d.line_x[e][0] + d.line_x[e][1]) / 2;
        my = (d.line_y[e][0] + d.line_y[e][1]) / 2;
    } else {
        // the walks step through the angles from 0 up: each half keeps its angles in [0, 360)
        double sta = std::fmod(d.sta_ang[e], 360), end = std::fmod(d.end_ang[e], 360);
        double mid = std::fmod(sta + sweep_of(sta, end) / 2, 360);
        if (d.fig[e] == t_arc) {
            arc_point(d.cen_x[e], d.cen_y[e], d.rad[e], mid, mx, my);
        } else {
            ellipse_point(entity_axes(d, e), mid, mx, my);
        }
        d.sta_ang[e] = sta;
        d.end_ang[e] = mid;
        d.sta_ang[h] = mid;
        d.end_ang[h] = end;
    }
    d.line_x[h][0] = mx;
    d.line_y[h][0] = my;
    d.line_x[h][1] = d.line_x[e][1];
    d.line_y[h][1] = d.line_y[e][1];
    d.line_x[e][1] = mx;
    d.line_y[e][1] = my;
}

}  // namespace

void close_two_piece_figures(Drawing& d)
{
    const int entities = d.fac;
    for (int i = 1; i < entities; ++i) {
        if (!takeable(d, i)) continue;
        for (int j = i + 1; j < entities; ++j) {
            if (!takeable(d, j) || !pair_alone(d, i, j)) continue;
            // a curve is halved rather than a line, which keeps its two boundary points;
            // of two curves the later, as a closed polyline of two pieces has its second halved
            if (d.fig[j] != t_line)
                split(d, j);
            else if (d.fig[i] != t_line)
                split(d, i);
            break;  // two lines that share both ends are no figure worth a guess
        }
    }
}

void leave_out_idle_segments(Drawing& d, const Run& run)
{
    int no_length = 0, twice = 0;
    for (int i = 1; i < d.fac; ++i) {
        if (d.fig[i] == t_line && same_end(d, i, 0, i, 1)) {
            ++no_length;  // never takeable: counted only
            continue;
        }
        if (!takeable(d, i)) continue;
        // the last copy stays: of equal branches a trace takes the later one
        for (int j = i + 1; j < d.fac; ++j) {
            if (takeable(d, j) && drawn_twice(d, i, j)) {
                d.left_out[i] = true;
                ++twice;
                break;
            }
        }
    }
    if (no_length) warn(run, counted(no_length, "segment") + " of no length left out");
    if (twice) warn(run, counted(twice, "segment") + " drawn twice left out");
}

}  // namespace outline
