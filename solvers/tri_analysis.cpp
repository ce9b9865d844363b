// Plane-stress triangles: element matrices into the global matrix, and back out as strains.
#include "solvers/tri_analysis.h"

#include <cmath>
#include <vector>

#include "kit/model_checks.h"
#include "solvers/strain_pass.h"
#include "solvers/tri_element.h"
#include "solvers/workmat.h"

namespace solvers {
using namespace kit;

void assemble_tri(const Structure& s, Stiffness& tkmat, const char* file)
{
    // Every buffer uses rows of length tri_w. b holds B (3 x 6), d holds D (3 x 3, in rows of 6)
    // and ke holds the 6 x 6 element stiffness.
    double b[3 * tri_w], d[3 * tri_w], ke[6 * tri_w];
    for (int e = 0; e < s.ne; ++e) {
        double area = culcsfunc1(s.xx, s.yy, s.ndn, e);
        // The check comes before bmatrix, which divides by the doubled area; a zero area would
        // fill B with infinities.
        check_element_det(area, e, s.ndn[e], file);
        bmatrix(s.xx, s.yy, s.ndn, e, b);
        dmatrix(s, d, e);
        // The thickness is indexed by the 1-based material number of the element. fabs makes a
        // clockwise element's scale positive: an area of -2 with thickness 0.5 gives 1.
        btdb<tri_w>(b, d, std::fabs(area) * s.hh[s.im[e] - 1], 6, ke);
        trans<3, tri_w>(ke, tkmat, s.ndn, e);
    }
}

void write_stress_strain(const Structure& s, StructuralFiles& out)
{
    // The second argument is ignored. eps is B times ue, a 3 x 1 column in rows of length 6.
    auto strain = [&s](int e, int, double* ue, double* eps) {
        double b[3 * tri_w];
        bmatrix(s.xx, s.yy, s.ndn, e, b);
        seki<tri_w>(b, ue, eps, 3, 6, 1);
    };
    auto elastic = [&s](int e, double* d) { dmatrix(s, d, e); };
    // the triangles write strains below 1e-10 as zero
    std::vector<double> table(4 * static_cast<std::size_t>(s.np));
    write_strain_stress<tri_w>(ElementNodes{&s.ndn[0][0], 4, 3, s.ne, s.np}, s.solve, StrainRows{1, true}, strain,
                               elastic, out, table.data());
}

}  // namespace solvers
