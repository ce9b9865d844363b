// Tables that start at zero again when a program's steps run a second time in one process.
#pragma once
#include <new>

namespace kit {

// A program's static tables are zero at its one run; a fuzz target runs the
// steps thousands of times in one process, and every run after the first must
// find the tables it reads before writing as the first run found them.
template <class T>
void zero_again(T& table)
{
    table.~T();
    new (&table) T();
}

}  // namespace kit
