// Picking a node in the model square.
#include "prepost/pick.h"

#include <cmath>
#include <cstdio>

#include "prepost/picture.h"
#include "prepost/tabs.h"
#include "prepost/texts.h"

namespace prepost {
using namespace kit;

bool model_point_at(const State& k, int x, int y, ModelPoint& p)
{
    // the square's viewport counts rows from the window's bottom, the pointer from its top
    const Viewport sq = layout_for(k.window_width, k.window_height).square;
    if (!sq.shown()) return false;
    const int top = k.window_height - (sq.y + sq.height);
    const float side = static_cast<float>(sq.width);
    p.x = k.view_xmin + static_cast<float>(x - sq.x) / side * (k.view_xmax - k.view_xmin);
    p.y = k.view_ymax - static_cast<float>(y - top) / side * (k.view_ymax - k.view_ymin);
    return true;
}

int nearest_node(const State& k, ModelPoint p)
{
    float best = k.view_xmax - k.view_xmin;
    int r = 0;
    for (int i = 0; i < k.node_count; ++i) {
        const float dx = k.node_x[i] - p.x, dy = k.node_y[i] - p.y;
        const float d = std::sqrt(dx * dx + dy * dy);
        if (d < best) {  // strictly: of equally near nodes the lower number stays
            best = d;
            r = i + 1;
        }
    }
    return r;
}

namespace {

// A fix flag of the model file: 0 becomes 1, anything else 0.
void toggle_fix(int& flag) { flag = flag == 0 ? 1 : 0; }

// What a force state writes over a node's force component.
void apply_force_state(ForceState state, float force, float& f)
{
    if (state == ForceState::zero)
        f = 0;
    else if (state == ForceState::plus || state == ForceState::minus)
        f = static_cast<float>(static_cast<int>(state)) * force;  // the state's number is the sign
}

}  // namespace

void pick_node(State& k, int x, int y)
{
    k.pan_drag = false;
    ModelPoint p;
    const int r = model_point_at(k, x, y, p) ? nearest_node(k, p) : 0;
    std::printf(text::pick_found, r);

    if (r > 0) {
        if (k.pick_fix_x) toggle_fix(k.fix_x[r - 1]);
        if (k.pick_fix_y) toggle_fix(k.fix_y[r - 1]);
    }
    // the force follows the zoom: 0.001 E t times the width of the view box,
    // in single precision like the tables it goes into
    const float w = k.view_xmax - k.view_xmin;
    const float force = k.young * 0.001f * w * k.thickness;
    std::printf(text::pick_force, force, r);
    if (r > 0) {
        apply_force_state(k.force_state_x, force, k.node_force[2 * r - 2]);
        apply_force_state(k.force_state_y, force, k.node_force[2 * r - 1]);
    }
}

ForceState next_force_state(ForceState s)
{
    switch (s) {
    case ForceState::off: return ForceState::plus;
    case ForceState::plus: return ForceState::minus;
    case ForceState::minus: return ForceState::zero;
    default: return ForceState::off;
    }
}

void pick_mode_button(State& k)
{
    // a fix mode shows the markers and ends the other mode and the force states
    auto fix_mode = [&](bool& mode, bool& other) {
        k.show_bc = true;
        other = false;
        k.show_loads = false;
        k.force_state_x = k.force_state_y = ForceState::off;
        toggle(mode);
    };
    // a force state shows the arrows and ends the other axis's state
    auto force_step = [&](ForceState& state, ForceState& other) {
        k.show_loads = true;
        other = ForceState::off;
        state = next_force_state(state);
        std::printf(text::force_states, static_cast<int>(k.force_state_x), static_cast<int>(k.force_state_y));
    };
    switch (pushed_code(k)) {
    case fix_x_button: fix_mode(k.pick_fix_x, k.pick_fix_y); break;
    case fix_y_button: fix_mode(k.pick_fix_y, k.pick_fix_x); break;
    case force_x_button: force_step(k.force_state_x, k.force_state_y); break;
    case force_y_button: force_step(k.force_state_y, k.force_state_x); break;
    default: break;
    }
}

}  // namespace prepost
