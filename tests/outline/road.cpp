// The drawing road in a sandbox.
#include "road.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cmath>
#include <sstream>

#include "boundary_text.h"
#include "result_rows.h"

// The program counts as built exactly when stat finds a file at its bin_path.
bool built(const std::string& program)
{
    struct stat st;
    return stat(bin_path(program).c_str(), &st) == 0;
}

MeshFile mesh_drawing(const Sandbox& box, const std::string& fixture, int target)
{
    // lindrove_tri01 reads the fixture as model2d.dxf and writes the rings to INPUT01.TXT, which
    // lindrove_tri02 then meshes to nalvik.txt. A failed status is only EXPECTed, so the checks
    // that follow still run.
    box.copy_fixture("outline/" + fixture, "model2d.dxf");
    RunResult outline = box.run("lindrove_tri01", {}, "", 20);
    EXPECT_EQ(outline.status, 0) << outline.err;
    BoundaryDescription d = description_of(parse_rings(box.read("INPUT01.TXT")));
    // lindrove_tri02 is given the target node count on its standard input.
    RunResult mesh = box.run("lindrove_tri02", {}, std::to_string(target) + "\n", 60);
    EXPECT_EQ(mesh.status, 0) << mesh.err;
    for (const std::string& problem : check_mesh(box.read("nalvik.txt"), d, target)) ADD_FAILURE() << problem;
    std::vector<std::string> problems;
    MeshFile m = parse_mesh(box.read("nalvik.txt"), problems);
    EXPECT_TRUE(problems.empty());
    return m;
}

void solve_held(const Sandbox& box, const MeshFile& m, const std::string& records, int count)
{
    std::string text = box.read("nalvik.txt");
    std::string header = std::to_string(m.nodes.size()) + " 1 " + std::to_string(m.tris.size()) + " " +
                         std::to_string(count) + " 0\n";
    // The record count goes into the new first line, so `count` must match the records appended.
    // Each record needs its own newline.
    box.write("nalvik.txt", header + text.substr(text.find('\n') + 1) + records);
    RunResult r = box.run("nalvik_tri", {}, "", 60);
    ASSERT_EQ(r.status, 0) << r.err;
}

void hold_pull_and_check(const Sandbox& box, const MeshFile& m)
{
    ASSERT_FALSE(m.nodes.empty());
    auto by_x = [](const Point& p, const Point& q) { return p.x < q.x; };
    double lo = std::min_element(m.nodes.begin(), m.nodes.end(), by_x)->x;
    double hi = std::max_element(m.nodes.begin(), m.nodes.end(), by_x)->x;
    // a part that ends in one node either side (a rounded outline) would turn about the
    // held one: its node of greatest x is held in y too
    bool one_right = std::count_if(m.nodes.begin(), m.nodes.end(), [hi](const Point& p) { return p.x == hi; }) == 1;
    std::ostringstream bc;
    int nb = 0;
    for (size_t i = 0; i < m.nodes.size(); ++i) {
        // Node numbers in the records are 1-based.
        if (m.nodes[i].x == lo) bc << i + 1 << " 1 1 0 0\n";
        if (m.nodes[i].x == hi) bc << i + 1 << (one_right ? " 1 1 0.1 0\n" : " 1 0 0.1 0\n");
        nb += m.nodes[i].x == lo || m.nodes[i].x == hi;
    }
    solve_held(box, m, bc.str(), nb);
    // An ASSERT inside solve_held only leaves solve_held, so its fatal failure is checked here
    // before the result files are read.
    if (::testing::Test::HasFatalFailure()) return;
    Rows u = rows(box.read("result_nalvik.txt"), 2);
    ASSERT_EQ(u.number.size(), m.nodes.size());
    for (size_t i = 0; i < u.number.size(); ++i) {
        const Point& p = m.nodes[u.number[i] - 1];
        EXPECT_TRUE(std::isfinite(u.value[i][0]) && std::isfinite(u.value[i][1])) << u.number[i];
        // Comparing with == is exact because lo and hi were taken from these same node values.
        if (p.x == lo) {
            EXPECT_EQ(u.value[i][0], 0) << u.number[i];
        }
        if (p.x == hi) {
            EXPECT_NEAR(u.value[i][0], 0.1, 1e-12) << u.number[i];
        }
    }
    // Each triangle has one row of three stress values.
    Rows s = rows(box.read("result_nalvik_stress_elm.txt"), 3);
    ASSERT_EQ(s.number.size(), m.tris.size());
    for (const auto& v : s.value)
        for (double x : v) EXPECT_TRUE(std::isfinite(x));
}

