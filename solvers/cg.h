// Conjugate gradients on the element-by-element store, with fixed DOFs held at their values.
#pragma once
#include "solvers/ebe_store.h"

namespace solvers {

// The stop is relative to the size of the problem: the mean absolute
// residual at most cg_tolerance times the mean, over all DOFs, of what makes
// up the right-hand side b = F - K x_g at the free ones (x_g the prescribed
// values, 0 at the free DOFs), each part taken by its magnitude: the loads,
// every element's share of F, and every element's term k_ij g_j of a held
// value. Those parts cannot cancel, where b itself can: a plate held at every
// edge and heated evenly gets thermal forces from its elements that cancel at
// every free node to round-off, a b of 1e-16 where each element brings 18,
// and a stop measured against b could not be reached. The size belongs to the
// model, unlike the start residual, which also holds what the start value
// 1e-10 of the free DOFs leaves and outweighs b in a model of values that
// small. With it the same model in other units stops after the same
// iterations with values scaled alike, and a finer mesh, whose mean residual
// falls with the node count anyway, is not let off early.
constexpr double cg_tolerance = 1e-6;
// The conjugate gradients of brundel_tri measure their stop against the mean
// |b| itself, as they always did (on obtuse triangles the parts of b have both
// signs, and a stop against their magnitudes would end the iteration elsewhere
// and change its temperatures), unless b has cancelled below this share of the
// size: then b is round-off, not a measure of the problem, and the stop is
// measured against that share of the size instead. Never a stricter stop than
// the one against b, so every model that converged before converges alike.
constexpr double cg_cancelled_share = 1e-8;
// The residual F - K x of the final x, recomputed, may exceed the updated one
// by rounding; ten times the stop is room for that in a sound run, far below
// what an unheld model drifting away leaves.
constexpr double cg_final_factor = 10.0;
constexpr double cg_start = 1e-10;     // start value of the free DOFs in the heat solver

// The DOFs that the boundary data fix, with their prescribed values: DOF i is
// held at g[i] when held[i] is non-zero (both tables n long). Each program
// decides which DOFs these are.
struct HeldDofs {
    const unsigned char* held = nullptr;
    const double* g = nullptr;
};

// K x = F as cg_solve sees it: the store, n DOFs, the held ones, the start value
// of the free ones, the solver's own vectors r, p, y (n each, owned by the
// program; a direct solve uses r and y alone), the model file that a breakdown
// is reported against and the hint its message gives.
struct EbeSystem {
    EbeStore store;
    int n = 0;
    HeldDofs held;
    double free_start = 0.0;  // 1e-10 in the heat solver
    double *r = nullptr, *p = nullptr, *y = nullptr;
    const char* file = "";
    // what a message of no convergence tells the user to look at
    const char* hint = "the model may not be held, or it mixes element orientations";
};

struct CgReport {
    int loops = 0;     // iterations done, at least 1
    double eps = 0.0;  // the last mean absolute residual
};

// The start vector: g at every held DOF, free_start at every other.
void fix_init(const EbeSystem& sys, double* x);
// Zeroes v at every held DOF.
void fix_last(const EbeSystem& sys, double* v);

// The mean over all n DOFs of the size of K x = F: at every free DOF, fsize
// (the sum of the magnitudes of what makes up F there; |F| itself where F
// holds the loads alone, fsize null) plus held_abs = |K| |x_g| (every element
// term of a held value by its magnitude, ebe_multiply_abs).
double problem_size(const EbeSystem& sys, const double* f, const double* fsize, const double* held_abs);

// The Failure of a solve that does not reach its stop: after k iterations
// (or passes), with the mean residual eps, and the system's hint.
[[noreturn]] void no_convergence(const EbeSystem& sys, long k, double eps);

// Solves K x = F (x's incoming contents are not used); fsize as for
// problem_size. A right-hand side b = F - K x_g of exactly zero ends at once
// with the start values (one loop reported, eps the start residual's mean).
// Otherwise the loop body runs at least once and stops as soon as the mean
// absolute residual is at most cg_tolerance times the mean absolute b, or
// times cg_cancelled_share of the size where b has cancelled below that; a
// zero search direction (the start residual is exactly zero) stops
// with x as it is. A numeric Failure against sys.file, with x undefined: no
// convergence within 10*n + 1000 iterations; a step or residual that is not
// finite; or, once stopped, a residual F - K x of x itself above
// cg_final_factor times the stop (the updated residual can vanish while x
// drifts along a motion that nothing holds).
CgReport cg_solve(const EbeSystem& sys, const double* f, double* x, const double* fsize = nullptr);

// The iteration limit for n DOFs.
inline long cg_limit(int n) { return 10L * n + 1000; }

}  // namespace solvers
