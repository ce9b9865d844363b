// pelmiro_hea: the block mesher for heat conduction.
// Reads data2d.txt, meshes every area into n by n cells of two triangles each
// with one material (the last material record: its first value is the
// conductivity), keeps heat inputs on area corners only, writes the scratch
// files and assembles them into brundel.txt for brundel_tri.
//   $ pelmiro_hea 8
#include "kit/failure.h"
#include "kit/run.h"
#include "mesher/steps.h"

using namespace kit;
using namespace mesher;

int main(int argc, char** argv)
{
    static PelmiroTables tables;
    const MeshConfig& cfg = pelmiro_hea_config;
    return guarded_main(cfg.program, [&] { pelmiro(tables, Run{}, cfg, argc, argv); });
}
