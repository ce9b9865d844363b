// Tab 4: pre-processing of the model in memory.
#include "prepost/launcher.h"
#include "prepost/model_file.h"
#include "prepost/pick.h"
#include "prepost/tabs.h"
#include "prepost/view_fit.h"

namespace prepost {
using namespace kit;

namespace {

// Row 3, column 1: the next model file kind, data2d.txt (8), then nalvik.txt
// with triangles (3), then with quadrilaterals (4). The nodes in memory belong
// to the old kind, so they collapse to one point until the next read, and
// the model may not be saved before it.
void cycle_element_mode(State& k)
{
    k.element_mode = k.element_mode == 8 ? 3 : k.element_mode == 3 ? 4 : 8;
    for (int i = 0; i < k.node_count; ++i) k.node_x[i] = k.node_y[i] = 0;
    k.read_element_mode = 0;
}

}  // namespace

void pre_tab(State& k)
{
    // entry step: contours off, and the pick modes last only until this click
    k.results_shown = false;
    k.pick_fix_x = false;
    k.pick_fix_y = false;

    switch (pushed_code(k)) {
    case button_code(3, 1): cycle_element_mode(k); break;
    case button_code(3, 2): read_and_show_model(k, Run{}); break;
    case button_code(3, 3): edit_model(k); break;
    case button_code(5, 2): toggle(k.shrink_on); break;
    case button_code(5, 3): toggle(k.show_numbers); break;
    case button_code(7, 2):
        k.pick_fix_x = false;
        k.pick_fix_y = false;
        toggle(k.show_bc);
        break;
    case button_code(7, 3):
        k.force_state_x = ForceState::off;
        k.force_state_y = ForceState::off;
        toggle(k.show_loads);
        break;
    case fix_x_button: case fix_y_button: case force_x_button: case force_y_button: pick_mode_button(k); break;
    default: break;
    }
}

}  // namespace prepost
