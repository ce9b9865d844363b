// The launcher: which command lines the buttons run, byte for byte, with their
// echo; the element mode and kind they follow; and the real shell with stub
// programs first on the search path that log how they were called.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>

#include "fresh_state.h"
#include "prepost/launcher.h"
#include "prepost/model_file.h"
#include "prepost/panel.h"
#include "prepost/picture.h"
#include "recording_canvas.h"
#include "prepost/startup.h"
#include "work_dir.h"

using namespace kit;
using namespace prepost;

namespace {

// The command lines run while a recorder stands in for the shell, and the
// exit status each of them ends with: the statuses in turn, then one for all.
std::vector<std::string> recorded;
std::vector<int> statuses_in_turn;
int recorded_status = 0;
int record(const char* line)
{
    recorded.push_back(line);
    return recorded.size() <= statuses_in_turn.size() ? statuses_in_turn[recorded.size() - 1] : recorded_status;
}

class Recorder {
public:
    explicit Recorder(int status = 0, std::vector<int> in_turn = {}) : previous_(set_command_runner(record))
    {
        recorded.clear();
        recorded_status = status;
        statuses_in_turn = std::move(in_turn);
    }
    ~Recorder() { set_command_runner(previous_); }

private:
    CommandRunner previous_;
};

// The echo of a command: its characters, NULs up to 32, a line end.
std::string echo_of(const std::string& command)
{
    std::string e = command;
    e.resize(32, '\0');
    return e + "\n";
}

// A click on button (row, column), or on the tab itself (row 0), of a tab
// that the panel has selected.
Console press(State& k, int tab, int row, int col)
{
    k.current_tab = tab;
    return console_and_errors_of([&] { dispatch_button(k, tab, 10 * row + col); });
}

TEST(Launcher, EveryButtonRunsItsCommandsInOrderWithTheirEcho)
{
    struct Case {
        const char* what;
        int tab, row, col, mode, type;
        std::vector<std::string> commands;
        bool echoed;
        int mode_after;
    };
    const std::vector<std::string> none;
    const Case cases[] = {
        {"Delaunay pair", 1, 1, 2, 8, 3, {"lindrove_tri01    ", "lindrove_tri02    "}, false, 8},
        {"second triangle pair", 1, 1, 3, 8, 3, {"tessan_tri01    ", "tessan_tri02    "}, false, 8},
        {"quadrilateral meshers", 1, 2, 2, 3, 3,
         {"lindrove_quad01   ", "lindrove_quad02   ", "lindrove_quad03   ", "lindrove_quad04   "}, false, 3},
        {"mesh 5 triangles", 5, 1, 2, 8, 3, {"pelmiro_const  5 0  "}, true, 3},
        {"mesh 5 quadrilaterals", 5, 1, 2, 8, 4, {"pelmiro_const  5 1  "}, true, 4},
        {"mesh 10 triangles", 5, 1, 3, 8, 3, {"pelmiro_const 10 0  "}, true, 3},
        {"mesh 10 quadrilaterals", 5, 1, 3, 8, 4, {"pelmiro_const 10 1  "}, true, 4},
        // a mesh in memory sets the kind, whatever the kind was before the click
        {"mesh 10 after quadrilaterals", 5, 1, 3, 4, 3, {"pelmiro_const 10 1  "}, true, 4},
        {"solve triangles", 5, 3, 2, 8, 3, {"nalvik_tri          "}, true, 8},
        {"solve quadrilaterals", 5, 3, 2, 8, 4, {"nalvik_quad         "}, true, 8},
        {"solve a quadrilateral mesh", 5, 3, 2, 4, 3, {"nalvik_quad         "}, true, 4},
        {"edit the block model on tab 4", 4, 3, 3, 8, 3, {"notepad data2d.txt"}, true, 8},
        {"edit the mesh on tab 4", 4, 3, 3, 3, 3, {"notepad  nalvik.txt"}, true, 3},
        {"edit the block model on tab 5", 5, 11, 2, 8, 4, {"notepad data2d.txt"}, true, 8},
        {"edit the mesh on tab 5", 5, 11, 2, 4, 4, {"notepad  nalvik.txt"}, true, 4},
        {"tab 1 column 1", 1, 1, 1, 8, 3, none, false, 8},
        {"tab 1 row 2 column 3", 1, 2, 3, 8, 3, none, false, 8},
        {"tab 5 row 3 column 3", 5, 3, 3, 8, 3, none, false, 8},
        {"tab 5 row 11 column 3", 5, 11, 3, 8, 3, none, false, 8},
        {"tab 6 row 3 column 2", 6, 3, 2, 8, 3, none, false, 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WorkDir dir;  // the mesher buttons read a nalvik.txt that is not there
        Recorder r;
        auto k = fresh_state();
        k->element_mode = c.mode;
        k->element_type = c.type;
        const Console out = press(*k, c.tab, c.row, c.col);
        EXPECT_EQ(recorded, c.commands);
        std::string echo = c.tab == 4 ? "Go to tab4(" + std::to_string(c.row) + " " + std::to_string(c.col) + ")\n" : "";
        if (c.echoed) echo += echo_of(c.commands[0]);
        EXPECT_EQ(out.out.substr(0, echo.size()), echo);
        const bool mesher = c.tab == 5 && c.row == 1 && c.col > 1;
        EXPECT_EQ(out.out.substr(echo.size()), mesher ? "Input <nalvik.txt>  \n" : "");
        EXPECT_EQ(k->element_mode, c.mode_after);
    }
}

// The kind of mesh the mesher and solver buttons ask for, and the kind of
// model file the reader, the writer and the editor take, across clicks.
TEST(Launcher, ElementModeAndTypeFollowTheClicks)
{
    Recorder r;
    WorkDir dir;
    auto k = fresh_state();
    struct Step {
        int tab, row, col;
        int mode, type;  // after the click
    };
    const Step steps[] = {
        {5, 1, 1, 8, 4},  // the toggle holds while block models are read
        {5, 0, 0, 8, 4},
        {5, 1, 1, 8, 3},
        {5, 1, 1, 8, 4},
        {5, 1, 2, 4, 4},  // the mesher takes the kind for the mode
        {5, 1, 1, 4, 3},  // a toggle with a mesh in memory lasts ...
        {5, 0, 0, 4, 4},  // ... only until the next click in tab 5
        {4, 3, 1, 8, 4},  // the mode cycle: 4 goes to 8
        {4, 3, 1, 3, 4},
        {5, 0, 0, 3, 3},
        {4, 3, 1, 4, 3},
        {6, 0, 0, 4, 3},  // other tabs leave both
        {1, 0, 0, 4, 3},
    };
    for (const Step& s : steps) {
        press(*k, s.tab, s.row, s.col);
        SCOPED_TRACE("tab " + std::to_string(s.tab) + " button " + std::to_string(s.row) + " " + std::to_string(s.col));
        EXPECT_EQ(k->element_mode, s.mode);
        EXPECT_EQ(k->element_type, s.type);
    }
}

TEST(Launcher, TheModeCycleCollapsesTheNodesUntilTheNextRead)
{
    WorkDir dir;
    dir.box().write("data2d.txt", "3 0 0 0 0  1 1 2  2 3 4  3 5 6");
    auto k = fresh_state();
    press(*k, 4, 3, 2);
    ASSERT_EQ(k->node_x[2], 5);
    press(*k, 4, 3, 1);
    EXPECT_EQ(k->element_mode, 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(k->node_x[i], 0) << i;
        EXPECT_EQ(k->node_y[i], 0) << i;
    }
    EXPECT_EQ(k->model_loaded, 1) << "still drawn, as one point";
    EXPECT_EQ(k->node_count, 3);
}

// The vertices of the model square's shapes (viewport 2), one line per shape.
std::string model_picture(State& k)
{
    RecordingCanvas c;
    console_of([&] { compose_picture(k, c); });
    std::string s;
    for (const auto& shape : Recorded::in(c.r.shapes, 2)) {
        s += std::to_string(static_cast<int>(shape.shape)) + ":";
        for (const auto& v : shape.v) s += " " + std::to_string(v[0]) + "," + std::to_string(v[1]);
        s += "\n";
    }
    return s;
}

// One block of eight points, the square 0..2, and a mesh of another model.
const char* const one_block =
    "8 1 1 0 0\n1 0 0\n2 1 0\n3 2 0\n4 2 1\n5 2 2\n6 1 2\n7 0 2\n8 0 1\n1 1000 0.3 1\n1 1 2 3 4 5 6 7 8 1\n";
const char* const other_mesh = "4 1 2 0 0\n1 0 0\n2 9 0\n3 9 9\n4 0 9\n1 1000 0.3 1\n1 1 2 3 1\n2 1 3 4 1\n";

// A mesher that ends with a status other than 0 has written no mesh of this
// model: the older nalvik.txt beside it is not read, and the model in memory
// keeps its element kind and its picture. The console says so after the echo,
// standard error in one line.
TEST(Launcher, AFailedMesherReadsNothingAndKeepsTheModelAndItsKind)
{
    struct Case {
        const char* what;
        int row, col, type, status;
        const char* command;
    };
    const Case cases[] = {
        {"5 divisions, triangles, refused model", 1, 2, 3, 2, "pelmiro_const  5 0  "},
        {"5 divisions, quadrilaterals, bad command line", 1, 2, 4, 1, "pelmiro_const  5 1  "},
        {"10 divisions, triangles, not found", 1, 3, 3, 127, "pelmiro_const 10 0  "},
        {"10 divisions, quadrilaterals, killed", 1, 3, 4, 137, "pelmiro_const 10 1  "},
        {"no shell", 1, 2, 3, -1, "pelmiro_const  5 0  "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WorkDir dir;
        dir.box().write("data2d.txt", one_block);
        dir.box().write("nalvik.txt", other_mesh);
        auto k = fresh_state();
        press(*k, 4, 3, 2);
        ASSERT_EQ(k->read_element_mode, 8);
        k->element_type = c.type;
        const std::string before = model_picture(*k);
        ASSERT_NE(before, "");

        Recorder r(c.status);
        const Console out = press(*k, 5, c.row, c.col);
        EXPECT_EQ(recorded, std::vector<std::string>{c.command});
        const std::string status = std::to_string(c.status);
        EXPECT_EQ(out.out, echo_of(c.command) + "Mesher Failed (status " + status + ") ... nalvik.txt not read\n");
        EXPECT_EQ(out.err, "korvanta: pelmiro_const ended with status " + status +
                               "; nalvik.txt is not read, the model stays\n");
        EXPECT_EQ(k->element_mode, 8);
        EXPECT_EQ(k->element_type, c.type);
        EXPECT_EQ(k->read_element_mode, 8);
        EXPECT_EQ(k->node_count, 8);
        EXPECT_EQ(k->element_count, 1);
        EXPECT_EQ(model_picture(*k), before);
    }
}

TEST(Launcher, AFailedMesherKeepsAQuadrilateralMeshInMemory)
{
    WorkDir dir;
    dir.box().write("nalvik.txt", "4 1 1 0 0\n1 0 0\n2 2 0\n3 2 2\n4 0 2\n1 1000 0.3 1\n1 1 2 3 4 1\n");
    auto k = fresh_state();
    k->element_mode = 4;
    press(*k, 4, 3, 2);
    const std::string before = model_picture(*k);
    dir.box().write("nalvik.txt", other_mesh);

    Recorder r(2);
    const Console out = press(*k, 5, 1, 2);
    EXPECT_EQ(recorded, std::vector<std::string>{"pelmiro_const  5 1  "});
    EXPECT_EQ(out.err, "korvanta: pelmiro_const ended with status 2; nalvik.txt is not read, the model stays\n");
    EXPECT_EQ(k->element_mode, 4);
    EXPECT_EQ(k->node_count, 4);
    EXPECT_EQ(model_picture(*k), before);
}

// Tab 1's drawing road stops at the first of its programs that fails: a
// lindrove_tri02 started after it would mesh an older INPUT01.TXT. The
// console and standard error say which; nothing in memory or on disk changes.
TEST(Launcher, TheDrawingRoadStopsAtTheFirstProgramThatFails)
{
    const std::string outline = "lindrove_tri01    ", mesh = "lindrove_tri02    ";
    struct Case {
        const char* what;
        std::vector<int> statuses;
        std::vector<std::string> run;
        const char* out;
        const char* err;
    };
    const Case cases[] = {
        {"the drawing refused", {3}, {outline}, "Mesher Failed (status 3)\n",
         "korvanta: lindrove_tri01 ended with status 3; lindrove_tri02 is not started\n"},
        {"the outline program not found", {127}, {outline}, "Mesher Failed (status 127)\n",
         "korvanta: lindrove_tri01 ended with status 127; lindrove_tri02 is not started\n"},
        {"the outline program killed", {137}, {outline}, "Mesher Failed (status 137)\n",
         "korvanta: lindrove_tri01 ended with status 137; lindrove_tri02 is not started\n"},
        {"the mesh refused", {0, 4}, {outline, mesh}, "Mesher Failed (status 4)\n",
         "korvanta: lindrove_tri02 ended with status 4\n"},
        {"both good", {0, 0}, {outline, mesh}, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WorkDir dir;
        dir.box().write("nalvik.txt", other_mesh);
        auto k = fresh_state();
        k->element_mode = 3;
        press(*k, 4, 3, 2);
        const auto model = std::make_unique<Model>(*k);
        const std::string picture = model_picture(*k);
        const auto files = dir.box().snapshot();

        Recorder r(0, c.statuses);
        const Console out = press(*k, 1, 1, 2);
        EXPECT_EQ(recorded, c.run);
        EXPECT_EQ(out.out, c.out);
        EXPECT_EQ(out.err, c.err);
        EXPECT_EQ(std::memcmp(static_cast<const Model*>(k.get()), model.get(), sizeof(Model)), 0);
        EXPECT_EQ(model_picture(*k), picture);
        EXPECT_EQ(dir.box().snapshot(), files);
    }
}

// The other meshers of tab 1 are outside programs: each runs whatever the
// one before ended with, and nothing is said of their statuses.
TEST(Launcher, TheOutsideMeshersAllRunWhateverTheyEndWith)
{
    Recorder r(127);
    auto k = fresh_state();
    const Console tessan = press(*k, 1, 1, 3);
    EXPECT_EQ(recorded, (std::vector<std::string>{"tessan_tri01    ", "tessan_tri02    "}));
    const Console quads = press(*k, 1, 2, 2);
    EXPECT_EQ(recorded.size(), 6u);
    for (const Console* c : {&tessan, &quads}) {
        EXPECT_EQ(c->out, "");
        EXPECT_EQ(c->err, "");
    }
}

// The nodal result files of a square of four nodes, from an earlier solve.
const char* const four_node_mesh = "4 1 2 0 0\n1 0 0\n2 8 0\n3 8 8\n4 0 8\n1 1000 0.3 2\n1 1 2 3 1\n2 1 3 4 1\n";
const char* const earlier_disp = "1 1 0 \n2 2 0 \n3 3 0 \n4 4 0 \n";
const char* const earlier_triples = "1 1 0 0 \n2 2 0 0 \n3 3 0 0 \n4 4 0 0 \n";

// A solver that ends with a status other than 0 has written no results of
// this model: RUN says so, and until a RUN succeeds every button of tab 6
// that would draw a field draws none and says why, whatever the result files
// on disk hold. Results on disk before any RUN are read as they are.
TEST(Launcher, AFailedSolverLeavesTheResultFilesUnreadUntilARunSucceeds)
{
    struct Case {
        const char* what;
        int type, status;
        const char* command;
        const char* solver;
    };
    const Case cases[] = {
        {"triangles held nowhere", 3, 3, "nalvik_tri          ", "nalvik_tri"},
        {"quadrilaterals, a solver killed", 4, 137, "nalvik_quad         ", "nalvik_quad"},
        {"no shell", 3, -1, "nalvik_tri          ", "nalvik_tri"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WorkDir dir;
        dir.box().write("nalvik.txt", four_node_mesh);
        dir.box().write("result_nalvik.txt", earlier_disp);
        dir.box().write("result_nalvik_stress.txt", earlier_triples);
        dir.box().write("result_nalvik_strain.txt", earlier_triples);
        auto k = fresh_state();
        k->element_mode = 3;
        press(*k, 4, 3, 2);
        // the files of before: read, as any time before a RUN
        ASSERT_NE(press(*k, 6, 1, 2).out.find("Range Check End ... {1.000000 4.000000}\n"), std::string::npos);
        k->element_type = c.type;
        k->element_mode = c.type == 3 ? 3 : 8;  // the tab 5 entry step keeps the kind chosen

        const std::string status = std::to_string(c.status);
        const std::string failed = "Solver Failed (status " + status + ") ... results not read\n";
        const std::string why = std::string("korvanta: ") + c.solver + " ended with status " + status +
                                "; the result files are not read until a RUN succeeds\n";
        {
            Recorder r(c.status);
            const Console run = press(*k, 5, 3, 2);
            EXPECT_EQ(recorded, std::vector<std::string>{c.command});
            EXPECT_EQ(run.out, echo_of(c.command) + failed);
            EXPECT_EQ(run.err, why);
        }
        for (int row : {1, 2, 6, 7, 8, 9, 10})
            for (int col = 1; col <= 3; ++col) {
                SCOPED_TRACE("tab 6 button " + std::to_string(row) + " " + std::to_string(col));
                k->results_shown = true;
                k->deform_on = true;
                const Console out = press(*k, 6, row, col);
                EXPECT_EQ(out.out, failed);
                EXPECT_EQ(out.err, why);
                EXPECT_FALSE(k->results_shown);
                EXPECT_EQ(k->deform_on, row == 1) << "row 1 keeps the deformed shape, as ever";
                EXPECT_EQ(k->node_scalar[3], 4) << "the field in memory is not replaced";
            }
        // the marker switches of row 4 work as ever
        EXPECT_EQ(press(*k, 6, 4, 2).err, "");
        EXPECT_TRUE(k->show_bc);

        Recorder r(0);
        const Console run = press(*k, 5, 3, 2);
        EXPECT_EQ(run.out, echo_of(c.command));
        EXPECT_EQ(run.err, "");
        dir.box().write("result_nalvik.txt", "1 0 0 \n2 0 0 \n3 0 0 \n4 0 5 \n");
        const Console disp = press(*k, 6, 1, 2);
        EXPECT_EQ(disp.err, "");
        EXPECT_NE(disp.out.find("Range Check End ... {0.000000 5.000000}\n"), std::string::npos) << disp.out;
        EXPECT_TRUE(k->results_shown);
    }
}

// A mesher's new model, read at once, ends a refused READ: the mesh is what
// the model in memory and nalvik.txt both hold, so key s saves it again.
TEST(Launcher, AMeshReadFromTheMesherEndsARefusedRead)
{
    WorkDir dir;
    dir.box().write("nalvik.txt", "4 1 1 0 0\n1 0 0\n2 1 0\n3 1 one\n");
    auto k = fresh_state();
    k->element_mode = 3;
    ASSERT_NE(press(*k, 4, 3, 2).err, "");
    dir.box().write("nalvik.txt", other_mesh);  // what the mesher writes
    Recorder r(0);
    ASSERT_EQ(press(*k, 5, 1, 2).err, "");
    const Console save = console_and_errors_of([&] { write_model(*k); });
    EXPECT_EQ(save.out, "Write <nalvik.txt>  \n");
    EXPECT_EQ(save.err, "");
}

// Sets an environment variable for the time of a test, or removes it.
class EnvVar {
public:
    EnvVar(const char* name, const std::optional<std::string>& value) : name_(name)
    {
        if (const char* old = std::getenv(name)) old_ = old;
        if (value)
            setenv(name, value->c_str(), 1);
        else
            unsetenv(name);
    }
    ~EnvVar()
    {
        if (old_)
            setenv(name_, old_->c_str(), 1);
        else
            unsetenv(name_);
    }
    EnvVar(const EnvVar&) = delete;
    EnvVar& operator=(const EnvVar&) = delete;

private:
    const char* name_;
    std::optional<std::string> old_;
};

// A program in the sandbox's stubs/ that appends its name and its arguments,
// each in brackets, to calls.txt in the working directory, then does more.
void stub(const Sandbox& box, const std::string& name, const std::string& more = "")
{
    mkdir(box.path("stubs").c_str(), 0755);
    box.write("stubs/" + name, "#!/bin/sh\n"
                               "{ printf '%s' \"$(basename \"$0\")\"; for a in \"$@\"; do printf ' [%s]' \"$a\"; done; echo; } >> calls.txt\n" +
                                   more);
    chmod(box.path("stubs/" + name).c_str(), 0755);
}

// The stubs first on the search path, then the suite's programs (notepad).
std::string stub_path(const Sandbox& box) { return box.path("stubs") + ":" + SUITE_BIN_DIR + ":/usr/bin:/bin"; }

const char* const meshed =
    "4 1 2 1 1\n1 0 0\n2 2 0\n3 2 1\n4 0 1\n1 210000 0.3 1\n1 1 2 3 1\n2 1 3 4 1\n1 1 1 0 0\n3 0 -5\n";

size_t square_shape_count(State& k)
{
    RecordingCanvas c;
    console_of([&] { compose_picture(k, c); });
    return Recorded::in(c.r.shapes, 2).size();
}

TEST(LauncherShell, TabFiveWaitsForEachProgramAndReadsTheMeshWithoutDrawingIt)
{
    WorkDir dir;
    const Sandbox& box = dir.box();
    // each program takes a while and leaves its file only at its end
    stub(box, "pelmiro_const", "echo pelmiro ran\nsleep 0.3\nprintf '%s' '" + std::string(meshed) + "' > nalvik.txt\n");
    stub(box, "nalvik_tri", "sleep 0.3\necho 1 > result_nalvik.txt\n");
    stub(box, "fake_editor");
    EnvVar path("PATH", stub_path(box));
    EnvVar visual("VISUAL", std::nullopt);
    EnvVar editor("EDITOR", "fake_editor");

    auto k = fresh_state();
    press(*k, 5, 0, 0);
    const Console mesh = press(*k, 5, 1, 2);
    EXPECT_EQ(mesh.out, "pelmiro ran\n" + echo_of("pelmiro_const  5 0  ") + "Input <nalvik.txt>  \n4 1 2 1 1 \n"
                        "1    210000.000000 0.300000 1.000000\n"
                        "1    1 1 0    0.000000 0.000000 0.000000\n"
                        "3  :  0.000000 -5.000000 \n");
    EXPECT_EQ(mesh.err, "");
    EXPECT_EQ(k->node_count, 4);
    EXPECT_EQ(k->element_count, 2);
    EXPECT_EQ(k->model_loaded, 0) << "not drawn before tab 4 reads a model";
    EXPECT_EQ(square_shape_count(*k), 0u);

    const Console solve = press(*k, 5, 3, 2);
    EXPECT_TRUE(box.exists("result_nalvik.txt")) << "the solver had ended";
    EXPECT_EQ(solve.out, echo_of("nalvik_tri          "));

    const Console edit = press(*k, 5, 11, 2);
    EXPECT_EQ(edit.out, echo_of("notepad  nalvik.txt"));

    press(*k, 4, 3, 2);
    EXPECT_EQ(k->model_loaded, 1);
    EXPECT_EQ(square_shape_count(*k), 2u);
    EXPECT_FLOAT_EQ(k->view_xmin, -0.25f);

    EXPECT_EQ(box.read("calls.txt"), "pelmiro_const [5] [0]\nnalvik_tri\nfake_editor [nalvik.txt]\n");
}

TEST(LauncherShell, TabOneRunsItsMeshersInTurnAndCarriesOnPastMissingOnes)
{
    WorkDir dir;
    const Sandbox& box = dir.box();
    // the second program of the pair starts only once the first has written its file
    stub(box, "lindrove_tri01", "sleep 0.2\necho outline > INPUT01.TXT\n");
    stub(box, "lindrove_tri02", "cat INPUT01.TXT >> calls.txt\n");
    EnvVar path("PATH", stub_path(box));

    auto k = fresh_state();
    const Console delaunay = press(*k, 1, 1, 2);
    const Console tessan = press(*k, 1, 1, 3);
    const Console quads = press(*k, 1, 2, 2);
    const Console again = press(*k, 1, 1, 2);
    EXPECT_EQ(box.read("calls.txt"), "lindrove_tri01\nlindrove_tri02\noutline\nlindrove_tri01\nlindrove_tri02\noutline\n");
    for (const Console* c : {&delaunay, &tessan, &quads, &again}) EXPECT_EQ(c->out, "") << "nothing is echoed";
    EXPECT_EQ(delaunay.err, "");
    // the shell says which programs it cannot find, each of them
    for (const char* missing : {"tessan_tri01", "tessan_tri02"})
        EXPECT_NE(tessan.err.find(std::string(missing) + ": not found"), std::string::npos) << tessan.err;
    for (const char* missing : {"lindrove_quad01", "lindrove_quad02", "lindrove_quad03", "lindrove_quad04"})
        EXPECT_NE(quads.err.find(std::string(missing) + ": not found"), std::string::npos) << quads.err;
}

// A mesher that leaves a broken nalvik.txt: the block model read before stays
// in memory and drawn, and it is not saved over the mesh file.
TEST(LauncherShell, ARefusedMeshKeepsTheModelBefore)
{
    WorkDir dir;
    const Sandbox& box = dir.box();
    stub(box, "pelmiro_const", "echo '4 1 2 0 0  1 0 0' > nalvik.txt\n");
    EnvVar path("PATH", stub_path(box));
    box.write("data2d.txt", "3 0 0 0 0  1 0 0  2 4 0  3 0 4");

    auto k = fresh_state();
    press(*k, 4, 3, 2);
    ASSERT_EQ(k->read_element_mode, 8);
    const Console mesh = press(*k, 5, 1, 2);
    EXPECT_EQ(mesh.err, "korvanta: nalvik.txt: node record 2: the file ends before the node number\n");
    EXPECT_EQ(k->node_count, 3);
    EXPECT_EQ(k->node_x[1], 4);
    EXPECT_EQ(k->model_loaded, 1);
    EXPECT_EQ(k->element_mode, 3) << "the mesher's kind, as for a good mesh";

    const std::string broken = box.read("nalvik.txt");
    const Console save = console_and_errors_of([&] { write_model(*k); });
    EXPECT_EQ(save.err,
              "korvanta: nalvik.txt: the model in memory has 8 nodes per element, not 3; the file is left as it was\n");
    EXPECT_EQ(box.read("nalvik.txt"), broken);
}

// The exit status of a command as the shell shows it, and a mesher that
// fails through the real shell.
TEST(LauncherShell, CommandsEndWithTheStatusTheShellShows)
{
    const struct { const char* what; const char* stub; int status; } cases[] = {
        {"a good run", "exit 0\n", 0},
        {"a refusal", "exit 2\n", 2},
        {"a program not there", nullptr, 127},
        {"a program killed", "kill -KILL $$\n", 128 + 9},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        WorkDir dir;
        if (c.stub) stub(dir.box(), "pelmiro_const", c.stub);
        mkdir(dir.box().path("stubs").c_str(), 0755);
        EnvVar path("PATH", dir.box().path("stubs") + ":/usr/bin:/bin");
        int status = -2;
        console_and_errors_of([&] { status = run_command(Command::mesh5_tri, false); });
        EXPECT_EQ(status, c.status);
    }
}

TEST(LauncherShell, AMesherThatFailsLeavesTheOlderMeshUnread)
{
    WorkDir dir;
    const Sandbox& box = dir.box();
    stub(box, "pelmiro_const", "echo 'data2d.txt: cannot be opened' >&2\nexit 2\n");
    EnvVar path("PATH", stub_path(box));
    box.write("data2d.txt", one_block);
    box.write("nalvik.txt", other_mesh);

    auto k = fresh_state();
    press(*k, 4, 3, 2);
    const std::string before = model_picture(*k);
    std::remove(box.path("data2d.txt").c_str());
    const Console mesh = press(*k, 5, 1, 2);
    EXPECT_EQ(mesh.out, echo_of("pelmiro_const  5 0  ") + "Mesher Failed (status 2) ... nalvik.txt not read\n");
    EXPECT_EQ(mesh.err, "data2d.txt: cannot be opened\n"
                        "korvanta: pelmiro_const ended with status 2; nalvik.txt is not read, the model stays\n");
    EXPECT_EQ(k->element_mode, 8);
    EXPECT_EQ(k->node_count, 8);
    EXPECT_EQ(model_picture(*k), before);
    EXPECT_EQ(box.read("nalvik.txt"), other_mesh);
    EXPECT_EQ(box.read("calls.txt"), "pelmiro_const [5] [0]\n");
}

// notepad opens its file in $VISUAL, else $EDITOR, else vi, and waits.
TEST(Notepad, TakesTheUsersEditor)
{
    struct Case {
        const char* what;
        std::optional<std::string> visual, editor;
        const char* called;
    };
    const Case cases[] = {
        {"VISUAL first", "visual_stub", "editor_stub", "visual_stub [data2d.txt]\n"},
        {"EDITOR when VISUAL is empty", "", "editor_stub", "editor_stub [data2d.txt]\n"},
        {"EDITOR alone, with an option", std::nullopt, "editor_stub -w", "editor_stub [-w] [data2d.txt]\n"},
        {"vi when neither is set", std::nullopt, std::nullopt, "vi [data2d.txt]\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WorkDir dir;
        for (const char* name : {"visual_stub", "editor_stub", "vi"}) stub(dir.box(), name, "sleep 0.1\necho done >> calls.txt\n");
        EnvVar path("PATH", stub_path(dir.box()));
        EnvVar visual("VISUAL", c.visual);
        EnvVar editor("EDITOR", c.editor);
        const RunResult r = dir.box().run("notepad", {"data2d.txt"});
        EXPECT_EQ(r.status, 0);
        EXPECT_EQ(dir.box().read("calls.txt"), std::string(c.called) + "done\n");
    }
}

TEST(SearchPath, KorvantasDirectoryComesFirstAndNeverTheCurrentOne)
{
    EXPECT_EQ(path_with_first("/opt/suite/bin", "/usr/bin:/bin"), "/opt/suite/bin:/usr/bin:/bin");
    // an empty path, or an empty entry, would be the current directory to the shell
    EXPECT_EQ(path_with_first("/opt/suite/bin", ""), "/opt/suite/bin:/usr/local/bin:/usr/bin:/bin");
    EXPECT_EQ(path_with_first("/opt/suite/bin", nullptr), "/opt/suite/bin:/usr/local/bin:/usr/bin:/bin");
    // the running program is this test's own, in the build's tests/ directory
    const std::string own = own_directory(nullptr);
    EXPECT_EQ(own, std::string(SUITE_BIN_DIR).substr(0, std::string(SUITE_BIN_DIR).rfind('/')) + "/tests");
}

}  // namespace
