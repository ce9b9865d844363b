// A sparse Cholesky factor of the free part of an element-by-element matrix, made once and solved with many times.
#pragma once
#include <memory>

#include "solvers/cg.h"

namespace solvers {

// The pivot below which a DOF counts as having no stiffness, as a fraction of
// its own diagonal entry: the band elimination of the plane-stress solvers
// draws the same line.
constexpr double weak_pivot = 1e-12;

// K restricted to the free DOFs of a system, gathered from its element store
// and factorised as L D Lt (CHOLMOD, simplicial, in a minimum-degree order).
// The simplicial factor runs on CHOLMOD's own loops and no BLAS, so its
// rounding, and with it the result files, is the same on every x86-64 machine
// whatever BLAS it is given. The held DOFs stay out of the factor: what their
// values bring to the free ones belongs to the right-hand side.
class FreeFactor {
public:
    explicit FreeFactor(const EbeSystem& sys);
    ~FreeFactor();
    FreeFactor(const FreeFactor&) = delete;
    FreeFactor& operator=(const FreeFactor&) = delete;

    // -1, or the first DOF in the order of elimination whose pivot is not
    // finite or at most weak_pivot times its diagonal entry: nothing holds its
    // value (it is in no element, or the model is free to move along it). The
    // factor must not be solved with then.
    int weak_dof() const { return weak_; }

    // x = x + K^-1 b at the free DOFs; b and x are indexed by DOF, their
    // entries at held DOFs neither read nor written.
    void add_solution(const double* b, double* x);

private:
    struct Cholmod;
    std::unique_ptr<Cholmod> c_;
    int weak_ = -1;
};

}  // namespace solvers
