// The steps of each solver program, one function that the program's main and
// its fuzz target both call, so that no step is left out of the fuzzing.
#pragma once
#include <cstdio>

#include "kit/inputs.h"
#include "solvers/structure.h"

namespace solvers {
using namespace kit;

// Whether a run writes its result files. A program does; a fuzz target runs the
// steps thousands of times in the directory it was started in, and stops before.
enum class Results { written, left_out };

// Every function below reads its input files through `open` when it comes to
// them, echoes them on `console`, and solves a model only up to the size given;
// a program's main passes its files, stdout, its capacity and Results::written
// (gresolt_tri: its number of steps), and so runs the whole program. Its fuzz
// target passes the fuzz input, a console that goes nowhere, a small size and
// Results::left_out (gresolt_tri: a few steps): it leaves out the solution of
// larger models, which takes too long to repeat thousands of times a second
// (it still checks and assembles them), and the result files, which would land
// in the directory it runs in.

// nalvik_tri, constant-strain triangles: reads nalvik.txt, assembles, solves a
// model of at most `solved_equations` equations in the band and writes the
// displacements and the element and nodal strains and stresses.
void nalvik_tri(const OpenInput& open, FILE* console, int solved_equations, Results results);

// nalvik_quad, as nalvik_tri with four-node quadrilaterals and their Gauss points.
void nalvik_quad(const OpenInput& open, FILE* console, int solved_equations, Results results);

// Their last step, for a solved model of k-node elements read from `model`:
// the displacements and the element and nodal strains and stresses, the five
// files moved into place together.
void write_structural_results(const Structure& s, int k, const char* model);

// brundel_tri: reads brundel.txt, builds the conduction matrices, solves a
// model of at most `solved_nodes` nodes by conjugate gradients, prints the
// loops and writes the temperatures.
void brundel_tri(const OpenInput& open, FILE* console, int solved_nodes, Results results);

// tombrel: reads nalvik.txt, init_heat.txt and result_brundel.txt, forms the
// stiffnesses and thermal loads, solves a model of at most `solved_nodes` nodes
// by a sparse factor, prints the passes and writes the five structural files.
void tombrel(const OpenInput& open, FILE* console, int solved_nodes, Results results);

// gresolt_tri: reads gresolt.txt, works out the geometry and, for a model of at
// most `stepped_nodes` nodes, runs `steps` fractional steps, writing both result
// files after every 20th. Its fuzz target steps only small models, and only a
// few steps, which end before the first output: 20000 steps take seconds.
void gresolt_tri(const OpenInput& open, FILE* console, int stepped_nodes, int steps);

}  // namespace solvers
