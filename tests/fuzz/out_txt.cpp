// Fuzz target: facter.txt and out.txt (cut apart at the first NUL byte) read
// back by lindrove_tri01, traced and turned into boundary points: the program's
// steps after the entity scan, on files kept in memory.
#include "outline/zukei.h"
#include "outline_run.h"

using namespace kit;
using namespace outline;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const auto texts = fuzz::parts(data, size, 2);
    Drawing& d = fuzz::drawing();
    const Run run = fuzz::outline_run(nullptr);  // the files it reads are the ones written below
    if (!run.console) return 0;
    try {
        OutlineFiles files(run.outputs);
        std::fwrite(texts[0].data(), 1, texts[0].size(), files.fp(OutlineFiles::facter));
        std::fwrite(texts[1].data(), 1, texts[1].size(), files.fp(OutlineFiles::out));
        zukei(d, run, files);
    } catch (const Failure&) {
    }
    return 0;
}
