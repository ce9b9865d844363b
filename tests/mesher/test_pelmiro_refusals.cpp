// Refusals of the block mesher: bad command lines and broken block models end
// with one message and their status, and leave every file as it was.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <cstdio>

#include "refusals.h"
#include "sandbox.h"

namespace {

// Printed on standard output for every bad command line. Only pelmiro_const names a mesh_type; the
// other programs print the plain form.
const char* const usage_with_type = "You have to exec ./pelmiro <partition_number> <mesh_type 0:tri 1:quad>\n";
const char* const usage_plain = "You have to exec ./pelmiro <partition_number>\n";

// Two squares side by side sharing model points 3, 4 and 5.
const std::string good =
    "13 1 2 2 1\n"
    "1 0 0\n2 1 0\n3 2 0\n4 2 1\n5 2 2\n6 1 2\n7 0 2\n8 0 1\n"
    "9 3 0\n10 4 0\n11 4 1\n12 4 2\n13 3 2\n"
    "1 1000 0.25 1\n"
    "1 1 2 3 4 5 6 7 8 1\n"
    "2 3 9 10 11 12 13 5 4 1\n"
    "1 1 1 0 0\n8 1 0 0 0\n"
    "11 5 0\n";

// Only the first match is replaced, so from must hit the intended record first. For example, "7 8
// 1\n" ends area record 1, and "3 2 0\n" is model point 3.
std::string replaced(const std::string& from, const std::string& to)
{
    std::string t = good;
    size_t at = t.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    t.replace(at, from.size(), to);
    return t;
}

// A directory that has run the mesher once: scratch files and nalvik.txt exist.
void mesh_once(const Sandbox& box)
{
    box.write("data2d.txt", good);
    // An ASSERT in a void helper returns only from the helper, and the calling test goes on with
    // its own checks.
    ASSERT_EQ(box.run("pelmiro_const", {"2", "0"}).status, 0);
}

}  // namespace

TEST(Refusals, BadCommandLinesPrintTheUsageAndTouchNothing)
{
    struct Case { const char* program; std::vector<std::string> args; int status; const char* reason; };
    // All of these end with status 1. Out-of-range numbers saturate before the check, so
    // "-99999999999" is reported as -2147483648 and "99999999999" as 2147483647.
    const Case cases[] = {
        {"pelmiro_const", {}, 1, "the partition_number is missing"},
        {"pelmiro_const", {"5"}, 1, "the mesh_type is missing"},
        {"pelmiro_const", {"abc", "0"}, 1, "the partition_number 'abc' is not a number"},
        {"pelmiro_const", {"", "0"}, 1, "the partition_number '' is not a number"},
        {"pelmiro_const", {"0", "0"}, 1, "the partition_number 0 is below 1"},
        {"pelmiro_const", {"-4", "1"}, 1, "the partition_number -4 is below 1"},
        {"pelmiro_const", {"-99999999999", "0"}, 1, "the partition_number -2147483648 is below 1"},
        {"pelmiro_const", {"5", "2"}, 1, "the mesh_type '2' is neither 0 (triangles) nor 1 (quadrilaterals)"},
        {"pelmiro_const", {"5", "-1"}, 1, "the mesh_type '-1' is neither 0 (triangles) nor 1 (quadrilaterals)"},
        {"pelmiro_tri", {}, 1, "the partition_number is missing"},
        {"pelmiro_hea", {"x"}, 1, "the partition_number 'x' is not a number"},
        {"pelmiro_flu", {"0", "3"}, 1, "the partition_number 0 is below 1"},
        // more cells than the mesher holds: a refusal too, so that "pelmiro_const 21 0 &&
        // nalvik_tri" does not go on to analyse the mesh of an earlier run
        {"pelmiro_const", {"21", "0"}, 1, "the partition_number 21 is over 20"},
        {"pelmiro_const", {"21", "7"}, 1, "the partition_number 21 is over 20"},
        {"pelmiro_const", {"99999999999", "0"}, 1, "the partition_number 2147483647 is over 20"},
        {"pelmiro_tri", {"21"}, 1, "the partition_number 21 is over 20"},
        {"pelmiro_hea", {"30", "1"}, 1, "the partition_number 30 is over 20"},
        {"pelmiro_flu", {"100"}, 1, "the partition_number 100 is over 20"},
    };
    for (const Case& c : cases) {
        std::string what = c.program;
        for (const auto& a : c.args) what += " '" + a + "'";
        Sandbox box;
        mesh_once(box);
        // even without a block model: nothing is read
        std::remove(box.path("data2d.txt").c_str());
        // The snapshot is taken after data2d.txt is gone, so it holds just the scratch files and
        // the solver input of the first run.
        auto before = box.snapshot();
        RunResult r = box.run(c.program, c.args);
        EXPECT_EQ(r.status, c.status) << what;
        EXPECT_EQ(r.out, std::string(c.program) == "pelmiro_const" ? usage_with_type : usage_plain) << what;
        // Every case here has a reason; a null one would expect an empty error stream.
        EXPECT_EQ(r.err, c.reason ? std::string(c.program) + ": " + c.reason + "\n" : "") << what;
        EXPECT_TRUE(box.snapshot() == before) << what << ": files on disk changed";
    }
}

