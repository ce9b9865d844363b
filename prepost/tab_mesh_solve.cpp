// Tab 5: the structured mesher and the structural solvers.
#include <cstdio>

#include "kit/failure.h"
#include "prepost/launcher.h"
#include "prepost/model_file.h"
#include "prepost/pick.h"
#include "prepost/tabs.h"

namespace prepost {
using namespace kit;

namespace {

// Rows 1, columns 2 and 3: pelmiro_const with 5 or 10 divisions per block
// side, in the element kind chosen, then its nalvik.txt read at once. The
// view is not refitted and a model not yet shown through tab 4 stays hidden.
// A mesher that failed has written no mesh: a nalvik.txt lying there belongs
// to an earlier model, and the blocks in memory would be drawn as elements of
// the new kind. So nothing is read, and the kind and the picture stay.
void run_block_mesher(State& k, Command tri, Command quad)
{
    const int status = run_command(k.element_type == 3 ? tri : quad, true);
    if (status != 0) {
        std::printf(text::mesher_failed, status);
        report_failure(text::program, Failure(Status::input, "", strf(text::mesher_failed_why, status)));
        return;
    }
    k.element_mode = k.element_type;
    read_model(k, Run{}, k.element_mode);
}

// Row 3, column 2: the structural solver of the element kind. One that
// failed has written no results of this model: the files on disk are of an
// earlier solve, so tab 6 reads none of them until a RUN succeeds. Results
// that were there before any RUN stay open to tab 6.
void run_solver(State& k)
{
    const int status = run_command(solver_command(k.element_type), true);
    k.failed_solver_type = status == 0 ? 0 : k.element_type;
    k.failed_solver_status = status;
    if (status != 0) report_failed_solver(k);
}

}  // namespace

void mesh_solve_tab(State& k)
{
    // entry step: contours and pick modes off; a mesh in memory sets the element kind
    k.results_shown = false;
    k.pick_fix_x = false;
    k.pick_fix_y = false;
    if (k.element_mode == 3 || k.element_mode == 4) k.element_type = k.element_mode;

    switch (pushed_code(k)) {
    case button_code(1, 1): k.element_type = k.element_type == 3 ? 4 : 3; break;
    case button_code(1, 2): run_block_mesher(k, Command::mesh5_tri, Command::mesh5_quad); break;
    case button_code(1, 3): run_block_mesher(k, Command::mesh10_tri, Command::mesh10_quad); break;
    // the results shown stay until a tab 6 button reads the new ones; the
    // click's redisplay shows the window again after the solver
    case button_code(3, 2): run_solver(k); break;
    case button_code(5, 2): toggle(k.shrink_on); break;
    case button_code(5, 3): toggle(k.show_numbers); break;
    case button_code(7, 2): toggle(k.show_bc); break;
    case button_code(7, 3): toggle(k.show_loads); break;  // the force states are kept
    case fix_x_button: case fix_y_button: case force_x_button: case force_y_button: pick_mode_button(k); break;
    case button_code(11, 2): edit_model(k); break;
    default: break;
    }
}

}  // namespace prepost
