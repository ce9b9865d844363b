// The routines of the tabs that act: tab 1 meshers from drawings, tab 4
// pre-processing, tab 5 meshing and solving, tab 6 results. Each reads the
// button of the click from pushed_row and pushed_col; row 0 is a click on the
// tab itself, which runs only the entry step. The files they read are
// korvanta's working directory's, their echo goes to its console and their
// refusals to standard error: a kit::Run as it comes.
#pragma once

#include "prepost/button.h"
#include "prepost/state.h"

namespace prepost {

void run_meshers(State& k);
void pre_tab(State& k);
void mesh_solve_tab(State& k);
void post_tab(State& k);

// The button of the click as its code.
inline int pushed_code(const State& k) { return button_code(k.pushed_row, k.pushed_col); }

inline void toggle(bool& flag) { flag = !flag; }

}  // namespace prepost
