// The programs' steps on tables that a run has used, as a fuzz target runs
// them thousands of times on one set: made fresh, the tables give the next run
// the bytes that new tables give it, whatever the run before left in them (a
// larger model, one refused at its elements or at its solve, one cut short).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ebe_cases.h"
#include "flow_cases.h"
#include "kit/files.h"
#include "kit/run.h"
#include "model_text.h"
#include "solvers/steps.h"
#include "tests/support/solver_tables.h"

using namespace kit;
using namespace solvers;

namespace {

using Files = std::map<std::string, std::string>;

// One run of the steps on the files given, the console sent nowhere and the
// outputs left out; a refusal ends it as it ends the program.
template <class Steps>
void run_on(const Files& files, Steps steps)
{
    static FILE* const nowhere = std::fopen("/dev/null", "w");
    OpenInput open = [files](const char* file) {
        auto f = files.find(file);
        return Scanner(file, f == files.end() ? "" : f->second);
    };
    try {
        steps(kit::Run{open, nowhere, nowhere, Outputs::left_out});
    } catch (const Failure&) {
    }
}

bool same_bytes(const void* a, const void* b, size_t bytes) { return std::memcmp(a, b, bytes) == 0; }

// A run before the one compared: what it is, and the text of its model file.
struct First {
    const char* what;
    std::string text;
};

// A plate of nx by ny cells in the mesher's numbering, the left edge held
// (unless not), the right edge pulled; `fold` moves the top right corner onto
// the node left of and below it, so that the last cell has no area.
std::string plate(int nx, int ny, bool quads, bool held = true, bool fold = false)
{
    Grid g = boundary_first_grid(nx, ny, 2.0 * nx, 1.0 * ny, quads);
    g.model.materials.push_back({210e3, 0.3, 1.0});
    for (int j = 0; j <= ny; ++j) {
        if (held) g.model.bounds.push_back({g.at(0, j), 1, 1, 0.0, 0.0});
        g.model.loads.push_back({g.at(nx, j), 100.0, -10.0 * j});
    }
    if (fold) g.model.nodes[g.at(nx, ny) - 1] = g.model.nodes[g.at(nx - 1, ny - 1) - 1];
    return g.model.text();
}

std::vector<First> nalvik_firsts(bool quads)
{
    const std::string larger = plate(9, 7, quads);
    return {
        {"a larger model, solved", larger},
        {"a larger model that nothing holds, refused at its solve", plate(9, 7, quads, false)},
        {"a larger model refused at its last cell", plate(9, 7, quads, true, true)},
        {"a larger model cut short in its elements", larger.substr(0, larger.size() / 2)},
    };
}

TEST(Steps, NalvikTablesMadeFreshAreNewTablesAndGiveTheirBytes)
{
    for (bool quads : {false, true}) {
        auto steps = quads ? nalvik_quad : nalvik_tri;
        const std::string next = plate(4, 3, quads);
        auto zero = std::make_unique<NalvikTables>();
        auto expected = std::make_unique<NalvikTables>();
        run_on({{nalvik_file, next}}, [&](const kit::Run& r) { steps(*expected, r, max_equations); });
        ASSERT_EQ(expected->s.dimk, 2 * 20);
        // solved: the pulled edge has moved (the plain elongation is 5e-3)
        ASSERT_GT(*std::max_element(expected->s.solve, expected->s.solve + 40), 1e-3);

        // one set of tables through every case in turn, as a fuzz target uses it
        auto used = std::make_unique<NalvikTables>();
        for (const First& first : nalvik_firsts(quads)) {
            SCOPED_TRACE(std::string(quads ? "quadrilaterals, " : "triangles, ") + first.what);
            run_on({{nalvik_file, first.text}}, [&](const kit::Run& r) { steps(*used, r, max_equations); });
            fresh(*used);
            EXPECT_TRUE(same_bytes(used->tkmat, zero->tkmat, sizeof(Stiffness)));
            EXPECT_TRUE(same_bytes(&used->s, &zero->s, sizeof(Structure)));

            run_on({{nalvik_file, next}}, [&](const kit::Run& r) { steps(*used, r, max_equations); });
            EXPECT_TRUE(same_bytes(used->s.solve, expected->s.solve, sizeof(double) * 2 * 20));
            fresh(*used);
        }
    }
}

// A strip of nx cells, conductivity 1, the left end held at 0 and the right
// at `right`, a heat input of 5 at node 3 and node 4 held at 10 when `extra`;
// `fold` moves the top right node onto the bottom right one, so that the last
// cell's first triangle has no area.
std::string heat_strip(int nx, double right, bool extra = false, Turn turn = Turn::ccw, bool fold = false)
{
    ModelText m = strip_model(nx, 1.0 * nx, 1.0, turn);
    m.materials.push_back({1.0, 0.0, 0.0});
    for (int j = 0; j < 2; ++j) {
        m.bounds.push_back({j * (nx + 1) + 1, 1, 0, 0.0, 0.0});
        m.bounds.push_back({j * (nx + 1) + nx + 1, 1, 0, right, 0.0});
    }
    if (extra) {
        m.loads.push_back({3, 5.0, 0.0});
        m.bounds.push_back({4, 0, 1, 0.0, 10.0});
    }
    if (fold) m.nodes[2 * nx + 1] = m.nodes[nx];
    return m.text();
}

TEST(Steps, BrundelTablesMadeFreshGiveTheBytesOfNewTables)
{
    // each with a heat input and a held node where the next model has none
    const std::string larger = heat_strip(12, 50.0, true);
    const First firsts[] = {
        {"a larger model, solved", larger},
        {"a larger model of clockwise triangles", heat_strip(12, 70.0, true, Turn::cw)},
        {"a larger model refused at its last cell", heat_strip(12, 50.0, true, Turn::ccw, true)},
        {"a larger model cut short in its load records", larger.substr(0, larger.size() - 4)},
    };
    const std::string next = heat_strip(5, 100.0);
    auto expected = std::make_unique<BrundelTables>();
    run_on({{brundel_file, next}}, [&](const kit::Run& r) { brundel_tri(*expected, r, ebe_max_nodes); });
    ASSERT_EQ(expected->m.np, 12);
    ASSERT_NEAR(expected->t[2], 40.0, 1e-3) << "the temperature is linear between the held ends";

    auto used = std::make_unique<BrundelTables>();
    for (const First& first : firsts) {
        SCOPED_TRACE(first.what);
        run_on({{brundel_file, first.text}}, [&](const kit::Run& r) { brundel_tri(*used, r, ebe_max_nodes); });
        fresh(*used);
        run_on({{brundel_file, next}}, [&](const kit::Run& r) { brundel_tri(*used, r, ebe_max_nodes); });
        EXPECT_TRUE(same_bytes(used->t, expected->t, sizeof(double) * 12));
        fresh(*used);
    }
}

// tombrel's three files for a strip of nx cells, every node at `temp` against
// a reference of 20, free to expand: the bottom left node held, the top left
// one held in x (unless not `held`: then nothing keeps the strip from turning).
Files thermal_strip(int nx, double temp, bool held = true)
{
    ModelText m = strip_model(nx, 1.0 * nx, 1.0, Turn::ccw);
    m.materials.push_back({210e3, 0.3, 1.0});
    m.bounds.push_back({1, 1, 1, 0.0, 0.0});
    if (held) m.bounds.push_back({nx + 2, 1, 0, 0.0, 0.0});
    std::string rows;
    for (int i = 1; i <= 2 * (nx + 1); ++i) rows += std::to_string(i) + " " + std::to_string(temp) + " 0.0\n";
    return {{nalvik_file, m.text()}, {init_heat_file, "20 0 1.2e-5\n"}, {result_brundel, rows}};
}

TEST(Steps, TombrelTablesMadeFreshGiveTheBytesOfNewTables)
{
    Files other_mesh = thermal_strip(12, 90.0);
    other_mesh[result_brundel] = thermal_strip(3, 90.0)[result_brundel];
    const std::pair<const char*, Files> firsts[] = {
        {"a larger model, solved", thermal_strip(12, 90.0)},
        {"a larger model held at one node, refused at its solve", thermal_strip(12, 90.0, false)},
        {"a larger model with the temperatures of another mesh", other_mesh},
    };
    const Files next = thermal_strip(4, 70.0);
    auto expected = std::make_unique<TombrelTables>();
    run_on(next, [&](const kit::Run& r) { tombrel(*expected, r, ebe_max_nodes); });
    // free expansion: alpha (T - T0) x at the bottom right node
    ASSERT_NEAR(expected->solve[2 * 4], 1.2e-5 * 50 * 4, 1e-9);

    auto used = std::make_unique<TombrelTables>();
    for (const auto& [what, files] : firsts) {
        SCOPED_TRACE(what);
        run_on(files, [&](const kit::Run& r) { tombrel(*used, r, ebe_max_nodes); });
        fresh(*used);
        run_on(next, [&](const kit::Run& r) { tombrel(*used, r, ebe_max_nodes); });
        EXPECT_TRUE(same_bytes(used->solve, expected->solve, sizeof(double) * 2 * 10));
        fresh(*used);
    }
}

TEST(Steps, GresoltTablesMadeFreshGiveTheBytesOfNewTables)
{
    ModelText unheld = lid_driven_cavity(8);
    unheld.loads.clear();
    ModelText moving = lid_driven_cavity(8, 5.0);
    const First firsts[] = {
        {"a larger cavity, stepped", lid_driven_cavity(8).text()},
        {"a larger cavity with a faster lid", moving.text()},
        {"a larger cavity with no pressure held, refused", unheld.text()},
    };
    const std::string next = lid_driven_cavity(4).text();
    constexpr int steps = 3;
    auto expected = std::make_unique<GresoltTables>();
    run_on({{gresolt_file, next}}, [&](const kit::Run& r) { gresolt_tri(*expected, r, flow_max_nodes, steps); });
    ASSERT_EQ(expected->m.np, 25);

    auto used = std::make_unique<GresoltTables>();
    for (const First& first : firsts) {
        SCOPED_TRACE(first.what);
        run_on({{gresolt_file, first.text}}, [&](const kit::Run& r) { gresolt_tri(*used, r, flow_max_nodes, steps); });
        fresh(*used);
        run_on({{gresolt_file, next}}, [&](const kit::Run& r) { gresolt_tri(*used, r, flow_max_nodes, steps); });
        EXPECT_TRUE(same_bytes(used->s.U, expected->s.U, sizeof(double) * 25));
        EXPECT_TRUE(same_bytes(used->s.V, expected->s.V, sizeof(double) * 25));
        EXPECT_TRUE(same_bytes(used->s.P, expected->s.P, sizeof(double) * 25));
        fresh(*used);
    }
}

}  // namespace
