// The steps of lindrove_tri02, from the boundary description to the mesh.
#include "delaunay/steps.h"

#include "delaunay/input.h"
#include "delaunay/model.h"
#include "delaunay/output.h"
#include "delaunay/stop.h"

namespace delaunay {
using namespace kit;

void lindrove_tri02(Tables& tables, const Run& run, FILE* answers)
{
    try {
        // 1. read and check the boundary description
        Scanner sc = open_outline(run.open);
        input(sc, tables.outline);

        // 2. mesh it to the node count answered
        model(tables.outline, tables.mesh, run.console, answers);

        // 3. write the mesh
        if (run.outputs == Outputs::written) data(tables.mesh);
    } catch (const Stop& s) {
        print_pair(s.pair(), run.console);
        throw;
    }
}

}  // namespace delaunay
