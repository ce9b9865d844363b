// K x = F solved by a factor of its free part, with the stop of the conjugate gradients as the measure of the result.
#pragma once
#include <vector>

#include "solvers/cg.h"
#include "solvers/factor.h"

namespace solvers {

// What the held values x_g bring to every DOF through the elements, for a
// system whose held values stay: K x_g and |K| |x_g| (x_g 0 at the free DOFs).
struct HeldLift {
    std::vector<double> kg, kabs;
};
HeldLift held_lift(const EbeSystem& sys);

// A direct solve that leaves a residual above the stop after this many passes
// has met a factor that rounding has spoilt beyond what refining repairs.
constexpr int direct_passes = 4;

// Solves K x = F (x's incoming contents are not used) with the factor of K's
// free part and what the held values bring, fsize as for problem_size. x
// starts at the held values and 0 at the free DOFs; each pass measures the
// residual F - K x of x (0 at the held DOFs) against the stop of cg_solve
// (cg_tolerance times the problem's size) and, while it is above, adds the
// factor's solution for that residual. The first pass finds the residual
// within the stop when nothing drives the free DOFs, or when F cancels at them
// to round-off (a plate held at every edge and heated evenly): they keep 0
// exactly. The report counts the passes, at least 1, and gives the mean
// absolute residual of the x returned. A numeric Failure against sys.file: a
// size or residual that is not finite, or a residual still above the stop
// after direct_passes passes.
CgReport direct_solve(const EbeSystem& sys, FreeFactor& factor, const HeldLift& lift, const double* f,
                      const double* fsize, double* x);

}  // namespace solvers
