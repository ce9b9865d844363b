// The block mesher's steps as one call: the scratch rows held in memory as on
// disk, and a run whose outputs are left out touches no file of its working
// directory, yet prints, warns and refuses as a run that writes them.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "in_directory.h"
#include "kit/files.h"
#include "kit/run.h"
#include "mesher/scratch.h"
#include "mesher/steps.h"
#include "sandbox.h"

using namespace kit;
using namespace mesher;

namespace {

// A stream whose bytes the test reads afterwards.
class Captured {
public:
    Captured() : fp_(open_memstream(&bytes_, &size_)) {}
    ~Captured()
    {
        std::fclose(fp_);
        std::free(bytes_);
    }
    Captured(const Captured&) = delete;
    Captured& operator=(const Captured&) = delete;

    FILE* fp() { return fp_; }
    std::string text()
    {
        std::fflush(fp_);
        return std::string(bytes_, size_);
    }

private:
    char* bytes_ = nullptr;
    size_t size_ = 0;
    FILE* fp_;
};

struct Ran {
    std::string console, warnings;
    std::string refusal;  // "file: where: what", or "" for a run that ended well
};

// One run of the steps in `dir` on data2d.txt as given, with fresh tables of its own.
Ran run_steps(const std::string& dir, const MeshConfig& cfg, const std::string& data2d,
              const std::vector<const char*>& args, Outputs outputs)
{
    auto tables = std::make_unique<PelmiroTables>();
    Captured console, warnings;
    const Run run{[&](const char* file) { return Scanner(file, data2d); }, console.fp(), warnings.fp(), outputs};
    std::vector<const char*> argv = {cfg.program};
    argv.insert(argv.end(), args.begin(), args.end());
    Ran r;
    {
        InDirectory here(dir);
        try {
            pelmiro(*tables, run, cfg, static_cast<int>(argv.size()), argv.data());
        } catch (const Failure& f) {
            r.refusal = f.file() + ": " + f.what();
        }
    }
    r.console = console.text();
    r.warnings = warnings.text();
    return r;
}

// The square [0, 2]^2 as one area, its left corners held, a load on its top
// right corner, and two records on model point 9, which is in no area: the
// boundary record fixes something and is warned about.
const char* const square =
    "9 1 1 2 2\n"
    "1 0 0\n2 1 0\n3 2 0\n4 2 1\n5 2 2\n6 1 2\n7 0 2\n8 0 1\n9 5 5\n"
    "1 1000 0.25 1\n"
    "1 1 2 3 4 5 6 7 8 1\n"
    "1 1 1 0 0\n9 1 0 0 0\n"
    "5 0 -10\n9 0 0\n";

std::string replaced(std::string text, const std::string& from, const std::string& to)
{
    return text.replace(text.find(from), from.size(), to);
}

}  // namespace

TEST(ScratchFiles, HoldTheRowsInMemoryAsOnDisk)
{
    // the rows by their forms: a node's number and "%e " per coordinate, a
    // material "%d %e %f %f", an element row led by 1, an init line truncated
    // first, so that only the last one stays
    const std::string node = "1 5.000000e-01 -2.000000e+00 \n2 0.000000e+00 1.250000e+00 \n";
    const std::string element = "1 1.000000e+03 0.250000 1.000000\n1 1 2 3 \n";
    const std::string init = "3 1 1 1 1\n";
    const std::string bound = "1   1 0   0.500000 0.000000\n";
    const std::string force = "2   0.000000 -10.000000\n";
    for (const Outputs outputs : {Outputs::written, Outputs::left_out}) {
        const bool written = outputs == Outputs::written;
        SCOPED_TRACE(written ? "written" : "left out");
        Sandbox box;
        box.write("node.txt", "an earlier run's nodes\n");
        const auto before = box.snapshot();
        {
            InDirectory here(box.dir());
            ScratchFiles scratch(outputs);
            nwrite(scratch, files::node);
            const double xy[4] = {0.5, -2, 0, 1.25};
            append_node(scratch, 1, files::node, xy, 1, 2);
            append_node(scratch, 2, files::node, xy + 2, 1, 2);
            const double ee[1] = {1000}, pp[1] = {0.25}, hh[1] = {1};
            write_materials(scratch, files::element, 1, ee, pp, hh);
            const int triangle[3] = {1, 2, 3};
            append_element(scratch, files::element, triangle, 1, 3);
            write_init(scratch, files::init, 9, 9, 9, 9, 9);
            write_init(scratch, files::init, 3, 1, 1, 1, 1);
            nwrite(scratch, files::bound);
            append_bound(scratch, 1, files::bound, 1, 0, 0.5, 0);
            nwrite(scratch, files::force);
            append_force(scratch, 2, files::force, 0, -10);

            EXPECT_EQ(scratch.read_back(files::node).text(), node);
            EXPECT_EQ(scratch.read_back(files::element).text(), element);
            EXPECT_EQ(scratch.read_back(files::init).text(), init);
            EXPECT_EQ(scratch.read_back(files::bound).text(), bound);
            EXPECT_EQ(scratch.read_back(files::force).text(), force);
            // rows after a read back go on where the text ended
            append_force(scratch, 3, files::force, 1, 0);
            EXPECT_EQ(scratch.read_back(files::force).text(), force + "3   1.000000 0.000000\n");
            if (written) {
                EXPECT_EQ(box.read("node.txt"), "an earlier run's nodes\n");  // until the commit
            }
            scratch.commit();
        }
        if (!written) {
            EXPECT_EQ(box.snapshot(), before);
            continue;
        }
        EXPECT_EQ(box.read("node.txt"), node);
        EXPECT_EQ(box.read("element.txt"), element);
        EXPECT_EQ(box.read("init.txt"), init);
        EXPECT_EQ(box.snapshot().size(), 5u);  // no temporary file left
    }
}

