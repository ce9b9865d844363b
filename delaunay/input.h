// The reader of INPUT01.TXT, the boundary description, and its checks.
#pragma once

#include "delaunay/tables.h"
#include "kit/files.h"
#include "kit/inputs.h"
#include "kit/scan.h"

namespace delaunay {

// Opens INPUT01.TXT through `open`; a missing or unreadable file: the INPUT pair.
kit::Scanner open_outline(const kit::OpenInput& open);

// Reads the boundary description (list-directed reads: each starts on a new line,
// commas separate like blanks) and refuses, with the INPUT pair, what cannot be
// meshed: counts out of range, list entries out of range, repeated or numbered out of
// turn, coincident points, a box of no size, a node or inner point on a boundary segment
// of which it is no end, an exterior boundary that starts inside another, a hole that
// lies outside every exterior boundary.
void input(kit::Scanner& sc, Outline& in);

// The geometric part of the checks, on the points as read.
void check_outline(const Outline& in, const kit::Scanner& sc);

}  // namespace delaunay
