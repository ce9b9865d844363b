// Tab 1: the meshers that work from a drawing.
#include "prepost/launcher.h"
#include "prepost/tabs.h"

namespace prepost {
using namespace kit;

// Each button runs its meshers one after the other, each waiting for the one
// before; the outline mesher and the second triangle mesher leave their
// meshes in nalvik.txt for tab 4 to read. Nothing is echoed.
void run_meshers(State& k)
{
    switch (pushed_code(k)) {
    case button_code(1, 2):
        run_command(Command::delaunay_outline, false);
        run_command(Command::delaunay_mesh, false);
        break;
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
