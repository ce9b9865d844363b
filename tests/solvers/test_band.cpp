// Band measurement and elimination: hand-solved systems, pivot refusals, and the
// fast elimination against the plain loops on assembled meshes, on any number of
// threads, down to the bytes of the programs' result files.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <limits>
#include <map>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "solvers/band.h"
#include "solvers/band_kernels.h"
#include "band_reference.h"
#include "model_text.h"
#include "solvers/steps.h"
#include "solvers/quad_analysis.h"
#include "result_rows.h"
#include "solvers/results.h"
#include "sandbox.h"
#include "solvers/subinput.h"
#include "solvers/tri_analysis.h"

using namespace kit;
using namespace solvers;

namespace {

Stiffness a, a2;

void clear(int n)
{
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j) a[i][j] = 0.0;
}

void identity(int n)
{
    clear(n);
    for (int i = 0; i < n; ++i) a[i][i] = 1.0;
}

// Reads a model text into s the way nalvik_tri does, echo discarded.
void load(const std::string& text, Structure& s, int k)
{
    Scanner sc("nalvik.txt", text);
    FILE* null = std::fopen("/dev/null", "w");
    read_structure(sc, s, k, null);
    std::fclose(null);
}

// Models whose band the block mesher's numbering makes wide, and one numbered
// row by row, in triangles and quadrilaterals.
struct Case {
    const char* what;
    std::string text;
    int k = 3;
};

std::vector<Case> small_cases()
{
    std::vector<Case> cases;

    // boundary first with a prescribed linear field on the whole boundary
    Grid patch = boundary_first_grid(5, 4, 2.0, 1.0, false);
    patch.model.materials.push_back({210e3, 0.3, 1.5});
    for (int i = 0; i <= 5; ++i)
        for (int j = 0; j <= 4; ++j)
            if (i == 0 || i == 5 || j == 0 || j == 4) {
                const auto& n = patch.model.nodes[patch.at(i, j) - 1];
                patch.model.bounds.push_back({patch.at(i, j), 1, 1, 1e-3 * (1 + 2 * n.x - n.y), 2e-3 * n.x + 5e-4 * n.y});
            }
    cases.push_back({"patch, boundary first", patch.model.text()});

    // a cantilever: left edge held, tip loaded, block-mesher-like numbering
    Grid beam = boundary_first_grid(12, 3, 12.0, 3.0, false);
    beam.model.materials.push_back({1000.0, 0.25, 1.0});
    for (int j = 0; j <= 3; ++j) beam.model.bounds.push_back({beam.at(0, j), 1, 1, 0.0, 0.0});
    beam.model.loads.push_back({beam.at(12, 3), 0.0, -1.0});
    cases.push_back({"cantilever, boundary first", beam.model.text()});

    // two materials, one fixed node with a non-zero prescribed value, row-by-row numbering
    ModelText strip;
    for (int j = 0; j <= 2; ++j)
        for (int i = 0; i <= 6; ++i) strip.nodes.push_back({0.5 * i + 0.05 * j * j, 0.5 * j});
    strip.materials = {{1.0, 0.3, 1.0}, {7.0, 0.1, 0.2}};
    for (int j = 0; j < 2; ++j)
        for (int i = 0; i < 6; ++i) {
            int p = j * 7 + i + 1;
            strip.elements.push_back({{p, p + 1, p + 8}, i < 3 ? 1 : 2});
            strip.elements.push_back({{p, p + 8, p + 7}, i < 3 ? 1 : 2});
        }
    strip.bounds = {{1, 1, 1, 0, 0}, {8, 1, 0, 0, 0}, {15, 1, 0, 0.01, 0}, {21, 0, 1, 0, -0.02}};
    strip.loads = {{7, 1.0, 0.5}, {14, 2.0, 0.0}};
    cases.push_back({"two-material strip", strip.text()});

    // the same patch and cantilever meshed with quadrilaterals
    Grid quad_patch = boundary_first_grid(5, 4, 2.0, 1.0, true);
    quad_patch.model.materials = patch.model.materials;
    quad_patch.model.bounds = patch.model.bounds;
    cases.push_back({"quadrilateral patch, boundary first", quad_patch.model.text(), 4});
    Grid quad_beam = boundary_first_grid(12, 3, 12.0, 3.0, true);
    quad_beam.model.materials = beam.model.materials;
    quad_beam.model.bounds = beam.model.bounds;
    quad_beam.model.loads = beam.model.loads;
    cases.push_back({"quadrilateral cantilever, boundary first", quad_beam.model.text(), 4});

    return cases;
}

