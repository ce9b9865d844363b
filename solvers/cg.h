// Conjugate gradients on the element-by-element store, with fixed DOFs held at their values.
#pragma once
#include "solvers/ebe_store.h"

namespace solvers {
using namespace kit;

// The stop is relative to the right-hand side b = F - K x_g (the loads less
// what the prescribed values x_g bring to the free DOFs): the mean absolute
// residual at most cg_tolerance times the mean absolute b. b belongs to the
// model; the start residual also holds what the start value 1e-10 of the free
// DOFs leaves, which outweighs b in a model of values that small, so it would
// measure the start vector instead. With b the same model in other units
// stops after the same iterations with values scaled alike, and a finer mesh,
// whose mean residual falls with the node count anyway, is not let off early.
constexpr double cg_tolerance = 1e-6;
// The residual F - K x of the final x, recomputed, may exceed the updated one
// by rounding; ten times the stop is room for that in a sound run, far below
// what an unheld model drifting away leaves.
constexpr double cg_final_factor = 10.0;
constexpr double cg_start = 1e-10;     // start value of the free DOFs in the heat and thermal-stress solvers

// The DOFs that the boundary data fix, with their prescribed values: DOF i is
// held at g[i] when held[i] is non-zero (both tables n long). Each program
// decides which DOFs these are.
struct HeldDofs {
    const unsigned char* held = nullptr;
    const double* g = nullptr;
};

// K x = F as cg_solve sees it: the store, n DOFs, the held ones, the start value
// of the free ones, the solver's own vectors r, p, y (n each, owned by the
// program), the model file that a breakdown is reported against and the hint
// its message gives.
struct EbeSystem {
    EbeStore store;
    int n = 0;
    HeldDofs held;
    double free_start = 0.0;  // 1e-10 in the heat and thermal-stress solvers, 0 in the flow solver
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

// Solves K x = F (x's incoming contents are not used). A right-hand side b of
// exactly zero ends at once with the start values (one loop reported, eps the
// start residual's mean). Otherwise the loop body runs at least once and stops
// as soon as the mean absolute residual is at most cg_tolerance times the mean
// absolute b; a zero search direction (the start residual is exactly zero)
// stops with x as it is. A numeric Failure against sys.file, with x undefined:
// no convergence within 10*n + 1000 iterations; a step or residual that is not
// finite; or, once stopped, a residual F - K x of x itself above
// cg_final_factor times the stop (the updated residual can vanish while x
// drifts along a motion that nothing holds).
CgReport cg_solve(const EbeSystem& sys, const double* f, double* x);

// The iteration limit for n DOFs.
inline long cg_limit(int n) { return 10L * n + 1000; }

}  // namespace solvers
