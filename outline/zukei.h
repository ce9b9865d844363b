// The figure driver: entity records to figures, boundary points and INPUT01.TXT.
#pragma once
#include "outline/drawing.h"
#include "kit/files.h"
#include "kit/outfile.h"

namespace outline {
using namespace kit;

// The four files of a run. Each is written under its temporary name and all four
// take their places once INPUT01.TXT is written, so that a run that fails or is
// stopped leaves the earlier ones as they were.
struct OutlineFiles {
    OutFile out{records_file};
    OutFile facter{facter_file};
    OutFile figures{fig_non_file};
    OutFile input{outline_file};

    void commit();
};

// Runs every pass of tracing: one figure per pass while a takeable entity is free.
// Refuses a drawing of more figures than the figure table holds.
void trace_figures(Drawing& d);

// The program's second step: reads out.txt and facter.txt back, traces the figures,
// writes fig_non.txt, places the boundary points, checks that the rings bound one part
// with holes, and writes INPUT01.TXT.
void zukei(Drawing& d, OutlineFiles& files);

}  // namespace outline
