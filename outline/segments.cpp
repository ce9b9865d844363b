// Leaves out the segments that would only confuse a trace: a segment of no length has no
// direction to leave a junction by, and a second copy of a segment is a branch that
// runs back to where the first one led, so it would either stop the trace or be left
// over as an open figure.
#include "outline/segments.h"

#include "kit/failure.h"
#include "outline/trace.h"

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

}  // namespace

void leave_out_idle_segments(Drawing& d)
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
    if (no_length) warn(d, counted(no_length, "segment") + " of no length left out");
    if (twice) warn(d, counted(twice, "segment") + " drawn twice left out");
}

}  // namespace outline
