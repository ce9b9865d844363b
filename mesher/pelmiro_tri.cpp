// pelmiro_tri: the block mesher, triangles only.
// Reads data2d.txt, meshes every area into n by n cells of two triangles each,
// writes the scratch files node.txt, element.txt, bound.txt, force.txt and
// init.txt and assembles them into nalvik.txt.
//   $ pelmiro_tri 10
#include "kit/failure.h"
#include "kit/run.h"
#include "mesher/steps.h"

using namespace kit;
using namespace mesher;

int main(int argc, char** argv)
{
    static PelmiroTables tables;
    const MeshConfig& cfg = pelmiro_tri_config;
    return guarded_main(cfg.program, [&] { pelmiro(tables, Run{}, cfg, argc, argv); });
}
