// What the keys, the menu and the mouse do to korvanta's state.
#include "prepost/input.h"

#include <cstdio>

#include "prepost/panel.h"
#include "prepost/pick.h"
#include "prepost/view_drag.h"

namespace prepost {
using namespace kit;

Action key_action(unsigned char key)
{
    for (const KeyBinding& b : key_bindings)
        if (b.key == key) return b.action;
    return Action::none;
}

Action menu_action(int value) { return value == menu_save_bc ? Action::save : Action::none; }

void mouse_event(State& k, int button, int state, int x, int y, int modifiers)
{
    using namespace mouse_code;
    const bool ctrl = modifiers == active_ctrl;  // with Shift or Alt also held it pans
    const bool left_press = button == left_button && state == down;

    // a zoom lasts from a right press in the model area to the next other event;
    // x = 225 itself starts none, while a left press there pans or picks
    if (button == right_button && state == down) {
        if (x > layout::model_left) {
            k.drag_x = x;
            k.drag_y = y;
            k.zoom_drag = true;
        }
    } else {
        k.zoom_drag = false;
    }

    std::printf(text::mouse_state, x, y, button, state);

    if (!left_press) k.pan_drag = false;
    if (left_press && x < layout::model_left) {
        panel_click(k, x, y);
    } else if (left_press) {
        const bool picking = k.pick_fix_x || k.pick_fix_y || k.force_state_x != ForceState::off ||
                             k.force_state_y != ForceState::off;
        if (ctrl && picking) {
            k.pan_drag = false;
            pick_node(k, x, y);
        } else {
            k.drag_x = x;
            k.drag_y = y;
            k.pan_drag = true;
        }
    }
}

bool motion_event(State& k, int x, int y)
{
    if (!k.pan_drag && !k.zoom_drag) return false;
    if (k.pan_drag) pan_step(k, x, y);
    if (k.zoom_drag) zoom_step(k, x, y);
    return true;
}

}  // namespace prepost
