// Starting the suite's other programs and the editor from the panel.
#pragma once
#include <string>

#include "prepost/state.h"
#include "prepost/texts.h"

namespace prepost {

// Runs one command line through the shell and waits until it has ended; a
// program that is not there only makes the shell say so. With echo, the
// command buffer's first 32 characters (the command, then NULs) and a line end
// are printed afterwards. Returns the command's exit status, as the runner
// gives it; the suite's meshers' and solvers' are looked at, the editor's
// and the outside meshers' are not.
int run_command(Command c, bool echo);

// The program a command line starts: its first word.
std::string program_name(Command c);

// The structural solver of an element kind: nalvik_tri for 3, nalvik_quad for 4.
inline Command solver_command(int element_type) { return element_type == 3 ? Command::solve_tri : Command::solve_quad; }

// Says that the last RUN's solver failed (failed_solver_type and its status):
// the console line, and the reason on standard error.
void report_failed_solver(const State& k);

// Opens the model file of the element mode in the editor and waits for it.
void edit_model(const State& k);

// What runs a command line and waits for it: the C library's system, which
// uses /bin/sh. It returns the exit status the shell would show: 0 when the
// command ended well, 127 for a program not found, 128 plus the signal for one
// killed, -1 when no shell could be started. Tests put a recorder in its
// place; returns the previous one.
using CommandRunner = int (*)(const char* line);
CommandRunner set_command_runner(CommandRunner run);

}  // namespace prepost
