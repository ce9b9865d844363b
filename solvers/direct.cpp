// The passes of a direct solve: residual, stop, and the factor's correction while the residual is above it.
#include "solvers/direct.h"

#include <cmath>

namespace solvers {
using namespace kit;

HeldLift held_lift(const EbeSystem& sys)
{
    std::vector<double> xg(sys.n);
    for (int i = 0; i < sys.n; ++i) xg[i] = sys.held.held[i] ? sys.held.g[i] : 0.0;
    HeldLift lift{std::vector<double>(sys.n), std::vector<double>(sys.n)};
    ebe_multiply(sys.store, lift.kg.data(), xg.data(), sys.n);
    ebe_multiply_abs(sys.store, lift.kabs.data(), xg.data(), sys.n);
    return lift;
}

CgReport direct_solve(const EbeSystem& sys, FreeFactor& factor, const HeldLift& lift, const double* f,
                      const double* fsize, double* x)
{
    const int n = sys.n;
    const unsigned char* held = sys.held.held;
    double* r = sys.r;
    double* y = sys.y;
    const double stop = cg_tolerance * problem_size(sys, f, fsize, lift.kabs.data());

    // the start: the held values, and 0 at the free DOFs, whose residual is
    // b = F - K x_g
    double sum = 0.0;
    for (int i = 0; i < n; ++i) {
        x[i] = held[i] ? sys.held.g[i] : 0.0;
        r[i] = held[i] ? 0.0 : f[i] - lift.kg[i];
        sum = sum + std::fabs(r[i]);
    }
    double eps = sum / n;
    // loads or prescribed values near the largest double leave the size beyond
    // it, and no stop can be measured against that
    if (!std::isfinite(stop)) no_convergence(sys, 0, eps);

    int passes = 0;  // solves with the factor
    while (!(eps <= stop)) {
        if (passes == direct_passes || !std::isfinite(eps)) no_convergence(sys, passes, eps);
        factor.add_solution(r, x);
        ++passes;
        ebe_multiply(sys.store, y, x, n);
        sum = 0.0;
        for (int i = 0; i < n; ++i) {
            r[i] = held[i] ? 0.0 : f[i] - y[i];
            sum = sum + std::fabs(r[i]);
        }
        eps = sum / n;
    }
    CgReport rep;
    // a start already within the stop counts as the one pass that measured it
    rep.loops = passes > 0 ? passes : 1;
    rep.eps = eps;
    return rep;
}

}  // namespace solvers
