// The plain and the row-by-row band elimination, kept as references for the tests.
#include "band_reference.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "solvers/band.h"

using namespace solvers;

// Scales each pivot row by its pivot and clears the column below within the band from band_check,
// then back-substitutes with the diagonal taken as 1; returns -1 with x filled, or the first weak
// pivot with a and f left half eliminated.
int gauss_symb_rows(Stiffness& a, double* f, double* x, int n)
{
    if (n <= 0) return -1;
    int b = band_check(a, n);
    std::vector<double> diag(n);
    for (int i = 0; i < n; ++i) diag[i] = a[i][i];
    // Weak means not finite, zero, or below 1e-12 of the diagonal saved before elimination: a
    // diagonal of 1 cancelled to 1e-15 is refused.
    auto weak = [&](int p) {
        double piv = a[p][p];
        return !std::isfinite(piv) || piv == 0.0 || std::fabs(piv) < 1e-12 * std::fabs(diag[p]);
    };
    std::vector<int> last(n, 0);
    for (int p = 0; p < n - 1; ++p) {
        if (weak(p)) return p;
        int end = std::min(b + p, n);
        double piv = a[p][p];
        double* rp = a[p];
        // lp ends as the scaled pivot row's rightmost non-zero; updates and the back sum stop
        // there, as later entries would only add zeros.
        int lp = p;
        for (int j = p + 1; j < end; ++j) {
            rp[j] = rp[j] / piv;
            if (rp[j] != 0.0) lp = j;
        }
        last[p] = lp;
        f[p] = f[p] / piv;
        for (int i = p + 1; i < end; ++i) {
            double mult = a[i][p];
            if (mult == 0.0) continue;
            double* ri = a[i];
            for (int j = p + 1; j <= lp; ++j) ri[j] = ri[j] - mult * rp[j];
            f[i] = f[i] - mult * f[p];
        }
    }
    // The loop stops before the last pivot, so it is checked here.
    if (weak(n - 1)) return n - 1;
    x[n - 1] = f[n - 1] / a[n - 1][n - 1];
    for (int i = n - 2; i >= 0; --i) {
        double s = 0.0;
        for (int j = i + 1; j <= last[i]; ++j) s = s + a[i][j] * x[j];
        x[i] = f[i] - s;
    }
    return -1;
}

// The same steps over the full band width of every row, with no pivot check.
void gauss_symb_plain(Stiffness& a, double* f, double* x, int n)
{
    if (n <= 0) return;
    int b = band_check(a, n);
    for (int p = 0; p < n - 1; ++p) {
        int end = std::min(b + p, n);
        for (int j = p + 1; j < end; ++j) a[p][j] = a[p][j] / a[p][p];
        f[p] = f[p] / a[p][p];
        for (int i = p + 1; i < end; ++i) {
            for (int j = p + 1; j < end; ++j) a[i][j] = a[i][j] - a[i][p] * a[p][j];
            f[i] = f[i] - a[i][p] * f[p];
        }
    }
    x[n - 1] = f[n - 1] / a[n - 1][n - 1];
    for (int i = n - 2; i >= 0; --i) {
        int end = std::min(b + i, n);
        double s = 0.0;
        for (int j = i + 1; j < end; ++j) s = s + a[i][j] * x[j];
        x[i] = f[i] - s;
    }
}
