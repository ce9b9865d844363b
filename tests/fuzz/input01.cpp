// Fuzz target: lindrove_tri02 on INPUT01.TXT and the answers typed on its
// console (the part after the first NUL byte): the description read and
// checked, triangulated, refined to the node count answered, smoothed,
// cleaned up and checked; nalvik.txt is left out.
#include <cstdio>
#include <string>

#include "delaunay/steps.h"
#include "fuzz_input.h"
#include "kit/files.h"
#include "kit/run.h"

using namespace kit;
using namespace delaunay;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static Tables& tables = fuzz::table<Tables>();
    // the echo of thousands of runs a second goes nowhere
    static FILE* nowhere = std::fopen("/dev/null", "w");
    if (!nowhere) return 0;
    fuzz::fresh(tables);
    const auto files = fuzz::parts(data, size, 2);
    std::string answers = files[1];
    FILE* typed = answers.empty() ? std::fopen("/dev/null", "r") : fmemopen(&answers[0], answers.size(), "r");
    if (!typed) return 0;
    const std::string& description = files[0];
    Run run;
    run.open = [&description](const char* file) {
        return Scanner(file, std::string(file) == outline_file ? description : "");
    };
    run.console = run.warnings = nowhere;
    run.outputs = Outputs::left_out;
    try {
        lindrove_tri02(tables, run, typed);
    } catch (const Failure&) {
    }
    std::fclose(typed);
    return 0;
}