TEST(PelmiroSteps, OutputsLeftOutTouchNoFileAndPrintAsWritten)
{
    const struct {
        const MeshConfig* cfg;
        std::vector<const char*> args;
        const char* output;
    } cases[] = {
        {&pelmiro_const_config, {"2", "0"}, nalvik_file},
        {&pelmiro_const_config, {"1", "1"}, nalvik_file},
        {&pelmiro_tri_config, {"3"}, nalvik_file},
        {&pelmiro_hea_config, {"2"}, brundel_file},
        {&pelmiro_flu_config, {"2"}, gresolt_file},
    };
    const char* const warning = ": data2d.txt: boundary record 2: model point 9 is neither an area corner nor a "
                                "mid-side point; the record is ignored\n";
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.cfg->program) + " " + c.args[0]);
        Sandbox written_box;
        const Ran written = run_steps(written_box.dir(), *c.cfg, square, c.args, Outputs::written);
        ASSERT_EQ(written.refusal, "");
        EXPECT_EQ(written.warnings, c.cfg->program + std::string(warning));
        EXPECT_TRUE(written_box.exists(c.output));
        EXPECT_EQ(written_box.snapshot().size(), 6u);  // five scratch files and the solver input

        // an earlier run's files, which a run that leaves its outputs out must not touch
        Sandbox left_box;
        for (const char* f : {c.output, files::node, files::element, files::bound, files::force, files::init})
            left_box.write(f, std::string("earlier ") + f + "\n");
        const auto before = left_box.snapshot();
        const Ran left = run_steps(left_box.dir(), *c.cfg, square, c.args, Outputs::left_out);
        EXPECT_EQ(left.refusal, "");
        EXPECT_EQ(left.console, written.console);
        EXPECT_EQ(left.warnings, written.warnings);
        EXPECT_EQ(left_box.snapshot(), before);
        // the last step read every scratch file back
        EXPECT_NE(left.console.find("End ... init.txt\nEnd ... node.txt\nEnd ... element.txt\nEnd ... bound.txt\n"
                                    "End ... force.txt\n"),
                  std::string::npos);
    }
}

TEST(PelmiroSteps, ARefusalIsTheSameWithTheOutputsLeftOut)
{
    const struct {
        const char* what;
        std::string data2d;
        std::vector<const char*> args;
        const char* refusal;
    } cases[] = {
        {"a partition number over the tables", square, {"21", "0"}, ": the partition_number 21 is over 20"},
        {"a word for a coordinate", "1 1 0 0 0\n1 0 x\n", {"2", "0"},
         "data2d.txt: model point record 1: expected a real for y, found 'x'"},
        {"an area material past the materials", replaced(square, "7 8 1\n", "7 8 2\n"), {"2", "0"},
         "data2d.txt: area record 1: material 2 is not in 1..1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Sandbox written_box, left_box;
        const Ran written = run_steps(written_box.dir(), pelmiro_const_config, c.data2d, c.args, Outputs::written);
        const Ran left = run_steps(left_box.dir(), pelmiro_const_config, c.data2d, c.args, Outputs::left_out);
        EXPECT_EQ(written.refusal, c.refusal);
        EXPECT_EQ(left.refusal, written.refusal);
        EXPECT_EQ(left.console, written.console);
        EXPECT_TRUE(written_box.snapshot().empty());
        EXPECT_TRUE(left_box.snapshot().empty());
    }
}
