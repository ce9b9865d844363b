// The temporary file of an output: created under a name of its own beside the
// file, never through whatever stands at a name already, read back through its
// own descriptor, moved into place or removed; and the leftovers of ended runs
// cleared away.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

#include "kit/outfile.h"
#include "sandbox.h"

using namespace kit;

namespace {

// Builds the name a temporary file of `file` is expected to take: the file, this process's id, a
// counter `k` left out when 0, then ".tmp". For example, own_name(".../result.txt", 2) gives
// ".../result.txt.<pid>.2.tmp", so tests can occupy those names before a TempFile picks one.
std::string own_name(const std::string& file, int k = 0)
{
    return file + "." + std::to_string(getpid()) + (k ? "." + std::to_string(k) : "") + ".tmp";
}

// The id of a process that has ended (and been waited for).
pid_t ended_process()
{
    pid_t pid = fork();
    // The child exits at once; waiting for it reaps it, so the returned id belongs to no running
    // process.
    if (pid == 0) _exit(0);
    waitpid(pid, nullptr, 0);
    return pid;
}

mode_t kind_of(const std::string& path)
{
    struct stat st;
    // lstat, not stat, so a symlink reports itself rather than its target; 0 means nothing stands
    // at the path.
    return lstat(path.c_str(), &st) == 0 ? (st.st_mode & S_IFMT) : 0;
}

}  // namespace

TEST(TempFile, IsWrittenBesideTheFileAndMovedIntoPlaceWhole)
{
    Sandbox box;
    box.write("result.txt", "the earlier result\n");
    const std::string file = box.path("result.txt");
    {
        OutFile out(file);
        EXPECT_EQ(kind_of(own_name(file)), S_IFREG);
        std::fputs("1 2 3\n", out.fp());
        out.finish();
        EXPECT_EQ(out.read_back().text(), "1 2 3\n");
        // Neither finish nor read_back touches the real file; only commit replaces it.
        EXPECT_EQ(box.read("result.txt"), "the earlier result\n") << "moved before its commit";
        out.commit();
    }
    EXPECT_EQ(box.read("result.txt"), "1 2 3\n");
    // After the commit only result.txt remains, so the temporary name was moved, not copied.
    EXPECT_EQ(box.snapshot().size(), 1u);
    {
        OutFile dropped(file);
        std::fputs("never committed\n", dropped.fp());
    }
    EXPECT_EQ(box.read("result.txt"), "1 2 3\n");
    EXPECT_EQ(box.snapshot().size(), 1u) << "an uncommitted file is left";
}

TEST(TempFile, PassesOverWhateverStandsAtItsNames)
{
    Sandbox box;
    box.write("elsewhere.txt", "a file of the user's\n");
    const std::string file = box.path("result.txt");
    // Counters 0 to 3 are taken by a symlink, a fifo, a directory and a regular file, so the
    // expected name uses counter 4.
    ASSERT_EQ(symlink(box.path("elsewhere.txt").c_str(), own_name(file).c_str()), 0);
    ASSERT_EQ(mkfifo(own_name(file, 1).c_str(), 0644), 0);
    ASSERT_EQ(mkdir(own_name(file, 2).c_str(), 0755), 0);
    box.write("result.txt." + std::to_string(getpid()) + ".3.tmp", "a file already there\n");
    {
        TempFile t(file);
        EXPECT_EQ(t.path(), own_name(file, 4));
        ASSERT_EQ(write(t.fd(), "new\n", 4), 4);
        t.move_into_place();
    }
    EXPECT_EQ(box.read("result.txt"), "new\n");
    // Had the file been opened through the symlink at counter 0, elsewhere.txt would now hold
    // "new".
    EXPECT_EQ(box.read("elsewhere.txt"), "a file of the user's\n");
    EXPECT_EQ(kind_of(own_name(file)), S_IFLNK);
    EXPECT_EQ(kind_of(own_name(file, 1)), S_IFIFO);
    EXPECT_EQ(kind_of(own_name(file, 2)), S_IFDIR);
    EXPECT_EQ(box.read("result.txt." + std::to_string(getpid()) + ".3.tmp"), "a file already there\n");
}

TEST(TempFile, RefusesWhenEveryNameIsTakenOrADirectoryStandsAtTheFile)
{
    Sandbox box;
    const std::string file = box.path("result.txt");
    // Counters 0 to 99 all hold fifos, and the expected failure then carries the text of EEXIST.
    for (int k = 0; k < 100; ++k) ASSERT_EQ(mkfifo(own_name(file, k).c_str(), 0644), 0);
    try {
        TempFile t(file);
        ADD_FAILURE() << "made " << t.path();
    } catch (const Failure& f) {
        EXPECT_EQ(f.status(), Status::output);
        EXPECT_EQ(f.file() + ": " + f.what(), file + ": cannot be written: File exists");
    }
    const std::string other = box.path("other.txt");
    ASSERT_EQ(mkdir(other.c_str(), 0755), 0);
    try {
        TempFile t(other);
        ADD_FAILURE() << "made " << t.path();
    } catch (const Failure& f) {
        EXPECT_EQ(f.file() + ": " + f.what(), other + ": cannot be written: Is a directory");
    }
}

TEST(TempFile, ClearsAwayWhatEndedRunsLeftAndNothingElse)
{
    Sandbox box;
    // The parent stays alive for the whole test, so its id stands for a run still going.
    const std::string dead = std::to_string(ended_process()), live = std::to_string(getppid());
    const char* const cleared[] = {"result.txt.%s.tmp", "result.txt.%s.7.tmp"};
    // Each kept name breaks the pattern in one place: no id, a suffix after ".tmp", a character
    // after the id, a sign before it, another file, or another suffix.
    const char* const kept[] = {
        "result.txt.tmp",         // not a name of this kind
        "result.txt.%s.tmpx",     "result.txt.%sx.tmp", "result.txt.+%s.tmp", "other.txt.%s.tmp",
        "result.txt.%s.orig",
    };
    auto name = [](const char* form, const std::string& pid) {
        std::string n = form;
        const size_t at = n.find("%s");
        return at == std::string::npos ? n : n.replace(at, 2, pid);
    };
    for (const char* f : cleared) box.write(name(f, dead), "left by a killed run\n");
    for (const char* f : kept) box.write(name(f, dead), "someone's\n");
    box.write(name("result.txt.%s.tmp", live), "a live process's, korvanta's say\n");
    // A directory under a dead run's name must survive; only files are cleared.
    ASSERT_EQ(mkdir(box.path(name("result.txt.%s.3.tmp", dead)).c_str(), 0755), 0);
    {
        // Creating the TempFile does the clearing, and its destructor removes its own uncommitted
        // file.
        TempFile t(box.path("result.txt"));
    }
    for (const char* f : cleared) EXPECT_FALSE(box.exists(name(f, dead))) << name(f, dead);
    for (const char* f : kept) EXPECT_TRUE(box.exists(name(f, dead))) << name(f, dead);
    EXPECT_TRUE(box.exists(name("result.txt.%s.tmp", live)));
    EXPECT_EQ(kind_of(box.path(name("result.txt.%s.3.tmp", dead))), S_IFDIR);
}
