// The band elimination as the solvers did it row update by row update: a row
// with a zero multiplier is skipped and each update stops at the pivot row's
// last non-zero. The reference for models too large for the plain loops.
#pragma once
#include "structure.h"

// As gauss_symb: returns -1, or the first weak pivot.
int gauss_symb_rows(Stiffness& tkmat, double* tf, double* solve, int dimk);
