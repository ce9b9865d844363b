// The steps of lindrove_tri02, called by its entry file and its fuzz target.
#pragma once
#include <cstdio>

#include "delaunay/tables.h"
#include "kit/run.h"

namespace delaunay {

// Every step of lindrove_tri02 on the tables: the boundary description INPUT01.TXT
// opened through run.open, read and checked, triangulated with every boundary segment
// as an edge, refined to the total number of nodes read from `answers` (the console's
// standard input for the program; the prompt goes to run.console), smoothed, cleaned
// up, checked, and written to nalvik.txt. A stop prints its pair of lines on
// run.console and goes on to the caller.
// With run.outputs left out (the fuzz target), every step runs alike but nalvik.txt is
// not written: the writer only formats a mesh that has passed its checks.
void lindrove_tri02(Tables& tables, const kit::Run& run, FILE* answers);

}  // namespace delaunay
