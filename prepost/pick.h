// Picking a node in the model square with Ctrl and the left button, and the
// pick modes and force states that say what a pick changes.
#pragma once

#include "prepost/button.h"
#include "prepost/state.h"

namespace prepost {

struct ModelPoint {
    float x, y;
};

// The model point under window pixel (x, y), origin top left, through the
// model square as the picture lays it out for the current window: its top
// left corner is (view_xmin, view_ymax) and its side spans the view box.
// False when the window has no square to pick in.
bool model_point_at(const State& k, int x, int y, ModelPoint& p);

// The node nearest to p, 1-based: the first of equally near ones, and 0 when
// none is nearer than the width of the view box.
int nearest_node(const State& k, ModelPoint p);

// The pick at window pixel (x, y): the node found is printed, its x or y
// fixing toggled in a fix mode, and its force set by the force states to
// plus or minus 0.001 E t times the view width, or to zero. A pick that finds
// no node prints the same two lines with node 0 and changes nothing.
void pick_node(State& k, int x, int y);

// The buttons of rows 9 and 10 of tabs 4 and 5: the x-fix and y-fix pick
// modes, which show the markers, and the next x-force and y-force states
// (off, plus, minus, zero, off ...), which show the arrows.
constexpr int fix_x_button = button_code(9, 2), fix_y_button = button_code(9, 3);
constexpr int force_x_button = button_code(10, 2), force_y_button = button_code(10, 3);

// What the pick button of the click (pushed_row, pushed_col) does.
void pick_mode_button(State& k);

// The force state after s: off, plus, minus, zero, then off again.
ForceState next_force_state(ForceState s);

}  // namespace prepost