// Reads, assembles and fixes a model as the solver does, into s and a.
void assemble(const std::string& text, int k, Structure& s)
{
    load(text, s, k);
    clear(s.dimk);
    if (k == 3)
        assemble_tri(s, a, "nalvik.txt");
    else
        quad::assemble_quad(s, a, "nalvik.txt");
    fix(s, a, s.tf);
}

void copy_matrix(int n)
{
    for (int i = 0; i < n; ++i) std::memcpy(a2[i], a[i], sizeof(double) * n);
}

// A diagonally dominant matrix of n equations, neighbours coupled by -1 and
// equations 40 apart by a coupling that varies along the diagonal.
void couplings_40_apart(int n)
{
    clear(n);
    for (int i = 0; i < n; ++i) {
        a[i][i] = 10.0;
        if (i + 1 < n) a[i][i + 1] = a[i + 1][i] = -1.0;
        if (i + 40 < n) a[i][i + 40] = a[i + 40][i] = -0.5 - 1e-3 * i;
    }
}

// Calls body with each build of the vector loops the processor can run made the
// one the elimination uses, the plain SSE2 one always among them; then the
// widest is used again.
template <class Body>
void on_every_build(Body body)
{
    const BandKernels* widest = band_kernels;
    const std::vector<BandKernels> builds = band_kernel_builds();
    EXPECT_STREQ(builds.back().isa, "plain");
    for (const BandKernels& build : builds) {
        band_kernels = &build;
        body(std::string(build.isa));
    }
    band_kernels = widest;
}

}  // namespace

TEST(BandCheck, FarthestSignificantEntryOnEitherSide)
{
    struct Case { const char* what; int n; int i, j; double value, diag; int band; };
    const Case cases[] = {
        {"diagonal matrix", 5, 0, 0, 1.0, 1.0, 2},
        {"entry 7 right of the diagonal", 10, 1, 8, 0.5, 1.0, 8},
        {"ratio exactly 1e-10 does not widen", 10, 1, 8, 1e-10, 1.0, 2},
        {"ratio just above 1e-10 widens", 10, 1, 8, 1.0000001e-10, 1.0, 8},
        {"ratio is relative to the row's diagonal", 10, 1, 8, 1e-6, 1e5, 2},
        {"entry 7 left of the diagonal", 10, 8, 1, -0.5, 1.0, 8},
        {"zero diagonal, non-zero entry widens", 10, 2, 7, 1.0, 0.0, 6},
        {"zero diagonal, zero entry does not", 10, 2, 7, 0.0, 0.0, 2},
    };
    for (const Case& c : cases) {
        identity(c.n);
        a[c.i][c.i] = c.diag;
        a[c.i][c.j] = c.value;
        EXPECT_EQ(band_check(a, c.n), c.band) << c.what;
    }
}