// With two 2-by-2 squares sharing a side there are 3*3*2 - 3 = 15 nodes: 8 quadrilaterals or 16
// triangles. At 20 cells there are 21*21*2 - 21 = 861 nodes and 800 quadrilaterals. "+1" reads as
// 1 and "0x" as 0, which gives triangles.
TEST(Refusals, ArgumentsConvertAsDecimalPrefixes)
{
    // leading blanks, a sign and trailing letters, as the mesher always read them;
    // 20 cells is the most it holds
    const struct { const char* program; std::vector<std::string> args; const char* header; } cases[] = {
        {"pelmiro_const", {" 2", "+1"}, "15\t1\t8\t"},
        {"pelmiro_const", {"2abc", "0x"}, "15\t1\t16\t"},
        {"pelmiro_tri", {"+2", "1"}, "15\t1\t16\t"},
        {"pelmiro_const", {"20", "1"}, "861\t1\t800\t"},
    };
    for (const auto& c : cases) {
        Sandbox box;
        box.write("data2d.txt", good);
        RunResult r = box.run(c.program, c.args);
        ASSERT_EQ(r.status, 0) << c.args[0] << ": " << r.err;
        // rfind with position 0 matches only at the start, so this checks that the solver input
        // begins with the header.
        EXPECT_EQ(box.read("nalvik.txt").rfind(c.header, 0), 0u) << c.args[0];
    }
}

TEST(Refusals, MeshTypeWithoutLeadingDigitsMeansTriangles)
{
    // a mesh_type is read as a decimal prefix too: text without digits is 0, so
    // the run is the triangle run, byte for byte, and not a refusal
    Sandbox reference;
    // A reference run with mesh_type 0 gives the output that each digitless type must reproduce
    // exactly.
    reference.write("data2d.txt", good);
    const RunResult tri = reference.run("pelmiro_const", {"2", "0"});
    ASSERT_EQ(tri.status, 0) << tri.err;
    const std::string tri_mesh = reference.read("nalvik.txt");
    // 2 by 2 cells in each of the two squares: 15 nodes and 16 triangles
    ASSERT_EQ(tri_mesh.rfind("15\t1\t16\t", 0), 0u);

    // None of these has a digit after optional blanks and a sign, except "0.5", whose prefix 0
    // stops at the point; all convert to 0.
    for (const char* type : {"abc", "", "x1", "quad", " ", "-x", "0.5"}) {
        Sandbox box;
        box.write("data2d.txt", good);
        RunResult r = box.run("pelmiro_const", {"2", type});
        EXPECT_EQ(r.status, 0) << "'" << type << "': " << r.err;
        EXPECT_EQ(r.err, "") << "'" << type << "'";
        EXPECT_EQ(r.out, tri.out) << "'" << type << "'";
        EXPECT_EQ(box.read("nalvik.txt"), tri_mesh) << "'" << type << "'";
    }
}

