// The velocity and pressure files of gresolt_tri, rewritten whole at every output.
#pragma once
#include <cstdio>

#include "kit/files.h"
#include "kit/outfile.h"

namespace solvers {

// np rows "%d  %e %e": the node number (two blanks after it), U and V; then
// one more line end, so the file ends with an empty line.
void write_velocity(kit::OutFile& f, const double* U, const double* V, int np);

// np rows "%d  %e %e %e": the node number, P and two columns that are always
// zero; then one more line end.
void write_pressure(kit::OutFile& f, const double* P, int np);

// Output number `count`: writes result_gresolt.txt, prints "Count = <count>" on
// `console`, then writes result_gresolt_pres.txt. Each file goes to a temporary name first,
// and the two replace the old ones whole once both are written, so that a run
// stopped at any moment leaves each file as one output wrote it, and a failure
// to write either leaves both of the output before.
void flow_output(int count, const double* U, const double* V, const double* P, int np, FILE* console);

}  // namespace solvers
