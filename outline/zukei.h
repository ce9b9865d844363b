// The figure driver: entity records to figures, boundary points and INPUT01.TXT.
#pragma once
#include <cstddef>
#include <cstdio>
#include <optional>

#include "kit/files.h"
#include "kit/outfile.h"
#include "kit/run.h"
#include "kit/scan.h"
#include "outline/tables.h"

namespace outline {

// The four files of a run. Written, each goes under its temporary name in the working
// directory and all four take their places once INPUT01.TXT is written, so that a run
// that fails or is stopped leaves the earlier ones as they were. Left out, each is kept
// in memory as text, to be read back as the written one would be, and none is ever
// written.
class OutlineFiles {
public:
    enum Which { out, facter, figures, input, count };

    explicit OutlineFiles(kit::Outputs outputs);

    FILE* fp(Which file);
    // Ends the writing of a file and reads back what it holds.
    kit::Scanner read_back(Which file);
    // Moves the four files into place; left out, they stay in memory.
    void commit();

private:
    std::optional<kit::OutFile> disk_[count];
    std::optional<kit::HeldText> memory_[count];
};

// Runs every pass of tracing: one figure per pass while a takeable entity is free.
// Refuses a drawing of more figures than the figure table holds.
void trace_figures(Drawing& d, const kit::Run& run);

// The program's second step: reads out.txt and facter.txt back, traces the figures,
// writes fig_non.txt, places the boundary points, checks that the rings bound one part
// with holes, and writes INPUT01.TXT.
void zukei(Drawing& d, const kit::Run& run, OutlineFiles& files);

}  // namespace outline
