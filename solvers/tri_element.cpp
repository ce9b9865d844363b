// Constant-strain triangle matrices, in the operation order the result files depend on.
#include "solvers/tri_element.h"

#include "solvers/workmat.h"

namespace solvers {

double tri_det(double x1, double y1, double x2, double y2, double x3, double y3)
{
    // Each bracket is the cross product of two corner positions. For (0,0), (1,0), (0,1) this
    // gives a = 1, b = 0, c = 0, so det = 1 and the area is 0.5.
    double a = x2 * y3 - x3 * y2;
    double b = x3 * y1 - x1 * y3;
    double c = x1 * y2 - x2 * y1;
    return a + b + c;
}

TriCorners tri_corners(const double* xx, const double* yy, const int* nodes)
{
    // Node numbers are 1-based; they become indices into xx and yy.
    int n1 = nodes[0] - 1, n2 = nodes[1] - 1, n3 = nodes[2] - 1;
    return TriCorners{{xx[n1], xx[n2], xx[n3]}, {yy[n1], yy[n2], yy[n3]}};
}

double tri_det(const TriCorners& t)
{
    return tri_det(t.x[0], t.y[0], t.x[1], t.y[1], t.x[2], t.y[2]);
}

TriGradients tri_gradients(const TriCorners& t, double det)
{
    const double *x = t.x, *y = t.y;
    // det is not checked here. A det of zero gives infinities, so assemble_tri refuses such
    // elements before it builds B.
    return TriGradients{{(y[1] - y[2]) / det, (y[2] - y[0]) / det, (y[0] - y[1]) / det},
                        {(x[2] - x[1]) / det, (x[0] - x[2]) / det, (x[1] - x[0]) / det}};
}

void bmatrix(const double* xx, const double* yy, const int (*ndn)[4], int e, double* b)
{
    // The loop writes only the nonzero entries, so the zeros of B (odd columns of row 0, even
    // columns of row 1) come from this clear.
    setw1<tri_w>(b, 3, 6);
    TriCorners t = tri_corners(xx, yy, ndn[e]);
    TriGradients g = tri_gradients(t, tri_det(t));
    double* r0 = b;
    double* r1 = b + tri_w;
    double* r2 = b + 2 * tri_w;
    // Column 2k is the x displacement of corner k and column 2k + 1 is its y displacement.
    for (int k = 0; k < 3; ++k) {
        r0[2 * k] = g.b[k];
        r1[2 * k + 1] = g.c[k];
        r2[2 * k] = g.c[k];
        r2[2 * k + 1] = g.b[k];
    }
}

double culcsfunc1(const double* xx, const double* yy, const int (*ndn)[4], int e)
{
    return 0.5 * tri_det(tri_corners(xx, yy, ndn[e]));
}

void dmatrix(const Structure& s, double* d, int e)
{
    // im holds 1-based material numbers, so this indexes ee and pp from 0.
    int m = s.im[e] - 1;
    plane_stress_d<tri_w>(s.ee[m], s.pp[m], d);
}

}  // namespace solvers
