// Starting the suite's other programs and the editor from the panel.
#include "prepost/launcher.h"

#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "kit/failure.h"

namespace prepost {
using namespace kit;

namespace {

int run_with_shell(const char* line)
{
    const int w = std::system(line);
    // std::system gives -1 when no shell could be started; that is passed on as it is.
    if (w == -1) return -1;
    // A normal exit gives the shell's own code, 127 for a program that was not found.
    if (WIFEXITED(w)) return WEXITSTATUS(w);
    // A command killed by a signal gives 128 plus its number, so signal 9 gives 137; any other
    // status gives -1.
    return WIFSIGNALED(w) ? 128 + WTERMSIG(w) : -1;
}

// The runner every run_command call uses until set_command_runner puts another in its place.
CommandRunner runner = run_with_shell;

}  // namespace

CommandRunner set_command_runner(CommandRunner run)
{
    const CommandRunner previous = runner;
    runner = run;
    return previous;
}

int run_command(Command c, bool echo)
{
    static_assert(command_echo_length <= command_buffer_size);
    char buffer[command_buffer_size];
    // Zeroing the buffer makes the echo print NULs after a short command rather than stack bytes;
    // snprintf cuts a longer line at the buffer's size less one.
    std::memset(buffer, 0, sizeof buffer);
    std::snprintf(buffer, sizeof buffer, "%s", command_line[static_cast<int>(c)]);
    // the program shares the console: what korvanta printed so far comes first
    std::fflush(stdout);
    std::fflush(stderr);
    const int status = runner(buffer);
    if (echo) {
        // Prints exactly command_echo_length characters, NULs included, whatever the string's
        // length.
        for (int i = 0; i < command_echo_length; ++i) std::printf("%c", buffer[i]);
        std::printf("\n");
    }
    return status;
}

std::string program_name(Command c)
{
    const std::string line = command_line[static_cast<int>(c)];
    // Without a space, find gives npos and substr gives the whole line.
    return line.substr(0, line.find(' '));
}

void report_failed_solver(const State& k)
{
    const std::string solver = program_name(solver_command(k.failed_solver_type));
    std::printf(text::solver_failed, k.failed_solver_status);
    report_failure(text::program,
                   Failure(Status::input, "", strf(text::solver_failed_why, solver.c_str(), k.failed_solver_status)));
}

// Element mode 8 edits data2d.txt; every other mode edits nalvik.txt.
void edit_model(const State& k) { run_command(k.element_mode == 8 ? Command::edit_data2d : Command::edit_nalvik, true); }

}  // namespace prepost
