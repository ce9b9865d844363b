// The steps of lindrove_tri02, from the boundary description to the mesh.
#include "delaunay/program.h"

#include "delaunay/input.h"
#include "delaunay/model.h"
#include "delaunay/output.h"
#include "delaunay/stop.h"

namespace delaunay {
using namespace kit;

void lindrove_tri02(Outline& in, Mesh& m, FILE* answers, const Scanner* description)
{
    try {
        // 1. read and check the boundary description
        Scanner sc = description ? *description : open_outline();
        input(sc, in);

        // 2. mesh it to the node count answered
        model(in, m, answers);

        // 3. write the mesh
        if (!description) data(m);
    } catch (const Stop& s) {
        print_pair(s.pair());
        throw;
    }
}

}  // namespace delaunay
