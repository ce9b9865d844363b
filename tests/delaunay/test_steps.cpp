// lindrove_tri02 as one call: the description taken through the run's inputs, the
// console on the run's stream, nalvik.txt written only when the run's outputs are.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "delaunay/kernel.h"
#include "delaunay/steps.h"
#include "in_directory.h"
#include "invariants.h"
#include "kit/files.h"
#include "kit/run.h"
#include "sandbox.h"

using namespace kit;
using namespace delaunay;

namespace {

// The unit square, its exterior listed clockwise as the mesher takes it.
const std::string square = "1\n0\n4\n0\n1,4,3,2\n4\n0\n0 0\n1 0\n1 1\n0 1\n";

}  // namespace

TEST(LindroveTri02Steps, MeshesTheDescriptionOfTheRunToTheCountAnswered)
{
    // the description on disk is no boundary description: only the one the run hands
    // out can be meshed
    const std::string nodes = " EXTERIOR BOUNDARY NUMBER=     1\n"
                              " NODE NUMBER =     1\n NODE NUMBER =     4\n NODE NUMBER =     3\n NODE NUMBER =     2\n"
                              " TOTAL NUMBER OF NODES = ? \n";
    struct {
        const char* answer;
        Outputs outputs;
        bool meshed;
        std::string console_end;
    } cases[] = {
        {"8\n", Outputs::left_out, true,
         " NTOTAL=8\n NEW POINT NUMBER =     5\n NEW POINT NUMBER =     6\n NEW POINT NUMBER =     7\n"
         " NEW POINT NUMBER =     8\n"},
        {"8\n", Outputs::written, true, " NEW POINT NUMBER =     8\n"},
        // no node count: the FINE pair, and still nothing written
        {"abc\n", Outputs::written, false,
         " ***ERROR IN SUBROUTINE FINE***\n ***TOTAL NUMBER OF NODES NOT READ***\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.answer) + (c.outputs == Outputs::written ? " written" : " left out"));
        Sandbox box;
        box.write("INPUT01.TXT", "an earlier description\n");
        const auto before = box.snapshot();
        auto tables = std::make_unique<Tables>();
        std::string typed = c.answer;
        FILE* answers = fmemopen(&typed[0], typed.size(), "r");
        ASSERT_NE(answers, nullptr);
        char* echo = nullptr;
        size_t echo_size = 0;
        FILE* console = open_memstream(&echo, &echo_size);
        ASSERT_NE(console, nullptr);
        kit::Run run;
        run.open = [](const char* file) { return Scanner(file, file == std::string(outline_file) ? square : ""); };
        run.console = console;
        run.warnings = nowhere();
        run.outputs = c.outputs;
        bool meshed = true;
        {
            InDirectory here(box.dir());
            try {
                lindrove_tri02(*tables, run, answers);
            } catch (const Failure&) {
                meshed = false;
            }
        }
        std::fclose(answers);
        std::fclose(console);
        const std::string con(echo, echo_size);
        std::free(echo);

        EXPECT_EQ(meshed, c.meshed);
        EXPECT_EQ(con.compare(0, nodes.size(), nodes), 0) << con;
        ASSERT_GE(con.size(), c.console_end.size());
        EXPECT_EQ(con.substr(con.size() - c.console_end.size()), c.console_end);
        auto after = box.snapshot();
        if (c.meshed && c.outputs == Outputs::written) {
            ASSERT_EQ(after.count("nalvik.txt"), 1u);
            EXPECT_EQ(after["nalvik.txt"].compare(0, 4, "8 1 "), 0) << after["nalvik.txt"];
            after.erase("nalvik.txt");
        }
        EXPECT_EQ(after, before);
        if (!c.meshed) continue;
        const Mesh& m = tables->mesh;
        EXPECT_EQ(m.NNODE, 8);
        // the triangles cover the square once: their areas add up to its area
        double total = 0;
        for (int t = 1; t <= m.NELEM; ++t) total += area(m, t);
        EXPECT_NEAR(total, 1.0, 1e-12);
    }
}