TEST(GaussSymb, SingleEquationAndAllFixed)
{
    clear(1);
    a[0][0] = 2.0;
    double f[1] = {4.0}, x[1] = {0};
    EXPECT_EQ(gauss_symb(a, f, x, 1), -1);
    EXPECT_EQ(x[0], 2.0);

    // every node fixed in both directions: identity rows, b = 2, x = prescribed
    Structure s{};
    s.np = 3;
    s.dimk = 6;
    const double pres[6] = {0.5, -1.25, 3.0, 0.0, 1e-3, 7.0};
    for (int i = 0; i < 3; ++i) {
        s.ix[i] = 1;
        s.iy[i] = i == 1 ? -1 : 1;  // any non-zero flag fixes
        s.u[i] = pres[2 * i];
        s.v[i] = pres[2 * i + 1];
    }
    clear(6);
    for (int i = 0; i < 6; ++i)
        for (int j = 0; j < 6; ++j) a[i][j] = 1.0 + i + j;
    double tf[6] = {9, 9, 9, 9, 9, 9}, sol[6];
    fix(s, a, tf);
    EXPECT_EQ(band_check(a, 6), 2);
    EXPECT_EQ(gauss_symb(a, tf, sol, 6), -1);
    for (int i = 0; i < 6; ++i) EXPECT_EQ(sol[i], pres[i]);
}

TEST(GaussSymb, PrescribedValueReachesRowsBelowTheUpperBand)
{
    // a ring of five springs; equation 0 fixed at 1 couples with equation 4 only
    // below the diagonal. Without loads the ring follows rigidly: all ones.
    clear(5);
    for (int i = 0; i < 5; ++i) {
        a[i][i] = 2.0;
        a[i][(i + 1) % 5] = -1.0;
        a[i][(i + 4) % 5] = -1.0;
    }
    Structure s{};
    s.np = 3;  // equations 0..5; only 0..4 are used here
    s.dimk = 5;
    s.ix[0] = 1;
    s.u[0] = 1.0;
    double f[5] = {0, 0, 0, 0, 0}, x[5];
    fix(s, a, f);
    EXPECT_EQ(band_check(a, 5), 5);
    EXPECT_EQ(gauss_symb(a, f, x, 5), -1);
    for (int i = 0; i < 5; ++i) EXPECT_DOUBLE_EQ(x[i], 1.0) << i;
}

TEST(GaussSymb, HandSolvedChainWithFixedEnd)
{
    // [[2,-1,0],[-1,2,-1],[0,-1,2]], x0 fixed at 1: x1 = 2/3, x2 = 1/3
    clear(3);
    const double k[3][3] = {{2, -1, 0}, {-1, 2, -1}, {0, -1, 2}};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) a[i][j] = k[i][j];
    Structure s{};
    s.np = 2;
    s.dimk = 3;
    s.ix[0] = 1;
    s.u[0] = 1.0;
    double f[3] = {5, 0, 0}, x[3];  // the load on the fixed equation is overwritten
    fix(s, a, f);
    EXPECT_EQ(gauss_symb(a, f, x, 3), -1);
    EXPECT_EQ(x[0], 1.0);
    EXPECT_NEAR(x[1], 2.0 / 3.0, 1e-15);
    EXPECT_NEAR(x[2], 1.0 / 3.0, 1e-15);
}

TEST(GaussSymb, WeakPivotsAreReportedNotDividedBy)
{
    // equation 2 has no stiffness at all
    identity(4);
    a[2][2] = 0.0;
    double f[4] = {1, 1, 1, 1}, x[4];
    EXPECT_EQ(gauss_symb(a, f, x, 4), 2);

    // a singular pair: the second pivot cancels to 0
    clear(2);
    a[0][0] = a[0][1] = a[1][0] = a[1][1] = 3.0;
    double g[2] = {1, 1}, y[2];
    EXPECT_EQ(gauss_symb(a, g, y, 2), 1);

    // a pivot that is rounding noise of its diagonal
    clear(2);
    a[0][0] = 1.0;
    a[0][1] = a[1][0] = 1.0;
    a[1][1] = 1.0 + 1e-15;
    double h[2] = {1, 1}, z[2];
    EXPECT_EQ(gauss_symb(a, h, z, 2), 1);
}

