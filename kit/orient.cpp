// The orientation determinant, and its sign with a rounding filter.
#include "kit/orient.h"

#include <cmath>

namespace kit {

namespace {

// The bound on the rounding error of the orientation determinant relative to the sum
// of its two products' magnitudes, (3 + 16 eps) eps for doubles (eps = 2^-53): a
// determinant larger than this is certainly of the right sign.
constexpr double orient_bound = 3.3306690738754716e-16;

// The two products whose difference is the determinant.
struct Products {
    double l, r;
};

Products products(double xa, double ya, double xb, double yb, double xc, double yc)
{
    return {(xb - xa) * (yc - ya), (yb - ya) * (xc - xa)};
}

}  // namespace

double orient_det(double xa, double ya, double xb, double yb, double xc, double yc)
{
    Products p = products(xa, ya, xb, yb, xc, yc);
    return p.l - p.r;
}

int orient_sign(double xa, double ya, double xb, double yb, double xc, double yc)
{
    Products p = products(xa, ya, xb, yb, xc, yc);
    double det = p.l - p.r;
    if (std::fabs(det) <= orient_bound * (std::fabs(p.l) + std::fabs(p.r))) return 0;
    return det > 0 ? 1 : -1;
}

}  // namespace kit
