// Conduction matrices and temperature rows of brundel_tri.
#include "solvers/heat.h"

#include <cmath>

#include "solvers/tri_element.h"
#include "solvers/workmat.h"

namespace solvers {
using namespace kit;

void heat_element(const EbeModel& m, const EbeStore& store, int e, const char* file)
{
    double area = element_area(m, e, file);
    TriCorners t = tri_corners(m.xx, m.yy, m.ndn[e]);
    TriGradients g = tri_gradients(t, tri_det(t));

    // Row 0 of b holds dN_k/dx and row 1 holds dN_k/dy, each row tri_w entries apart, so b is the
    // 2 x 3 gradient matrix.
    double b[2 * tri_w], bt[3 * tri_w], ke[3 * tri_w];
    for (int k = 0; k < 3; ++k) {
        b[k] = g.b[k];
        b[tri_w + k] = g.c[k];
    }
    transpose<tri_w>(b, bt, 3, 2);
    // ke(i,j) comes out as b_i b_j + c_i c_j. Both factors carry the sign of det, so the products
    // are the same for either node order.
    seki<tri_w>(bt, b, ke, 3, 2, 3);
    // the magnitude of the area: a clockwise element must not enter as a sink
    sclar<tri_w>(ke, std::fabs(area) * m.ee, 3, 3);
    ebe_put(store, e, ke, tri_w);
}

void assemble_heat(const EbeModel& m, const EbeStore& store, const char* file)
{
    for (int e = 0; e < m.ne; ++e) heat_element(m, store, e, file);
}

void heat_fixed(const EbeModel& m, unsigned char* held, double* g)
{
    for (int i = 0; i < m.np; ++i) {
        held[i] = m.ix[i] >= 1 || m.iy[i] >= 1;
        // A free node gets 0.0, so g is defined at every node and not only at the held ones.
        g[i] = m.ix[i] >= 1 ? m.u[i] : m.iy[i] >= 1 ? m.v[i] : 0.0;
    }
}

void write_brundel(OutFile& f, const double* t, int np)
{
    for (int i = 0; i < np; ++i) std::fprintf(f.fp(), "%d %e  0.0\n", i + 1, t[i]);
}

}  // namespace solvers