TEST(GaussSymb, SkippingZerosGivesTheBytesOfThePlainLoops)
{
    static Structure s1, s2, s3;
    on_every_build([](const std::string& isa) {
        for (const Case& c : small_cases())
            for (int threads : {1, 2, 8}) {
                SCOPED_TRACE(isa);
                assemble(c.text, c.k, s1);
                s2 = s1;
                copy_matrix(s1.dimk);
                ASSERT_EQ(gauss_symb(a, s1.tf, s1.solve, s1.dimk, threads), -1) << c.what;
                gauss_symb_plain(a2, s2.tf, s2.solve, s2.dimk);
                EXPECT_EQ(std::memcmp(s1.solve, s2.solve, sizeof(double) * s1.dimk), 0) << c.what << ", " << threads;

                // the row-by-row reference of the larger models, against the plain loops
                assemble(c.text, c.k, s3);
                ASSERT_EQ(gauss_symb_rows(a, s3.tf, s3.solve, s3.dimk), -1) << c.what;
                EXPECT_EQ(std::memcmp(s3.solve, s2.solve, sizeof(double) * s1.dimk), 0) << c.what;
            }
    });
}

TEST(GaussSymb, FactorsBeyondTheRangeOfDoublesAsTheRowLoopsMeetThem)
{
    // 300 equations, five blocks of pivots, couplings 40 apart: one value beyond
    // the arithmetic in the block's own rows, in a multiplier below a block, in a
    // pivot row right of it, or a pivot lost in a later block. A bare row keeps
    // nothing but its diagonal, as a fixed equation: the row loops then apply an
    // infinite multiplier of its column to nothing but the load.
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Entry { const char* what; int i, j; double value; int bare = -1; bool cut = false; };
    const Entry entries[] = {
        {"none", 0, 0, 10.0},
        {"infinite multiplier inside a block", 130, 129, inf},
        {"not a number right of the diagonal inside a block", 140, 141, nan},
        {"infinite multiplier below a block", 200, 170, -inf},
        {"not a number in a pivot row right of a block", 150, 190, nan},
        {"pivot row whose updates overflow", 100, 120, -1.7e308},
        {"infinite multiplier of a bare row inside a block", 80, 70, inf, 70},
        {"infinite multiplier of a bare row below its block", 130, 100, inf, 100},
        {"zero stiffness in the fifth block", 270, 270, 0.0, 270, true},
    };
    const int n = 300;
    on_every_build([&](const std::string& isa) {
        for (const Entry& e : entries)
            for (int threads : {1, 2, 8}) {
                SCOPED_TRACE(isa);
                couplings_40_apart(n);
                if (e.bare >= 0)
                    for (int j = 0; j < n; ++j)
                        if (j != e.bare) a[e.bare][j] = 0.0;
                if (e.cut)
                    for (int i = 0; i < n; ++i) a[i][e.bare] = 0.0;
                a[e.i][e.j] = e.value;
                copy_matrix(n);
                std::vector<double> f(n), g(n), x(n, -1.0), y(n, -1.0);
                for (int i = 0; i < n; ++i) f[i] = g[i] = 1.0 + (i % 7);
                int fast = gauss_symb(a, f.data(), x.data(), n, threads);
                int rows = gauss_symb_rows(a2, g.data(), y.data(), n);
                EXPECT_EQ(fast, rows) << e.what << ", " << threads;
                if (fast < 0 && rows < 0) {
                    EXPECT_EQ(std::memcmp(x.data(), y.data(), sizeof(double) * n), 0) << e.what << ", " << threads;
                }
            }
    });
}

