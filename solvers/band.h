// Prescribed displacements by row replacement, and Gaussian elimination in the band.
#pragma once
#include "solvers/structure.h"

namespace solvers {

// Replaces the row of every fixed equation (flag non-zero, negative included) by
// an identity row with the prescribed value on the right. The columns keep their
// entries, so elimination carries the prescribed values into the free equations.
void fix(const Structure& s, Stiffness& tkmat, double* tf);

// Half bandwidth, diagonal included, never below 2: the farthest entry of any row
// whose ratio to the row's diagonal exceeds 1e-10 in magnitude, on either side.
// The side below the diagonal matters in the columns of fixed equations, whose
// entries carry a prescribed displacement into rows far below.
int band_check(const Stiffness& tkmat, int dimk);

// Solves in place without pivoting within the band: tkmat and tf are consumed,
// solve receives the solution. Pivots are eliminated by blocks, on several
// threads for large models, and only within the envelope of the non-zero
// entries; every entry still receives the updates of the plain loops in their
// order, so the bytes of the solution are those of the plain loops. Returns -1,
// or the 0-based equation whose pivot is 0, not finite, or below 1e-12 of its
// diagonal before elimination. `threads` counts the caller, at most 64; 0 (the
// programs') takes NALVIK_THREADS if it holds a count from 1 to 64, else the
// processor's count up to 4, and one thread below 256 equations.
int gauss_symb(Stiffness& tkmat, double* tf, double* solve, int dimk, int threads = 0);

// The refusal (status 3) of plane-stress DOF `dof` (x of node n at 2n-2, y at
// 2n-1) whose pivot is weak: nothing holds it.
[[noreturn]] void no_stiffness(const char* file, int dof);

// fix, then gauss_symb into s.solve. A weak pivot is refused with status 3,
// naming its node and direction, before any result file is touched.
void fix_and_solve(Structure& s, Stiffness& tkmat, const char* file);

}  // namespace solvers
