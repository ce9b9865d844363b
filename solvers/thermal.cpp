// tombrel's element routines: stiffness, initial strain, thermal forces and the strain and stress pass.
#include "solvers/thermal.h"

#include <cmath>

#include "solvers/strain_pass.h"
#include "solvers/tri_element.h"
#include "solvers/workmat.h"

namespace solvers {
using namespace kit;

void thermal_strain(const EbeModel& m, const double* temp, const InitHeat& h, int e, double* eps0)
{
    // The mean of the three corner temperatures gives eps0 = (t0 - tm) alpha in x and y and none
    // in shear, in a column of row length tri_w: t0 = 20 and corners 30, 40, 50 give tm = 40 and
    // eps0 = -20 alpha.
    double tm = (temp[m.ndn[e][0] - 1] + temp[m.ndn[e][1] - 1] + temp[m.ndn[e][2] - 1]) / 3;
    eps0[0] = (h.t0 - tm) * h.alpha;
    eps0[tri_w] = (h.t0 - tm) * h.alpha;
    eps0[2 * tri_w] = 0.0;
}

void stiff_element(const EbeModel& m, const EbeStore& store, int e, const char* file)
{
    double area = element_area(m, e, file);
    double b[3 * tri_w], d[3 * tri_w], ke[6 * tri_w];
    bmatrix(m.xx, m.yy, m.ndn, e, b);
    plane_stress_d<tri_w>(m.ee, m.pp, d);
    // the magnitude of the area: a clockwise element must not soften the structure
    btdb<tri_w>(b, d, std::fabs(area) * m.hh, 6, ke);
    ebe_put(store, e, ke, tri_w);
}

void assemble_stiffness(const EbeModel& m, const EbeStore& store, const char* file)
{
    for (int e = 0; e < m.ne; ++e) stiff_element(m, store, e, file);
}

namespace {

// Element e's thermal forces off tf, their magnitudes onto size.
void thermal_load(const EbeModel& m, const double* temp, const InitHeat& h, int e, double* tf, double* size)
{
    double area = culcsfunc1(m.xx, m.yy, m.ndn, e);
    double eps0[3 * tri_w], d[3 * tri_w], sig0[3 * tri_w], b[3 * tri_w], bt[6 * tri_w], fe[6 * tri_w];
    thermal_strain(m, temp, h, e, eps0);
    plane_stress_d<tri_w>(m.ee, m.pp, d);
    // sig0 = D eps0, then fe = B^T sig0 scaled by |area| h, the area's magnitude as in
    // stiff_element.
    seki<tri_w>(d, eps0, sig0, 3, 3, 1);
    bmatrix(m.xx, m.yy, m.ndn, e, b);
    transpose<tri_w>(b, bt, 6, 3);
    seki<tri_w>(bt, sig0, fe, 6, 3, 1);
    sclar<tri_w>(fe, std::fabs(area) * m.hh, 6, 1);
    for (int k = 0; k < 3; ++k) {
        int n = m.ndn[e][k];
        // fe is subtracted because eps0 carries t0 - tm: a heated element (tm > t0) pushes its
        // nodes outward.
        tf[2 * n - 2] = tf[2 * n - 2] - fe[tri_w * (2 * k)];
        tf[2 * n - 1] = tf[2 * n - 1] - fe[tri_w * (2 * k + 1)];
        // size sums the magnitude of every element's contribution per DOF, so opposed
        // contributions do not cancel in it.
        size[2 * n - 2] = size[2 * n - 2] + std::fabs(fe[tri_w * (2 * k)]);
        size[2 * n - 1] = size[2 * n - 1] + std::fabs(fe[tri_w * (2 * k + 1)]);
    }
}

}  // namespace

void thermal_loads(const EbeModel& m, const double* temp, const InitHeat& h, double* tf, double* size)
{
    // size starts from the magnitudes of the loads already in tf, so tf must hold the nodal forces
    // before this call.
    for (int i = 0; i < 2 * m.np; ++i) size[i] = std::fabs(tf[i]);
    for (int e = 0; e < m.ne; ++e) thermal_load(m, temp, h, e, tf, size);
}

void thermal_fixed(const EbeModel& m, unsigned char* held, double* g)
{
    for (int i = 0; i < m.np; ++i) {
        // A DOF is held when its flag is 1 or more; a free DOF gets g = 0.
        held[2 * i] = m.ix[i] >= 1;
        g[2 * i] = m.ix[i] >= 1 ? m.u[i] : 0.0;
        held[2 * i + 1] = m.iy[i] >= 1;
        g[2 * i + 1] = m.iy[i] >= 1 ? m.v[i] : 0.0;
    }
}

void write_thermal_stress_strain(const EbeModel& m, const double* solve, const double* temp, const InitHeat& h,
                                 StructuralFiles& out, double* table)
{
    // The point index is ignored: the triangle's strain is constant, one row per element.
    auto strain = [&](int e, int, double* ue, double* eps) {
        double b[3 * tri_w], eps0[3 * tri_w];
        bmatrix(m.xx, m.yy, m.ndn, e, b);
        seki<tri_w>(b, ue, eps, 3, 6, 1);
        // the mechanical strain: the total strain less the free thermal expansion
        thermal_strain(m, temp, h, e, eps0);
        for (int i = 0; i < 3; ++i) eps[tri_w * i] = eps[tri_w * i] + eps0[tri_w * i];
    };
    // the single material set
    auto elastic = [&m](int, double* d) { plane_stress_d<tri_w>(m.ee, m.pp, d); };
    // StrainRows{1, false}: one row per element, and no strain rounded to zero.
    write_strain_stress<tri_w>(element_nodes(m), solve, StrainRows{1, false}, strain, elastic, out, table);
}

}  // namespace solvers