// In this process, with its address space capped a few MB above what it uses
// so that no stack of a new thread fits, the 300 equations above on eight
// threads asked for: 0 when the bytes are those of the row loops, 1 when not,
// 2 or 3 when the cap could not be set or did not keep a thread from starting.
int eliminate_where_no_thread_starts()
{
    const int n = 300;
    couplings_40_apart(n);
    copy_matrix(n);
    std::vector<double> f(n), g(n), x(n), y(n);
    for (int i = 0; i < n; ++i) f[i] = g[i] = 1.0 + (i % 7);
    int rows = gauss_symb_rows(a2, g.data(), y.data(), n);

    long pages = 0;
    if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%ld", &pages) != 1) pages = 0;
        std::fclose(statm);
    }
    rlimit cap{};
    cap.rlim_cur = cap.rlim_max = static_cast<rlim_t>(pages) * sysconf(_SC_PAGESIZE) + (4 << 20);
    if (pages == 0 || setrlimit(RLIMIT_AS, &cap) != 0) return 2;
    try {
        std::thread([] {}).join();
        return 3;
    } catch (const std::system_error&) {
    }

    int fast = gauss_symb(a, f.data(), x.data(), n, 8);
    return fast == rows && rows < 0 && std::memcmp(x.data(), y.data(), sizeof(double) * n) == 0 ? 0 : 1;
}

TEST(GaussSymb, ThreadsTheSystemRefusesAreDoneWithout)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address sanitizer's shadow memory lies beyond any address-space limit";
#else
    // a fresh process: stacks of threads that earlier tests ended are kept for reuse
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(std::exit(eliminate_where_no_thread_starts()), ::testing::ExitedWithCode(0), "");
#endif
}

// The five result files of the solver for nalvik.txt in sb, its elimination
// done by the plain loops or the row-by-row reference; the files are removed.
std::map<std::string, std::string> reference_files(const Sandbox& sb, int k, bool plain)
{
    static Structure s;
    assemble(sb.read("nalvik.txt"), k, s);
    if (plain)
        gauss_symb_plain(a, s.tf, s.solve, s.dimk);
    else
        EXPECT_EQ(gauss_symb_rows(a, s.tf, s.solve, s.dimk), -1);
    // the result files go to the working directory, as the programs write them
    std::string back = std::filesystem::current_path();
    std::filesystem::current_path(sb.dir());
    write_structural_results(s, k, "nalvik.txt", stdout);
    std::filesystem::current_path(back);
    std::map<std::string, std::string> files = results_of(sb);
    for (const auto& [name, bytes] : files) std::filesystem::remove(sb.path(name));
    return files;
}

TEST(GaussSymb, ResultFilesOfTheProgramsOnOneTwoAndEightThreads)
{
    struct Run { std::string what; std::string text; int k; std::string mesh; };
    std::vector<Run> runs;
    for (const Case& c : small_cases()) runs.push_back({c.what, c.text, c.k, ""});
    runs.push_back({"bundled plate, pelmiro_const 13 0", "", 3, "0"});
    runs.push_back({"bundled plate, pelmiro_const 13 1", "", 4, "1"});
    for (const Run& r : runs) {
        Sandbox sb;
        if (r.mesh.empty()) {
            sb.write("nalvik.txt", r.text);
        } else {
            sb.write("data2d.txt", read_file(std::string(SUITE_SOURCE_DIR) + "/examples/plate/data2d.txt"));
            ASSERT_EQ(sb.run("pelmiro_const", {"13", r.mesh}).status, 0) << r.what;
        }
        // the plate's band is too wide for the plain loops in a test's time
        std::map<std::string, std::string> want = reference_files(sb, r.k, r.mesh.empty());
        for (const char* threads : {"1", "2", "8"}) {
            setenv("NALVIK_THREADS", threads, 1);
            RunResult got = sb.run(r.k == 3 ? "nalvik_tri" : "nalvik_quad");
            unsetenv("NALVIK_THREADS");
            ASSERT_EQ(got.status, 0) << r.what << got.err;
            for (const auto& [name, bytes] : want)
                EXPECT_TRUE(sb.read(name) == bytes) << r.what << ", " << threads << " threads: " << name;
        }
    }
}
