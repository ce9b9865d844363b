// What every fuzz target shares: the input split into the files of one run,
// the console sent nowhere, and tables reset between runs.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <new>
#include <string>
#include <utility>
#include <vector>

#include "kit/inputs.h"
#include "kit/run.h"

namespace fuzz {

// The parts of one input, cut at NUL bytes: a program that reads several files
// (or a file and its console answers) takes them in order; missing parts are empty.
inline std::vector<std::string> parts(const uint8_t* data, size_t size, size_t count)
{
    std::vector<std::string> out(count);
    size_t i = 0;
    for (size_t p = 0; p < count && i <= size; ++p) {
        size_t j = i;
        while (j < size && (data[j] != 0 || p + 1 == count)) ++j;
        out[p].assign(reinterpret_cast<const char*>(data) + i, j - i);
        i = j + 1;
    }
    return out;
}

// The input files of a program's run held in memory: the parts of the input,
// one per name in `names`, in that order; a file not named there is empty.
inline kit::OpenInput held_files(const uint8_t* data, size_t size, std::vector<std::string> names)
{
    std::vector<std::string> texts = parts(data, size, names.size());
    return [names, texts](const char* file) {
        for (size_t i = 0; i < names.size(); ++i)
            if (names[i] == file) return kit::Scanner(file, texts[i]);
        return kit::Scanner(file, "");
    };
}

// korvanta's window code traces on standard output itself (the picture's
// "Pushed Button" line); thousands of runs a second must not reach the terminal.
inline FILE* console()
{
    static FILE* sink = [] {
        FILE* f = std::freopen("/dev/null", "w", stdout);
        return f ? f : stdout;
    }();
    return sink;
}

// Where the console and the warnings of a fuzz run go: nowhere.
inline FILE* nowhere()
{
    static FILE* const sink = std::fopen("/dev/null", "w");
    return sink ? sink : stdout;
}

// What a program's steps get from a fuzz target: the input files held in
// memory, the console and the warnings sent nowhere, and its outputs left out,
// since the target runs in a directory of the user's.
inline kit::Run run(kit::OpenInput open)
{
    return kit::Run{std::move(open), nowhere(), nowhere(), kit::Outputs::left_out};
}

// A program's tables start at zero; between two runs they must again.
template <class T>
void fresh(T& t)
{
    t.~T();
    new (&t) T();
}

// A table too large for the stack, zero at the first run.
template <class T>
T& table()
{
    static T* t = new T();
    return *t;
}

}  // namespace fuzz
