// The serendipity shape functions and the mapping of an area.
#include "mesher/shape.h"

#include <cassert>

namespace mesher {

// t must hold n + 1 values. For n = 4 they are -1, -0.5, 0, 0.5 and 1, each built from the one
// before.
void cell_parameters(int n, double* t)
{
    t[0] = -1;
    for (int i = 1; i <= n; ++i) t[i] = t[i - 1] + 2.0 / n;
}

double serendipity_shape(int k, double xi, double eta)
{
    assert(k >= 0 && k < 8);
    const double xk = area_local[k][0], ek = area_local[k][1];
    // At the corner's own position this gives 1. For k = 0 at (-1, -1): 2·2·(1 + 1 - 1)/4 = 1.
    if (k % 2 == 0) return (1 + xi * xk) * (1 + eta * ek) * (xi * xk + eta * ek - 1) / 4;
    // Points 1 and 5 sit on the eta sides and are quadratic in xi; points 3 and 7 are quadratic in
    // eta.
    if (k == 1 || k == 5) return (1 - xi * xi) * (1 + eta * ek) / 2;
    return (1 + xi * xk) * (1 - eta * eta) / 2;
}

void map_area(const double px[8], const double py[8], double xi, double eta, double* x, double* y)
{
    double sx = 0, sy = 0;
    for (int k = 0; k < 8; ++k) {
        double nk = serendipity_shape(k, xi, eta);
        sx += nk * px[k];
        sy += nk * py[k];
    }
    *x = sx;
    *y = sy;
}

}  // namespace mesher
