// Row replacement, band measurement and the checked solve of the structural solvers.
#include "solvers/band.h"

#include "kit/failure.h"

namespace solvers {
using namespace kit;

void fix(const Structure& s, Stiffness& tkmat, double* tf)
{
    auto replace = [&](int r, double value) {
        for (int c = 0; c < s.dimk; ++c) tkmat[r][c] = 0.0;
        tkmat[r][r] = 1.0;
        tf[r] = value;
    };
    for (int i = 0; i < s.np; ++i) {
        if (s.ix[i] != 0) replace(2 * i, s.u[i]);
        if (s.iy[i] != 0) replace(2 * i + 1, s.v[i]);
    }
}

namespace {

// Does entry (i, j) reach far enough to count? Zero entries never do, not even
// against a zero diagonal (0/0); a non-zero one against a zero diagonal does.
bool significant(const Stiffness& a, int i, int j)
{
    if (a[i][j] == 0.0) return false;
    double r = a[i][j] / a[i][i];
    if (r < 0) r = -r;
    return r > 1e-10;
}

}  // namespace

int band_check(const Stiffness& a, int dimk)
{
    int b = 2;
    for (int i = 0; i < dimk; ++i) {
        // only the farthest significant entry on each side matters: scan inwards
        for (int j = dimk - 1; j > i && j - i + 1 > b; --j)
            if (significant(a, i, j)) {
                b = j - i + 1;
                break;
            }
        for (int j = 0; j < i && i - j + 1 > b; ++j)
            if (significant(a, i, j)) {
                b = i - j + 1;
                break;
            }
    }
    return b;
}

void no_stiffness(const char* file, int dof)
{
    fail(Status::model, file,
         strf("node %d %s has no stiffness: it is in no element, or the structure is not held against rigid motion",
              dof / 2 + 1, dof % 2 ? "y" : "x"));
}

void fix_and_solve(Structure& s, Stiffness& tkmat, const char* file)
{
    fix(s, tkmat, s.tf);
    int weak = gauss_symb(tkmat, s.tf, s.solve, s.dimk);
    if (weak >= 0) no_stiffness(file, weak);
}

}  // namespace solvers
