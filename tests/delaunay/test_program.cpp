// lindrove_tri02 as one call on a description in memory: every step runs, the working
// directory is left alone.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>

#include "invariants.h"
#include "delaunay/kernel.h"
#include "delaunay/program.h"
#include "kit/files.h"
#include "in_directory.h"
#include "sandbox.h"

using namespace kit;
using namespace delaunay;

namespace {

// The unit square, its exterior listed clockwise as the mesher takes it.
const std::string square = "1\n0\n4\n0\n1,4,3,2\n4\n0\n0 0\n1 0\n1 1\n0 1\n";

}  // namespace

TEST(LindroveTri02InMemory, MeshesToTheCountAnsweredAndWritesNothing)
{
    struct { const char* answer; bool meshed; } cases[] = {
        {"8\n", true},
        {"abc\n", false},  // no node count: the FINE pair, and still nothing written
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        Sandbox box;
        box.write("INPUT01.TXT", "an earlier description\n");
        const auto before = box.snapshot();
        auto in = std::make_unique<Outline>();
        auto m = std::make_unique<Mesh>();
        std::string typed = c.answer;
        FILE* answers = fmemopen(&typed[0], typed.size(), "r");
        ASSERT_NE(answers, nullptr);
        bool meshed = true;
        {
            InDirectory here(box.dir());
            Quiet quiet;
            const Scanner description(outline_file, square);
            try {
                lindrove_tri02(*in, *m, answers, &description);
            } catch (const Failure&) {
                meshed = false;
            }
        }
        std::fclose(answers);
        EXPECT_EQ(meshed, c.meshed);
        EXPECT_EQ(box.snapshot(), before);
        if (!c.meshed) continue;
        EXPECT_EQ(m->NNODE, 8);
        // the triangles cover the square once: their areas add up to its area
        double total = 0;
        for (int t = 1; t <= m->NELEM; ++t) total += area(*m, t);
        EXPECT_NEAR(total, 1.0, 1e-12);
    }
}
