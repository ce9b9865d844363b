// lindrove_tri02 as one call: its entry file's whole program, and the fuzz target's run.
#pragma once
#include <cstdio>

#include "delaunay/tables.h"
#include "kit/scan.h"

namespace delaunay {
using namespace kit;

// Every step of lindrove_tri02 on the tables in and m: the boundary description read
// and checked, triangulated with every boundary segment as an edge, refined to the
// total number of nodes read from `answers` (the console's standard input for the
// program; the prompt goes to standard output), smoothed, cleaned up, checked, and
// written to nalvik.txt. A stop prints its pair of lines on the console and goes on
// to the caller.
// With no description given, it is INPUT01.TXT of the working directory. A description
// given in memory (the fuzz target) runs every step alike but leaves out the writing of
// nalvik.txt: a run from memory must not touch the working directory, and the writer
// only formats a mesh that has passed its checks.
void lindrove_tri02(Outline& in, Mesh& m, FILE* answers, const Scanner* description = nullptr);

}  // namespace delaunay