// The over-limit cases hold only a header line, since a count over its limit is refused before any
// record is read. The limits are 1000 points, 9 materials, 500 areas, 1000 boundary records and
// 1000 load records.
TEST(Refusals, BrokenBlockModelsAreRefusedBeforeAnyFileIsTouched)
{
    // the good model has run first, so scratch files and nalvik.txt are on disk
    const std::vector<Refusal> cases = {
        {"missing file", "", 2, "data2d.txt: cannot be opened: No such file or directory"},
        {"empty file", "\n", 2, "data2d.txt: header: the file ends before the model point count"},
        {"word for a number", replaced("3 2 0\n", "3 2 abc\n"), 2,
         "data2d.txt: model point record 3: expected a real for y, found 'abc'"},
        {"truncated in an area", good.substr(0, good.find("12 13 5 4 1")), 2,
         "data2d.txt: area record 2: the file ends before point 5"},
        {"too many model points", "1001 1 1 0 0\n", 2,
         "data2d.txt: header: the model point count 1001 is over the limit of 1000"},
        {"too many materials", "13 10 2 0 0\n", 2, "data2d.txt: header: the material count 10 is over the limit of 9"},
        {"too many areas", "13 1 501 0 0\n", 2, "data2d.txt: header: the area count 501 is over the limit of 500"},
        {"too many boundary records", "13 1 2 1001 0\n", 2,
         "data2d.txt: header: the boundary record count 1001 is over the limit of 1000"},
        {"too many load records", "13 1 2 0 1001\n", 2,
         "data2d.txt: header: the load record count 1001 is over the limit of 1000"},
        {"negative count", "13 1 -2 0 0\n", 2, "data2d.txt: header: the area count is negative (-2)"},
        {"area point past the last", replaced("12 13 5 4 1", "12 14 5 4 1"), 2,
         "data2d.txt: area record 2: model point 14 is not in 1..13"},
        {"area point zero", replaced("1 1 2 3", "1 0 2 3"), 2, "data2d.txt: area record 1: model point 0 is not in 1..13"},
        {"area material past the last", replaced("13 5 4 1\n", "13 5 4 2\n"), 2,
         "data2d.txt: area record 2: material 2 is not in 1..1"},
        {"area material zero", replaced("7 8 1\n", "7 8 0\n"), 2, "data2d.txt: area record 1: material 0 is not in 1..1"},
        {"boundary point zero", replaced("8 1 0 0 0\n", "0 1 0 0 0\n"), 2,
         "data2d.txt: boundary record 2: model point 0 is not in 1..13"},
        {"load point past the last", replaced("11 5 0\n", "99 5 0\n"), 2,
         "data2d.txt: load record 1: model point 99 is not in 1..13"},
        {"shared mid-side point, other corners", replaced("12 13 5 4 1", "12 13 1 4 1"), 2,
         "data2d.txt: area record 2: side 4 shares the mid-side model point 4 with side 2 of area record 1 but not "
         "its end corners"},
        {"one mid-side point on two sides of one area", replaced("6 7 8 1\n", "6 7 4 1\n"), 2,
         "data2d.txt: area record 1: sides 2 and 4 share the mid-side model point 4"},
        {"one mid-side point on three sides",
         replaced("13 1 2 2 1\n", "13 1 3 2 1\n").insert(good.find("1 1 1 0 0\n"), "3 3 9 10 11 12 13 5 4 1\n"), 2,
         "data2d.txt: area record 3: model point 4 is the mid-side point of a third area side, after area records 1 "
         "and 2: the areas overlap"},
    };
    // The "truncated in an area" case cuts before "12", leaving area record 2 with points 3 9 10
    // 11 read, so the file ends before point 5. In the "three sides" case, the offset found in
    // good still fits the edited text, because changing the area count from 2 to 3 keeps the
    // length.
    expect_refusals("pelmiro_const", "data2d.txt", good, cases, {"2", "0"});
}

TEST(Refusals, EchoSoFarStaysBeforeTheRefusal)
{
    Sandbox box;
    // Point 14 is past the 13 model points, so this area record is refused while it is read.
    box.write("data2d.txt", replaced("12 13 5 4 1", "12 14 5 4 1"));
    RunResult r = box.run("pelmiro_const", {"2", "0"});
    EXPECT_EQ(r.status, 2);
    // the echo stops right after the number that is refused
    const std::string tail = "1\t1\t2\t3\t4\t5\t6\t7\t8\t1\n2\t3\t9\t10\t11\t12\t14\t";
    ASSERT_GE(r.out.size(), tail.size());
    // The echo ends with the tab after 14 and no material, so each number is echoed as it is read
    // and the refusal comes at the bad number.
    EXPECT_EQ(r.out.substr(r.out.size() - tail.size()), tail) << r.out;
}

TEST(Refusals, UnwritableFilesAreOutputFailures)
{
    const struct { const char* in_the_way; const char* message; } cases[] = {
        {"node.txt", "pelmiro_const: node.txt: cannot be written: Is a directory\n"},
        {"force.txt", "pelmiro_const: force.txt: cannot be written: Is a directory\n"},
        {"nalvik.txt", "pelmiro_const: nalvik.txt: cannot be written: Is a directory\n"},
    };
    for (const auto& c : cases) {
        Sandbox box;
        mesh_once(box);
        const std::string earlier = box.read("nalvik.txt");
        std::remove(box.path(c.in_the_way).c_str());
        ASSERT_EQ(mkdir(box.path(c.in_the_way).c_str(), 0755), 0);
        // The partition number differs from the first run's 2, so a solver input rewritten here
        // would not match the earlier one.
        RunResult r = box.run("pelmiro_const", {"3", "0"});
        EXPECT_EQ(r.status, 5) << c.in_the_way;
        EXPECT_EQ(r.err, c.message);
        // When a scratch file cannot be written, the earlier solver input is expected to stay
        // unchanged.
        if (std::string(c.in_the_way) != "nalvik.txt") {
            EXPECT_EQ(box.read("nalvik.txt"), earlier) << c.in_the_way << ": the earlier solver input was lost";
        }
    }
}
