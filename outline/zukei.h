// The figure driver: entity records to figures, boundary points and INPUT01.TXT.
#pragma once
#include <cstddef>
#include <cstdio>
#include <optional>

#include "kit/files.h"
#include "kit/outfile.h"
#include "kit/scan.h"
#include "outline/drawing.h"

namespace outline {
using namespace kit;

// The four files of a run. In the working directory each is written under its
// temporary name and all four take their places once INPUT01.TXT is written, so that a
// run that fails or is stopped leaves the earlier ones as they were. In memory (a run on
// a drawing given as text) each is kept as text and none is ever written.
class OutlineFiles {
public:
    enum Place { in_working_directory, in_memory };
    enum Which { out, facter, figures, input, count };

    explicit OutlineFiles(Place place);

    FILE* fp(Which file);
    // Ends the writing of a file and reads back what it holds.
    Scanner read_back(Which file);
    // Moves the four files into place; in memory, they stay there.
    void commit();

private:
    // A file kept in memory: its stream while it is written, then its bytes.
    struct Text {
        FILE* fp = nullptr;
        char* bytes = nullptr;
        size_t size = 0;
        Text() = default;
        Text(const Text&) = delete;
        Text& operator=(const Text&) = delete;
        ~Text();
    };
    std::optional<OutFile> disk_[count];
    Text memory_[count];
};

// Runs every pass of tracing: one figure per pass while a takeable entity is free.
// Refuses a drawing of more figures than the figure table holds.
void trace_figures(Drawing& d);

// The program's second step: reads out.txt and facter.txt back, traces the figures,
// writes fig_non.txt, places the boundary points, checks that the rings bound one part
// with holes, and writes INPUT01.TXT.
void zukei(Drawing& d, OutlineFiles& files);

}  // namespace outline
