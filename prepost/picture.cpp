// The composition of one picture.
#include "prepost/picture.h"

#include <cmath>
#include <cstdio>

#include "prepost/contour.h"
#include "prepost/model_draw.h"
#include "prepost/panel_draw.h"
#include "prepost/primitives.h"
#include "prepost/texts.h"

namespace prepost {
using namespace kit;

namespace {

// Arm length of the tripod in the units of the projection box; in the unit box of a fresh state
// each arm spans a fifth of the box.
constexpr double axes_length = 0.2;

}  // namespace

// Worked case: with aw = 600 and ah = 400 the square gets side 400, x = model_left + 100 and y =
// 0, so it is centred across the free width and sits on the bottom edge.
Layout layout_for(int window_width, int window_height)
{
    const int aw = window_width - layout::model_left;
    const int ah = window_height - layout::top_strip;
    Layout l;
    // The tab strip starts at row ah, just above the free area, and the panel fills the rows from
    // panel_bottom up to it.
    l.tabs = {layout::panel_left, ah, layout::panel_width, layout::tab_strip_height};
    l.panel = {layout::panel_left, layout::panel_bottom, layout::panel_width, ah - layout::panel_bottom};
    const int side = ah < aw ? ah : aw;
    // When ah equals aw the else branch runs with a zero offset, which gives the same square as
    // the first branch.
    if (ah < aw)
        l.square = {layout::model_left + (aw - ah) / 2, 0, side, side};
    else
        l.square = {layout::model_left, (ah - aw) / 2, side, side};
    return l;
}

Box projection_box(const State& k)
{
    const Box b = {k.view_xmin, k.view_xmax, k.view_ymin, k.view_ymax, k.view_zmin, k.view_zmax};
    const float extent[3] = {b.xmax - b.xmin, b.ymax - b.ymin, b.zmax - b.zmin};
    // NaN fails both tests, so a view box with xmin equal to xmax, a negative extent or a NaN
    // bound gets the unit box.
    for (float e : extent)
        if (!std::isfinite(e) || !(e > 0)) return {0, 1, 0, 1, 0, 1};
    return b;
}

void compose_picture(State& k, Canvas& c)
{
    c.clear();
    const Box box = projection_box(k);
    // A single projection is set before any viewport, so the tabs, the panel and the square all
    // share the same box.
    c.projection(box);

    const Layout l = layout_for(k.window_width, k.window_height);
    if (l.tabs.shown()) {
        c.viewport(l.tabs.x, l.tabs.y, l.tabs.width, l.tabs.height);
        draw_tabs(c, k, box);
    }
    if (l.panel.shown()) {
        c.viewport(l.panel.x, l.panel.y, l.panel.width, l.panel.height);
        draw_panel(c, k, box);
    }
    // When the square has no pixels the panel's viewport stays current, which is why every square
    // drawing below is also guarded by shown().
    if (l.square.shown()) c.viewport(l.square.x, l.square.y, l.square.width, l.square.height);
    if (k.current_tab == 0) {
        if (l.square.shown()) draw_axes(c, axes_length);
    } else {
        // This is called even for a hidden square so that the console line and the reset of the
        // pushed button still happen.
        draw_model(k, c, l.square.shown());
    }
    c.flush();
}

void draw_model(State& k, Canvas& c, bool visible)
{
    std::printf(text::pushed_button, k.pushed_row, k.pushed_col);
    if (visible && k.model_loaded) {
        draw_mesh(c, k, k.element_mode, k.shrink_on ? 1 : 2);
        // the bands cover the mesh and lie under the markers, arrows and
        // numbers; while the view is dragged they are left out, which keeps
        // the drag quick on a large mesh
        if (k.results_shown && !k.pan_drag && !k.zoom_drag) {
            if (k.element_mode == 3)
                draw_contours_tri(c, k, k.node_scalar);
            else
                draw_contours_quad(c, k, k.node_scalar);
        }
        if (k.show_bc) draw_fix_markers(c, k);
        if (k.show_loads) draw_force_arrows(c, k);
        if (k.show_numbers) draw_node_numbers(c, k);
        // a pick mode or a force state shows what it changes, whatever the switches say
        if (k.pick_fix_x || k.pick_fix_y) draw_fix_markers(c, k);
        if (k.force_state_x != ForceState::off || k.force_state_y != ForceState::off) draw_force_arrows(c, k);
    }
    // The reset comes after the drawing, so each click's button is printed by only one picture.
    k.pushed_row = 0;
    k.pushed_col = 0;
}

}  // namespace prepost
