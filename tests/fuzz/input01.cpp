// Fuzz target: lindrove_tri02 on INPUT01.TXT and the answers typed on its
// console (the part after the first NUL byte): the description read and
// checked, triangulated, refined to the node count answered, smoothed,
// cleaned up and checked.
#include "delaunay/program.h"
#include "fuzz_input.h"
#include "kit/files.h"

using namespace kit;
using namespace delaunay;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static Outline& outline = fuzz::table<Outline>();
    static Mesh& mesh = fuzz::table<Mesh>();
    fuzz::fresh(outline);
    fuzz::console();
    const auto files = fuzz::parts(data, size, 2);
    std::string answers = files[1];
    FILE* typed = answers.empty() ? std::fopen("/dev/null", "r") : fmemopen(&answers[0], answers.size(), "r");
    if (!typed) return 0;
    try {
        const Scanner description(outline_file, files[0]);
        lindrove_tri02(outline, mesh, typed, &description);
    } catch (const Failure&) {
    }
    std::fclose(typed);
    return 0;
}
