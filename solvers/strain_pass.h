// The strain and stress pass of the plane-stress programs: element rows back from the displacements, then nodal means.
#pragma once
#include <cmath>

#include "solvers/results.h"
#include "solvers/workmat.h"

namespace solvers {

// What the element families differ in besides their matrices.
struct StrainRows {
    int points;       // rows per element, one per integration point
    bool zero_noise;  // strains below 1e-10 are rounding noise of a zero, written as zero
};

// For every element of mesh (at most four nodes) and each of its points, one
// row of strains and one of stresses, refused when not finite, then the nodal
// means of both through `table` (np rows of 4). W is the work-matrix row
// length. strain(e, p, ue, eps) gives the strain (3 x 1) at point p from the
// element's displacements ue (2k x 1, u1 v1 u2 v2 ..), any initial strain
// included; elastic(e, d) gives D (3 x 3) of element e. Only the stress is
// taken from the strain as computed: a strain written as zero still counts.
template <int W, class Strain, class Elastic>
void write_strain_stress(const ElementNodes& mesh, const double* solve, StrainRows rows, Strain strain,
                         Elastic elastic, StructuralFiles& out, double* table)
{
    double ue[8 * W], eps[3 * W], d[3 * W], sig[3 * W], row[W];
    for (int e = 0; e < mesh.ne; ++e) {
        const int* nodes = mesh.ndn + static_cast<long>(e) * mesh.stride;
        for (int a = 0; a < mesh.k; ++a) {
            int n = nodes[a];
            ue[W * (2 * a)] = solve[2 * n - 2];
            ue[W * (2 * a + 1)] = solve[2 * n - 1];
        }
        for (int p = 0; p < rows.points; ++p) {
            strain(e, p, ue, eps);
            transpose<W>(eps, row, 1, 3);
            // before the rounding, which would turn a NaN into a zero
            require_finite(out.model, "element", "strain", row, 1, 3, e + 1);
            if (rows.zero_noise)
                for (int j = 0; j < 3; ++j)
                    if (!(std::fabs(row[j]) >= 1e-10)) row[j] = 0.0;
            awrite_no(e + 1, out.strain_elm, row, W, 1, 3);
            // D depends on the element alone: asked here at every point, it has the
            // bytes the triangles took once per element and tombrel once per run
            elastic(e, d);
            seki<W>(d, eps, sig, 3, 3, 1);
            transpose<W>(sig, row, 1, 3);
            require_finite(out.model, "element", "stress", row, 1, 3, e + 1);
            awrite_no(e + 1, out.stress_elm, row, W, 1, 3);
        }
    }
    out.average(rows.points, mesh, table, 4);
}

}  // namespace solvers
