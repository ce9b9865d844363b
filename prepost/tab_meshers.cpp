// Tab 1: the meshers that work from a drawing.
#include <cstdio>

#include "kit/failure.h"
#include "prepost/launcher.h"
#include "prepost/tabs.h"

namespace prepost {
using namespace kit;

namespace {

// The drawing road: lindrove_tri01 turns model2d.dxf into INPUT01.TXT and
// lindrove_tri02 meshes that into nalvik.txt. A program that failed has made
// nothing for the next one: lindrove_tri02 would mesh an older INPUT01.TXT
// (or refuse a missing one), and tab 4 would read an older mesh as this
// drawing's. So the road stops there.
void run_drawing_road()
{
    const Command road[] = {Command::delaunay_outline, Command::delaunay_mesh};
    const int n = sizeof road / sizeof road[0];
    for (int i = 0; i < n; ++i) {
        const int status = run_command(road[i], false);
        if (status == 0) continue;
        const std::string program = program_name(road[i]);
        const std::string why = i + 1 < n ? strf(text::road_stopped_why, program.c_str(), status,
                                                 program_name(road[i + 1]).c_str())
                                          : strf(text::road_last_failed_why, program.c_str(), status);
        std::printf(text::road_failed, status);
        report_failure(text::program, Failure(Status::input, "", why));
        return;
    }
}

}  // namespace

// Each button runs its meshers one after the other, each waiting for the one
// before; the outline mesher and the second triangle mesher leave their
// meshes in nalvik.txt for tab 4 to read. Nothing is echoed. The suite's own
// drawing road stops at a failure; the other meshers are outside programs,
// whose statuses say nothing korvanta knows, so every one of them runs.
void run_meshers(State& k)
{
    switch (pushed_code(k)) {
    case button_code(1, 2): run_drawing_road(); break;
    case button_code(1, 3):
        run_command(Command::tessan_outline, false);
        run_command(Command::tessan_mesh, false);
        break;
    case button_code(2, 2):
        run_command(Command::quad_mesh1, false);
        run_command(Command::quad_mesh2, false);
        run_command(Command::quad_mesh3, false);
        run_command(Command::quad_mesh4, false);
        break;
    default: break;
    }
}

}  // namespace prepost
