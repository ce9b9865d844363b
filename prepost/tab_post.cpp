// Tab 6: the structural results as contour bands, on the mesh or its deformed shape.
#include <cstdio>

#include "prepost/launcher.h"
#include "prepost/result_file.h"
#include "prepost/tabs.h"
#include "prepost/texts.h"

namespace prepost {
using namespace kit;

namespace {

// After a RUN whose solver failed, the result files on disk and the field in
// memory are of an earlier solve: a button that would show one draws none
// and says why.
void refuse_after_failed_run(State& k)
{
    k.results_shown = false;
    k.result_source = true;  // the legend then shows no levels
    report_failed_solver(k);
}

}  // namespace

void post_tab(State& k)
{
    // entry step: the pick modes last only until this click
    k.pick_fix_x = false;
    k.pick_fix_y = false;

    // rows 1, 2 and 6 to 10 show a result, the last one read on a button
    // that reads none; every one of them but row 1 leaves the deformed shape
    const int row = k.pushed_row;
    const bool shows = row == 1 || row == 2 || (row >= 6 && row <= 10);
    if (row == 2 || (row >= 6 && row <= 10)) k.deform_on = false;
    if (shows && k.failed_solver_type != 0) {
        refuse_after_failed_run(k);
        return;
    }
    if (shows) k.results_shown = true;

    const int code = pushed_code(k);
    if (code == button_code(4, 2)) toggle(k.show_bc);
    if (code == button_code(4, 3)) toggle(k.show_loads);
    for (const ResultButton& b : result_buttons) {
        if (b.code != code) continue;
        // the deformed shape switches only with displacements to draw it by
        if (show_result(k, Run{}, b.type, b.kind) && code == deform_button) {
            toggle(k.deform_on);
            std::printf("%s", k.deform_on ? text::deform_on : text::deform_off);
        }
    }
}

}  // namespace prepost
