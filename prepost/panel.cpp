// The panel's hit test and dispatch.
#include "prepost/panel.h"

#include <cassert>
#include <cstdio>

#include "prepost/tabs.h"
#include "prepost/texts.h"

namespace prepost {
using namespace kit;

void row_edges(int window_height, int edge[panel_rows])
{
    // Each edge is truncated separately from the float multiple. For example, with window_height
    // 650, s is 50, so edge[0] is 100 and edge[11] is 650.
    const float s = static_cast<float>(window_height - layout::top_strip) / panel_rows;
    for (int r = 1; r <= panel_rows; ++r) edge[r - 1] = layout::top_strip + static_cast<int>(s * r);
}

PanelHit panel_hit(int x, int y, int window_height)
{
    int column = 0;
    // Counting down leaves column at the smallest c whose end lies beyond x. An x past the third
    // column's end hits nothing.
    for (int c = 3; c >= 1; --c)
        if (x < layout::column_end[c - 1]) column = c;
    if (column == 0) return {0, 0};

    PanelHit hit{0, 0};
    if (y < layout::upper_tab_end)
        hit.tab = column + 3;  // the upper row holds tabs 4, 5, 6
    else if (y < layout::top_strip)
        hit.tab = column;
    // A click on the top_strip row itself, or anywhere above it, selects at most a tab and never a
    // button.
    if (y <= layout::top_strip) return hit;

    int edge[panel_rows];
    row_edges(window_height, edge);
    // A y at or below the last edge matches no row, so code stays 0.
    for (int r = 1; r <= panel_rows; ++r)
        if (y < edge[r - 1]) {
            hit.code = button_code(r, column);
            break;
        }
    return hit;
}

void panel_click(State& k, int x, int y)
{
    const PanelHit hit = panel_hit(x, y, k.window_height);
    // Tab 0 keeps the current tab, so a button click acts on the tab chosen earlier.
    if (hit.tab != 0) k.current_tab = hit.tab;
    std::printf(text::click_button, hit.code, k.current_tab);
    dispatch_button(k, k.current_tab, hit.code);
}

void dispatch_button(State& k, int tab, int code)
{
    assert(tab >= 0 && tab <= tab_count);
    k.pushed_row = button_row(code);
    k.pushed_col = button_column(code);

    // An already selected tab, or tab 0, leaves the tab colours as they are. Otherwise exactly one
    // tab is marked.
    if (tab >= 1 && !k.tab_state[tab - 1]) {
        for (int t = 1; t <= tab_count; ++t) k.tab_state[t - 1] = false;
        k.tab_state[tab - 1] = true;
    }

    if (code != 0) {
        assert(k.pushed_row >= 1 && k.pushed_row <= panel_rows);
        assert(k.pushed_col >= 1 && k.pushed_col <= panel_cols);
        ButtonState& chosen = k.button_state[k.pushed_row - 1][k.pushed_col - 1];
        // Only a grey button turns blue, taking the blue from whichever button had it. A white or
        // already blue button keeps every colour unchanged.
        if (chosen == button_grey) {
            for (auto& row : k.button_state)
                for (ButtonState& b : row)
                    if (b == button_blue) b = button_grey;
            chosen = button_blue;
        }
    }

    switch (tab) {
    case 1: run_meshers(k); break;
    case 4:
        std::printf(text::go_to_tab4, k.pushed_row, k.pushed_col);
        pre_tab(k);
        break;
    case 5: mesh_solve_tab(k); break;
    case 6: post_tab(k); break;
    default: break;  // tabs 2 and 3 only show, and before any tab nothing acts
    }
}

}  // namespace prepost
