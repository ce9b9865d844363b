// The drawing road in a sandbox.
#include "road.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "boundary_text.h"

bool built(const std::string& program)
{
    struct stat st;
    return stat(bin_path(program).c_str(), &st) == 0;
}

MeshFile mesh_drawing(const Sandbox& box, const std::string& fixture, int target)
{
    box.copy_fixture("outline/" + fixture, "model2d.dxf");
    RunResult outline = box.run("lindrove_tri01", {}, "", 20);
    EXPECT_EQ(outline.status, 0) << outline.err;
    BoundaryDescription d = description_of(parse_rings(box.read("INPUT01.TXT")));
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
    box.write("nalvik.txt", header + text.substr(text.find('\n') + 1) + records);
    RunResult r = box.run("nalvik_tri", {}, "", 60);
    ASSERT_EQ(r.status, 0) << r.err;
}
