// Fuzz target: data2d.txt through the whole block mesher: read and validated,
// its keypoints, shared sides and lines worked out, meshed, its conditions
// placed and the solver input assembled. The outputs are left out, so the
// scratch files are held in memory and no file is touched. The first byte
// picks the mesher, the partition number (1 to 8) and, for pelmiro_const,
// the element type, given to the mesher as its arguments.
#include <string>

#include "fuzz_input.h"
#include "kit/files.h"
#include "mesher/steps.h"

using namespace kit;
using namespace mesher;

namespace {

const MeshConfig* const meshers[] = {&pelmiro_const_config, &pelmiro_tri_config, &pelmiro_hea_config,
                                     &pelmiro_flu_config};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0) return 0;
    PelmiroTables& tables = fuzz::table<PelmiroTables>();
    fuzz::fresh(tables);
    const MeshConfig& cfg = *meshers[data[0] % 4];
    const std::string n = std::to_string(1 + data[0] / 4 % 8);
    const std::string mesh_type = std::to_string(data[0] / 32 % 2);
    const char* const argv[] = {cfg.program, n.c_str(), mesh_type.c_str()};
    const int argc = cfg.takes_mesh_type ? 3 : 2;
    const Run run = fuzz::run(fuzz::held_files(data + 1, size - 1, {data2d_file}));
    try {
        pelmiro(tables, run, cfg, argc, argv);
    } catch (const Failure&) {
    }
    return 0;
}
