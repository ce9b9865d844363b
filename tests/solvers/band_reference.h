// The band elimination as the solvers once did it, the references the fast
// elimination must match: the plain loops over the whole band, and the row
// loops that skip a row with a zero multiplier and stop each update at the
// pivot row's last non-zero, fast enough for models too wide for the plain ones.
#pragma once
#include "solvers/structure.h"

// The plain band loops, without any check of the pivots.
void gauss_symb_plain(solvers::Stiffness& tkmat, double* tf, double* solve, int dimk);

// The row loops; as gauss_symb, returns -1, or the first weak pivot.
int gauss_symb_rows(solvers::Stiffness& tkmat, double* tf, double* solve, int dimk);
