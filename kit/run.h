// What the caller of a program's steps hands them besides the program's tables.
#pragma once
#include <cstdio>

#include "kit/inputs.h"

namespace kit {

// Whether a run's outputs reach the working directory. A program's main writes
// them; a fuzz target runs the same steps thousands of times in the directory it
// was started in, so it leaves them out (an output a later step reads back is
// then kept in memory, or the steps end before it).
enum class Outputs { written, left_out };

// Every program's steps have one shape:
//     void program(ProgramTables& tables, const kit::Run& run, <the program's own arguments>);
// The tables are the caller's: main holds the one set of the process, a fuzz
// target holds its own and makes them fresh before each run. The steps open
// their inputs through `open` when they come to them, echo on `console`, warn on
// `warnings`, and write their outputs only when `outputs` says so.
struct Run {
    OpenInput open = open_input;  // the input files, by name
    FILE* console = stdout;       // echo, stages and prompts
    FILE* warnings = stderr;      // warning lines, and the refusal lines of a program that goes on (korvanta)
    Outputs outputs = Outputs::written;
};

}  // namespace kit
