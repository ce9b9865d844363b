// Two batch programs started together in one directory, and names planted where a
// program puts its temporary files. The second program waits until the first has
// ended, so a run that ends with status 0 leaves every file it wrote as its own
// whole output; a link or FIFO at a temporary name is passed over, never followed.
#include <gtest/gtest.h>

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <ostream>
#include <cstdio>
#include <set>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "jobs.h"

namespace {

// A program started in the background in the sandbox's directory.
struct Started {
    pid_t pid = -1;
    std::string console;  // its standard output and error go to console + ".out" and ".err"
};

// Starts the job with standard input from `input` (a descriptor the child reads)
// once the pipe `gate` (or none: -1, -1) reaches its end, when every holder of
// its writing end has closed it.
Started start(const Sandbox& box, const Job& job, const std::string& console, int input, int gate = -1,
              int gate_writer = -1)
{
    std::vector<std::string> argv_s{bin_path(job.program)};
    argv_s.insert(argv_s.end(), job.args.begin(), job.args.end());
    Started s;
    s.console = console;
    s.pid = fork();
    if (s.pid == 0) {
        if (gate_writer >= 0) close(gate_writer);
        if (chdir(box.dir().c_str()) != 0) _exit(126);
        int out = open((console + ".out").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        int err = open((console + ".err").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (input < 0 || out < 0 || err < 0) _exit(126);
        dup2(input, 0);
        dup2(out, 1);
        dup2(err, 2);
        char go;
        if (gate >= 0)
            while (read(gate, &go, 1) > 0) {
            }
        std::vector<char*> argv;
        for (auto& a : argv_s) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execv(argv[0], argv.data());
        _exit(127);
    }
    return s;
}

// Whether the program has ended; its result then goes to *r.
bool ended(const Started& s, RunResult* r, bool wait)
{
    int st = 0;
    if (waitpid(s.pid, &st, wait ? 0 : WNOHANG) != s.pid) return false;
    if (WIFEXITED(st)) r->status = WEXITSTATUS(st);
    r->out = read_file(s.console + ".out");
    r->err = read_file(s.console + ".err");
    return true;
}

RunResult finish(const Started& s, double timeout = 60)
{
    RunResult r;
    const auto begin = std::chrono::steady_clock::now();
    while (!ended(s, &r, false)) {
        if (std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count() > timeout) {
            kill(s.pid, SIGKILL);
            ended(s, &r, true);
            r.timed_out = true;
            r.status = -1;
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return r;
}

// Starts every job in the sandbox's directory at once (each child waits on one
// pipe until all are forked) and waits for them all.
std::vector<RunResult> run_together(const Sandbox& box, const std::vector<Job>& jobs)
{
    int gate[2];
    if (pipe2(gate, O_CLOEXEC) != 0) ADD_FAILURE() << "no pipe";
    std::vector<Started> started;
    for (size_t i = 0; i < jobs.size(); ++i) {
        const std::string console = box.dir() + "/../together." + std::to_string(i);
        box.write("../together." + std::to_string(i) + ".in", jobs[i].input);
        int in = open((console + ".in").c_str(), O_RDONLY | O_CLOEXEC);
        started.push_back(start(box, jobs[i], console, in, gate[0], gate[1]));
        close(in);
    }
    close(gate[0]);
    close(gate[1]);  // all go
    std::vector<RunResult> results;
    for (const Started& s : started) results.push_back(finish(s));
    return results;
}

// Two programs started together on one set of inputs, and the files each writes.
struct Together {
    const char* name;
    Files inputs;
    Job first, second;
    std::vector<std::string> first_writes, second_writes;
};

const std::vector<std::string> scratch_files = {"node.txt", "element.txt", "bound.txt", "force.txt", "init.txt"};

std::vector<std::string> plus(std::vector<std::string> v, const std::string& more)
{
    v.push_back(more);
    return v;
}

const JobPair& pair_of(const std::string& program)
{
    for (const JobPair& p : writers())
        if (p.later.program == program) return p;
    throw std::runtime_error("no job pair of " + program);
}

std::vector<Together> togethers()
{
    const Files blocks = pair_of("pelmiro_const").later.inputs;
    // tombrel's inputs: nalvik_tri reads the same nalvik.txt (held, unloaded: its results are zeros)
    const Files thermal = pair_of("tombrel").later.inputs;
    const std::vector<std::string> structural = pair_of("tombrel").outputs;
    return {
        // the road to tombrel: one mesh meshed twice, as nalvik.txt and as brundel.txt
        {"MeshersOfTombrelsRoad", blocks, {"pelmiro_tri", {"20"}, "", {}}, {"pelmiro_hea", {"20"}, "", {}},
         plus(scratch_files, "nalvik.txt"), plus(scratch_files, "brundel.txt")},
        {"TwoPelmiroConst", blocks, {"pelmiro_const", {"14", "0"}, "", {}}, {"pelmiro_const", {"9", "1"}, "", {}},
         plus(scratch_files, "nalvik.txt"), plus(scratch_files, "nalvik.txt")},
        {"NalvikTriAndTombrel", thermal, {"nalvik_tri", {}, "", {}}, {"tombrel", {}, "", {}}, structural, structural},
    };
}

void PrintTo(const Together& t, std::ostream* os) { *os << t.name; }

struct Lone {
    Files outputs;
    std::string out;
};

Lone alone(const Files& inputs, const Job& job, const std::vector<std::string>& writes)
{
    Sandbox box;
    for (const auto& [name, bytes] : inputs) box.write(name, bytes);
    RunResult r = run_job(box, job);
    EXPECT_EQ(r.status, 0) << job.program << ": " << r.err;
    return {files_of(box, writes), r.out};
}

class SharedDirectory : public testing::TestWithParam<Together> {};

TEST_P(SharedDirectory, TwoRunsStartedTogetherNeverMixTheirFiles)
{
    const Together& t = GetParam();
    const Lone a = alone(t.inputs, t.first, t.first_writes), b = alone(t.inputs, t.second, t.second_writes);
    std::set<std::string> both;
    for (const std::string& f : t.first_writes)
        for (const std::string& g : t.second_writes)
            if (f == g) both.insert(f);
    const int trials = 20;
    int first_last = 0;
    for (int k = 0; k < trials; ++k) {
        SCOPED_TRACE("trial " + std::to_string(k + 1));
        Sandbox box;
        for (const auto& [name, bytes] : t.inputs) box.write(name, bytes);
        const std::vector<RunResult> r = run_together(box, {t.first, t.second});
        // each program, having waited for the other, runs as it runs alone
        EXPECT_EQ(r[0].status, 0) << r[0].err;
        EXPECT_EQ(r[1].status, 0) << r[1].err;
        EXPECT_EQ(r[0].out, a.out);
        EXPECT_EQ(r[1].out, b.out);
        Files left = box.snapshot();
        for (const auto& [name, bytes] : t.inputs) {
            EXPECT_EQ(left[name], bytes) << "input " << name;
            left.erase(name);
        }
        // the files both write come whole from one run, all from the same one
        int from_first = 0, from_second = 0;
        for (const std::string& f : both) {
            const std::string bytes = left[f];
            left.erase(f);
            from_first += bytes == a.outputs.at(f);
            from_second += bytes == b.outputs.at(f);
            EXPECT_TRUE(bytes == a.outputs.at(f) || bytes == b.outputs.at(f)) << f << " is neither run's";
        }
        EXPECT_TRUE(from_first == int(both.size()) || from_second == int(both.size()))
            << from_first << " of the " << both.size() << " files both write are the first program's, " << from_second
            << " the second's";
        first_last += from_first == int(both.size()) && from_second != int(both.size());
        // and each one's own files are its own
        for (const auto& [writes, lone] : {std::pair{&t.first_writes, &a}, std::pair{&t.second_writes, &b}})
            for (const std::string& f : *writes) {
                if (both.count(f)) continue;
                EXPECT_EQ(left[f], lone->outputs.at(f)) << f;
                left.erase(f);
            }
        for (const auto& [name, bytes] : left) ADD_FAILURE() << name << " is left in the directory";
    }
    std::printf("%s: the first program's files were the later ones in %d of %d trials\n", t.name, first_last, trials);
}

INSTANTIATE_TEST_SUITE_P(Pairs, SharedDirectory, testing::ValuesIn(togethers()),
                         [](const testing::TestParamInfo<Together>& info) { return std::string(info.param.name); });

// A program started while another holds the directory waits for it to end, and
// then does all of its work: lindrove_tri02 held at its prompt, pelmiro_const
// started beside it. Both write nalvik.txt; the later one's stays.
TEST(SharedDirectoryWait, ASecondProgramWaitsUntilTheFirstHasEnded)
{
    const JobPair& delaunay = pair_of("lindrove_tri02");
    const JobPair& blocks = pair_of("pelmiro_const");
    Sandbox box;
    put_inputs(box, delaunay.later);
    put_inputs(box, blocks.later);
    int prompt[2];
    ASSERT_EQ(pipe2(prompt, O_CLOEXEC), 0);
    const Started first = start(box, delaunay.later, box.dir() + "/../first", prompt[0]);
    close(prompt[0]);
    // the first has the directory once it asks for the node count
    RunResult r1, r2;
    for (int i = 0; i < 5000 && read_file(first.console + ".out").find("TOTAL NUMBER OF NODES") == std::string::npos;
         ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    ASSERT_NE(read_file(first.console + ".out").find("TOTAL NUMBER OF NODES"), std::string::npos);
    int none = open("/dev/null", O_RDONLY | O_CLOEXEC);
    const Started second = start(box, blocks.later, box.dir() + "/../second", none);
    close(none);
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    EXPECT_FALSE(ended(second, &r2, false)) << "the second program did not wait: " << r2.err;
    EXPECT_EQ(read_file(second.console + ".out"), "") << "the second program read its input already";
    ASSERT_EQ(write(prompt[1], "4000\n", 5), 5);
    close(prompt[1]);
    r1 = finish(first);
    if (r2.status < 0) r2 = finish(second);
    EXPECT_EQ(r1.status, 0) << r1.err;
    EXPECT_EQ(r2.status, 0) << r2.err;
    EXPECT_EQ(box.read("nalvik.txt"), reference(blocks, true).outputs.at("nalvik.txt")) << "the later run's mesh";
}

// The temporary names of `output` that a program of process `pid` tries first.
std::string temp_name(const std::string& output, pid_t pid, int k)
{
    return output + "." + std::to_string(pid) + (k == 0 ? "" : "." + std::to_string(k)) + ".tmp";
}

class PlantedNames : public testing::TestWithParam<JobPair> {};

TEST_P(PlantedNames, ALinkOrFifoAtATemporaryNameIsNotFollowed)
{
    const JobPair& p = GetParam();
    const std::string bait = "bait.txt", bait_bytes = "a file of the user's that no run may touch\n";
    for (bool fifo : {false, true}) {
        SCOPED_TRACE(fifo ? "FIFOs planted" : "links planted");
        Sandbox box;
        put_inputs(box, p.earlier);
        for (const auto& [name, bytes] : reference(p, false).outputs) box.write(name, bytes);
        put_inputs(box, p.later);
        box.write(bait, bait_bytes);
        // the program keeps the process id of the child that plants: its first two
        // temporary names of every output are taken before it starts
        RunResult r = box.run_prepared(p.later.program, p.later.args, p.later.input, [&] {
            for (const std::string& o : p.outputs)
                for (int k = 0; k < 2; ++k) {
                    const std::string name = temp_name(o, getpid(), k);
                    if (fifo ? mkfifo(name.c_str(), 0644) != 0 : symlink(bait.c_str(), name.c_str()) != 0) _exit(125);
                }
        }, 30);
        ASSERT_FALSE(r.timed_out) << "the run hangs at a planted FIFO";
        ASSERT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(r.err, "");
        EXPECT_EQ(r.out, reference(p, true).out);
        EXPECT_EQ(box.read(bait), bait_bytes);
        // the planted names are left as they were; nothing else of the run is left
        std::set<std::string> names;
        if (DIR* d = opendir(box.dir().c_str())) {
            while (dirent* e = readdir(d))
                if (std::string(e->d_name) != "." && std::string(e->d_name) != "..") names.insert(e->d_name);
            closedir(d);
        }
        std::set<std::string> expected{bait};
        for (const auto& [name, bytes] : p.later.inputs) expected.insert(name);
        for (const auto& [name, bytes] : reference(p, true).outputs) {
            expected.insert(name);
            EXPECT_EQ(box.read(name), bytes) << name;
        }
        int planted_left = 0;
        for (const std::string& n : names) {
            struct stat st;
            if (lstat(box.path(n).c_str(), &st) != 0) continue;
            if (fifo ? S_ISFIFO(st.st_mode) : S_ISLNK(st.st_mode)) {
                ++planted_left;
                continue;
            }
            EXPECT_TRUE(expected.count(n)) << n << " is left in the directory";
        }
        EXPECT_EQ(planted_left, int(2 * p.outputs.size())) << "a planted name was removed or replaced";
    }
}

INSTANTIATE_TEST_SUITE_P(Writers, PlantedNames, testing::ValuesIn(writers()),
                         [](const testing::TestParamInfo<JobPair>& info) { return std::string(info.param.name); });

// Every temporary name a run would try is taken: it refuses, as when it cannot
// write, and leaves the earlier results.
TEST(PlantedNamesEverywhere, ARunThatFindsNoFreeNameRefusesAndKeepsTheEarlierFiles)
{
    const JobPair& p = pair_of("nalvik_tri");
    Sandbox box;
    put_inputs(box, p.earlier);
    for (const auto& [name, bytes] : reference(p, false).outputs) box.write(name, bytes);
    put_inputs(box, p.later);
    box.write("bait.txt", "bait\n");
    const Files before = box.snapshot();
    RunResult r = box.run_prepared(p.later.program, p.later.args, p.later.input, [] {
        for (int k = 0; k < 100; ++k)
            if (symlink("bait.txt", temp_name("result_nalvik.txt", getpid(), k).c_str()) != 0) _exit(125);
    });
    EXPECT_EQ(r.status, 5);
    EXPECT_EQ(r.err, "nalvik_tri: result_nalvik.txt: cannot be written: File exists\n");
    // snapshot() reads through links: the hundred planted links show the bait
    Files after = box.snapshot();
    for (auto it = after.begin(); it != after.end();)
        it = it->first.rfind("result_nalvik.txt.", 0) == 0 && it->second == "bait\n" ? after.erase(it) : std::next(it);
    EXPECT_EQ(differences(before, after), "");
}

}  // namespace
