// Memory that runs out: a model file that never ends (a link to /dev/zero) and a
// block model too large for a job whose address space is capped. The run ends
// with one line "program: out of memory" and status 2, its temporary files
// removed and the earlier files kept.
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "jobs.h"

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool address_sanitizer = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool address_sanitizer = true;
#else
constexpr bool address_sanitizer = false;
#endif
#else
constexpr bool address_sanitizer = false;
#endif

const char* const no_cap_under_asan =
    "the address sanitizer maps terabytes of shadow memory: a program under a cap on its address space cannot start";

// Runs the job with its address space capped at `mib` MiB (ulimit -v).
RunResult run_capped(const Sandbox& box, const Job& job, long mib, double timeout = 60)
{
    return box.run_prepared(job.program, job.args, job.input, [mib] {
        rlimit cap{static_cast<rlim_t>(mib) << 20, static_cast<rlim_t>(mib) << 20};
        if (setrlimit(RLIMIT_AS, &cap) != 0) _exit(125);
    }, timeout);
}

// A square of nx by ny blocks 2 by 2, every mid-side point in the middle of its side.
std::string block_grid(int nx, int ny)
{
    std::vector<std::pair<int, int>> points;
    auto point = [&points](int x, int y) {
        for (size_t i = 0; i < points.size(); ++i)
            if (points[i] == std::pair{x, y}) return int(i + 1);
        points.push_back({x, y});
        return int(points.size());
    };
    std::string areas;
    for (int j = 0; j < ny; ++j)
        for (int i = 0; i < nx; ++i) {
            const int x = 2 * i, y = 2 * j;
            const int p[8] = {point(x, y),         point(x + 1, y),     point(x + 2, y), point(x + 2, y + 1),
                              point(x + 2, y + 2), point(x + 1, y + 2), point(x, y + 2), point(x, y + 1)};
            areas += std::to_string(j * nx + i + 1);
            for (int k : p) areas += " " + std::to_string(k);
            areas += " 1\n";
        }
    std::string text = std::to_string(points.size()) + " 1 " + std::to_string(nx * ny) + " 1 1\n";
    for (size_t i = 0; i < points.size(); ++i)
        text += std::to_string(i + 1) + " " + std::to_string(points[i].first) + " " + std::to_string(points[i].second) + "\n";
    text += "1 210000 0.3 1\n" + areas + "1 1 1 0 0\n" + std::to_string(point(2 * nx, 2 * ny)) + " 1 0\n";
    return text;
}

}  // namespace

TEST(OutOfMemory, AModelFileThatNeverEndsIsOneLineAndTheEarlierFilesStay)
{
    if (address_sanitizer) GTEST_SKIP() << no_cap_under_asan;
    // 256 MiB hold every program's tables (nalvik_tri's 72 MB stiffness table the
    // largest) and not the file: its text doubles its room until none is left
    const long cap = 256;
    for (const JobPair& p : writers())
        for (const auto& [input, bytes] : p.later.inputs) {
            SCOPED_TRACE(p.later.program + " reading " + input);
            Sandbox box;
            put_inputs(box, p.earlier);
            for (const auto& [name, out] : reference(p, false).outputs) box.write(name, out);
            put_inputs(box, p.later);
            std::remove(box.path(input).c_str());
            ASSERT_EQ(symlink("/dev/zero", box.path(input).c_str()), 0);
            // snapshot() takes regular files only: the endless one is not in it
            Files expected = box.snapshot();
            if (p.removed_on_failure) expected.erase(p.removed_on_failure);
            RunResult r = run_capped(box, p.later, cap);
            ASSERT_FALSE(r.timed_out);
            EXPECT_EQ(r.status, 2);
            EXPECT_EQ(r.err, p.later.program + ": out of memory\n");
            EXPECT_EQ(differences(expected, box.snapshot()), "");
        }
}

TEST(OutOfMemory, ABlockModelTooLargeForACappedJobIsOneLineAndTheEarlierFilesStay)
{
    if (address_sanitizer) GTEST_SKIP() << no_cap_under_asan;
    // 15 by 15 blocks of 20 by 20 cells: 180000 triangles, whose rows the mesher reads
    // back in full before it writes nalvik.txt, some 50 MB; the program itself starts
    // in less than 8 MB
    Sandbox box;
    box.write("data2d.txt", block_grid(15, 15));
    ASSERT_EQ(box.run("pelmiro_const", {"2", "0"}).status, 0);  // the earlier scratch files and mesh
    const Files before = box.snapshot();
    const Job big{"pelmiro_const", {"20", "0"}, "", {}};
    RunResult r = run_capped(box, big, 24);
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.err, "pelmiro_const: out of memory\n");
    EXPECT_EQ(differences(before, box.snapshot()), "");

    // with room enough the same run succeeds
    r = run_capped(box, big, 512);
    EXPECT_EQ(r.status, 0) << r.err;
    // 300 by 300 cells: 301 * 301 nodes, two triangles per cell
    EXPECT_EQ(box.read("nalvik.txt").rfind("90601\t1\t180000\t", 0), 0u);
}
