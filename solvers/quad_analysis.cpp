// Plane-stress quadrilaterals: Gauss-point matrices into the global matrix, and
// back out as strains and stresses at every Gauss point.
#include "solvers/quad_analysis.h"

#include <cmath>
#include <vector>

#include "kit/failure.h"
#include "solvers/quad_element.h"
#include "solvers/strain_pass.h"
#include "solvers/workmat.h"

namespace solvers {
using namespace kit;

namespace quad {

namespace {

// Refuses element e when det J at Gauss point p (0-based) cannot enter the
// element matrix: 0 or not finite, or of the other sign than at point 0.
void check_jacobian(const Structure& s, int e, int p, double det, double first, const char* file)
{
    const int* n = s.ndn[e];
    if (det == 0.0)
        fail(Status::model, file,
             strf("element %d: nodes %d %d %d %d: the Jacobian determinant is 0 at Gauss point %d "
                  "(a collapsed quadrilateral)",
                  e + 1, n[0], n[1], n[2], n[3], p + 1));
    // the coordinates are finite as read, so only their size can overflow it
    if (!std::isfinite(det))
        fail(Status::model, file,
             strf("element %d: nodes %d %d %d %d: the Jacobian determinant is not finite at Gauss point %d "
                  "(coordinates too large)",
                  e + 1, n[0], n[1], n[2], n[3], p + 1));
    if ((det < 0.0) != (first < 0.0))
        fail(Status::model, file,
             strf("element %d: nodes %d %d %d %d: the Jacobian determinant changes sign between "
                  "Gauss points 1 and %d (a twisted or badly non-convex quadrilateral)",
                  e + 1, n[0], n[1], n[2], n[3], p + 1));
}

}  // namespace

void assemble_quad(const Structure& s, Stiffness& tkmat, const char* file)
{
    double b[3 * quad_w], d[3 * quad_w], kg[8 * quad_w];
    for (int e = 0; e < s.ne; ++e) {
        double first = 0.0;
        for (int p = 0; p < gauss_points; ++p) {
            double det = bmatrix(s.xx, s.yy, s.ndn, e, nxx(p / 2), nww(p % 2), b);
            if (p == 0) first = det;
            check_jacobian(s, e, p, det, first, file);
            dmatrix(s, d, e);
            btdb<quad_w>(b, d, std::fabs(s.hh[s.im[e] - 1] * det), 8, kg);
            trans<4, quad_w>(kg, tkmat, s.ndn, e);
        }
    }
}

void write_stress_strain(const Structure& s, StructuralFiles& out)
{
    auto strain = [&s](int e, int p, double* ue, double* eps) {
        double b[3 * quad_w];
        bmatrix(s.xx, s.yy, s.ndn, e, nxx(p / 2), nww(p % 2), b);
        seki<quad_w>(b, ue, eps, 3, 8, 1);
    };
    auto elastic = [&s](int e, double* d) { dmatrix(s, d, e); };
    // every value is written as computed: no small strain is rounded to zero
    std::vector<double> table(4 * static_cast<std::size_t>(s.np));
    write_strain_stress<quad_w>(ElementNodes{&s.ndn[0][0], 4, 4, s.ne, s.np}, s.solve,
                                StrainRows{gauss_points, false}, strain, elastic, out, table.data());
}

}  // namespace quad

}  // namespace solvers
