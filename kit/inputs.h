// Where a program's steps take their input files from.
#pragma once
#include <functional>

#include "kit/scan.h"

namespace kit {

// Opens an input file of a run by its name at the step that first reads it, so
// that a missing later file is refused only after the earlier ones were read
// and echoed, as the program always did: a program opens the files of its
// working directory (open_input), a fuzz target hands out texts it holds.
using OpenInput = std::function<Scanner(const char* file)>;

inline Scanner open_input(const char* file)
{
    return Scanner::open(file);
}

}  // namespace kit
