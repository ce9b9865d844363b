// The row-by-row band elimination, kept as a reference for the tests.
#include "band_rows.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "band.h"

// Forward elimination over the band scales each pivot row and clears the column below it, then
// back-substitutes; returns -1 with x filled, or the first weak pivot.
int gauss_symb_rows(Stiffness& a, double* f, double* x, int n)
{
    if (n <= 0) return -1;
    int b = band_check(a, n);
    std::vector<double> diag(n);
    for (int i = 0; i < n; ++i) diag[i] = a[i][i];
    // Weak means not finite, zero, or under 1e-12 of the diagonal saved before elimination.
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
        // lp becomes the scaled pivot row's last non-zero; updates and the back sum stop there.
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
    // The loop ends before the last pivot, so it is checked here.
    if (weak(n - 1)) return n - 1;
    x[n - 1] = f[n - 1] / a[n - 1][n - 1];
    for (int i = n - 2; i >= 0; --i) {
        double s = 0.0;
        for (int j = i + 1; j <= last[i]; ++j) s = s + a[i][j] * x[j];
        x[i] = f[i] - s;
    }
    return -1;
}
