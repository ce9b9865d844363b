// pelmiro_flu: the block mesher for flow.
// Reads data2d.txt, meshes every area into n by n cells of two triangles each
// with one material (the last material record: its third value is the
// Reynolds number), writes the scratch files and assembles them into
// gresolt.txt for gresolt_tri.
//   $ pelmiro_flu 8
#include "kit/failure.h"
#include "kit/run.h"
#include "mesher/steps.h"

using namespace kit;
using namespace mesher;

int main(int argc, char** argv)
{
    static PelmiroTables tables;
    const MeshConfig& cfg = pelmiro_flu_config;
    return guarded_main(cfg.program, [&] { pelmiro(tables, Run{}, cfg, argc, argv); });
}
