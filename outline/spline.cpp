// Evaluates a SPLINE's curve and picks the points of it that become the chords of its record.
#include "outline/spline.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "outline/geometry.h"

namespace outline {

namespace {

// Samples per span at which its direction is taken to measure its turn: the points are
// placed by the turn between them, taken as even, so a degree's turn more or less
// between two samples of a tight bend moves a point by a fraction of a degree.
constexpr int fine = 64;

// Points that print alike are dropped at the end, so sampling goes on somewhat past the
// limit before it gives up on a curve.
size_t sampled_limit(size_t limit) { return 8 * limit + 8; }

bool finite_point(double x, double y) { return std::isfinite(x) && std::isfinite(y); }

// The direction of the curve `at` at parameter t of the span [a, b], from two points a
// hair apart about it (one side only at the span's ends); false where it has none.
template <class At>
bool direction(At at, double t, double a, double b, double& ux, double& uy)
{
    double d = (b - a) * 1e-6;
    double x0, y0, x1, y1;
    at(std::fmax(t - d, a), x0, y0);
    at(std::fmin(t + d, b), x1, y1);
    double dx = x1 - x0, dy = y1 - y0, len = std::hypot(dx, dy);
    if (!(len > 0) || !std::isfinite(len)) return false;
    ux = dx / len;
    uy = dy / len;
    return true;
}

// Appends the start of the curve `at` over the parameter span [a, b] and the points
// inside it that cut its turn into equal steps of at most max_turn degrees. False when
// a point of the curve is not finite.
template <class At>
bool sample_span(At at, double a, double b, std::vector<double>& xy)
{
    // the turn up to each sample, summed from the turns of the direction between samples
    // (where the curve has no direction, at a cusp or along a stretch of no length, it
    // keeps the one before)
    double t[fine + 1], turned[fine + 1];
    double ux = 0, uy = 0;
    bool have = false;
    for (int j = 0; j <= fine; ++j) {
        t[j] = j == fine ? b : a + (b - a) * j / fine;
        turned[j] = j == 0 ? 0 : turned[j - 1];
        double vx, vy;
        if (!direction(at, t[j], a, b, vx, vy)) continue;
        if (have) turned[j] += std::atan2(std::fabs(ux * vy - uy * vx), ux * vx + uy * vy) * rad_deg;
        ux = vx;
        uy = vy;
        have = true;
    }
    double total = turned[fine];
    if (!std::isfinite(total)) return false;

    double x, y;
    at(a, x, y);
    if (!finite_point(x, y)) return false;
    xy.push_back(x);
    xy.push_back(y);
    // a turn within a millionth of whole steps is taken as whole
    int steps = static_cast<int>(std::ceil(total / max_turn - 1e-6));
    int j = 1;
    for (int m = 1; m < steps; ++m) {
        double share = total * m / steps;
        while (turned[j] < share) ++j;
        double span = turned[j] - turned[j - 1];
        double f = span > 0 ? (share - turned[j - 1]) / span : 1;
        at(t[j - 1] + (t[j] - t[j - 1]) * f, x, y);
        if (!finite_point(x, y)) return false;
        xy.push_back(x);
        xy.push_back(y);
    }
    return true;
}

// Solves the tridiagonal rows a x[i-1] + b x[i] + c x[i+1] = r (a[0] and c[n-1] unused)
// in place into r.
void solve_tridiagonal(const std::vector<double>& a, std::vector<double> b, const std::vector<double>& c,
                       std::vector<double>& r)
{
    size_t n = b.size();
    std::vector<double> cc(c);
    for (size_t i = 1; i < n; ++i) {
        double m = a[i] / b[i - 1];
        b[i] = b[i] - m * cc[i - 1];
        r[i] = r[i] - m * r[i - 1];
    }
    r[n - 1] = r[n - 1] / b[n - 1];
    for (size_t i = n - 1; i-- > 0;) r[i] = (r[i] - cc[i] * r[i + 1]) / b[i];
}

// The same rows closing on themselves: a[0] multiplies x[n-1] and c[n-1] x[0]
// (Sherman and Morrison's correction of the open rows; n >= 3).
void solve_cyclic(const std::vector<double>& a, const std::vector<double>& b, const std::vector<double>& c,
                  std::vector<double>& r)
{
    size_t n = b.size();
    double alpha = a[0], beta = c[n - 1], gamma = -b[0];
    std::vector<double> bb(b), u(n, 0.0);
    bb[0] = b[0] - gamma;
    bb[n - 1] = b[n - 1] - alpha * beta / gamma;
    u[0] = gamma;
    u[n - 1] = alpha;
    solve_tridiagonal(a, bb, c, r);
    solve_tridiagonal(a, bb, c, u);
    double fact = (r[0] + beta * r[n - 1] / gamma) / (1 + u[0] + beta * u[n - 1] / gamma);
    for (size_t i = 0; i < n; ++i) r[i] = r[i] - fact * u[i];
}

// A unit vector along (x, y); false when it has no direction.
bool unit(const double* v, double& ux, double& uy)
{
    double len = std::hypot(v[0], v[1]);
    if (!(len > 0) || !std::isfinite(len)) return false;
    ux = v[0] / len;
    uy = v[1] / len;
    return true;
}

// The cubic through the fit points, parametrised by the chord lengths between them:
// for each coordinate the second derivatives at the points, from the continuity of the
// first derivative at every inner point and the end conditions.
SplineFault fit_points(const SplineCurve& s, std::vector<double>& xy, size_t limit)
{
    std::vector<double> p;
    for (size_t i = 0; i + 1 < s.fits.size(); i += 2) {
        size_t k = p.size();
        if (k >= 2 && p[k - 2] == s.fits[i] && p[k - 1] == s.fits[i + 1]) continue;
        p.push_back(s.fits[i]);
        p.push_back(s.fits[i + 1]);
    }
    size_t n = p.size() / 2;
    if (n >= 2 && p[0] == p[2 * n - 2] && p[1] == p[2 * n - 1] && s.closed) {
        p.resize(2 * n - 2);  // a closed spline that repeats its first point ends there anyway
        --n;
    }
    if (n < 2) {
        xy = p;
        return SplineFault::none;
    }
    bool periodic = s.closed && n >= 3;
    size_t spans = periodic ? n : n - 1;
    auto at = [&](size_t i, int c) { return p[2 * (i % n) + c]; };
    std::vector<double> h(spans);
    for (size_t i = 0; i < spans; ++i) h[i] = std::hypot(at(i + 1, 0) - at(i, 0), at(i + 1, 1) - at(i, 1));

    double sx = 0, sy = 0, ex = 0, ey = 0;
    bool start = !periodic && s.start_tangent && unit(s.start_dir, sx, sy);
    bool end = !periodic && s.end_tangent && unit(s.end_dir, ex, ey);
    std::vector<double> m[2];
    for (int c = 0; c < 2; ++c) {
        std::vector<double> a(n, 0.0), b(n, 0.0), cc(n, 0.0), r(n, 0.0);
        for (size_t i = 0; i < n; ++i) {
            bool inner = periodic || (i > 0 && i + 1 < n);
            if (!inner) continue;
            size_t before = (i + spans - 1) % spans;  // the span that ends at point i
            double slope_out = (at(i + 1, c) - at(i, c)) / h[i];
            double slope_in = (at(i, c) - at(i + n - 1, c)) / h[before];
            a[i] = h[before];
            b[i] = 2 * (h[before] + h[i]);
            cc[i] = h[i];
            r[i] = 6 * (slope_out - slope_in);
        }
        if (!periodic) {
            // a written tangent fixes the direction of the curve at its end, at unit speed
            // along the chord lengths; without one the curve does not bend there
            double d0 = c == 0 ? sx : sy, d1 = c == 0 ? ex : ey;
            b[0] = start ? 2 * h[0] : 1;
            cc[0] = start ? h[0] : 0;
            r[0] = start ? 6 * ((at(1, c) - at(0, c)) / h[0] - d0) : 0;
            a[n - 1] = end ? h[n - 2] : 0;
            b[n - 1] = end ? 2 * h[n - 2] : 1;
            r[n - 1] = end ? 6 * (d1 - (at(n - 1, c) - at(n - 2, c)) / h[n - 2]) : 0;
            solve_tridiagonal(a, b, cc, r);
        } else {
            solve_cyclic(a, b, cc, r);
        }
        m[c] = r;
    }

    for (size_t i = 0; i < spans; ++i) {
        double hi = h[i];
        auto point = [&](double t, double& x, double& y) {
            double u = hi - t;
            double v[2];
            for (int c = 0; c < 2; ++c) {
                double m0 = m[c][i], m1 = m[c][(i + 1) % n];
                v[c] = m0 * u * u * u / (6 * hi) + m1 * t * t * t / (6 * hi) + (at(i, c) / hi - m0 * hi / 6) * u +
                       (at(i + 1, c) / hi - m1 * hi / 6) * t;
            }
            x = v[0];
            y = v[1];
        };
        if (!sample_span(point, 0, hi, xy)) return SplineFault::overflow;
        if (xy.size() / 2 > sampled_limit(limit)) return SplineFault::too_many;
    }
    xy.push_back(at(spans, 0));
    xy.push_back(at(spans, 1));
    return SplineFault::none;
}

// Whether the knots and weights make a B-spline of the degree over the control points.
SplineFault check_bspline(const SplineCurve& s)
{
    int n = static_cast<int>(s.controls.size() / 2), p = s.degree;
    const std::vector<double>& u = s.knots;
    if (n < p + 1 || u.size() != static_cast<size_t>(n + p + 1)) return SplineFault::knots;
    for (size_t i = 1; i < u.size(); ++i)
        if (!(u[i - 1] <= u[i])) return SplineFault::knots;
    if (!(u[p] < u[n])) return SplineFault::knots;
    if (!s.weights.empty()) {
        if (s.weights.size() != static_cast<size_t>(n)) return SplineFault::weights;
        for (double w : s.weights)
            if (!(w > 0)) return SplineFault::weights;
    }
    return SplineFault::none;
}

SplineFault bspline_points(const SplineCurve& s, std::vector<double>& xy, size_t limit)
{
    int n = static_cast<int>(s.controls.size() / 2), p = s.degree;
    int last = p;
    for (int i = p; i < n; ++i) {
        if (!(s.knots[i] < s.knots[i + 1])) continue;
        auto point = [&](double t, double& x, double& y) { bspline_point(s, i, t, x, y); };
        if (!sample_span(point, s.knots[i], s.knots[i + 1], xy)) return SplineFault::overflow;
        if (xy.size() / 2 > sampled_limit(limit)) return SplineFault::too_many;
        last = i;
    }
    double x, y;
    bspline_point(s, last, s.knots[n], x, y);
    if (!finite_point(x, y)) return SplineFault::overflow;
    xy.push_back(x);
    xy.push_back(y);
    return SplineFault::none;
}

// Keeps one of each run of points that print alike in out.txt: a chord between them
// would be a segment of no length.
void drop_repeats(std::vector<double>& xy)
{
    std::vector<double> kept;
    char last[128] = "", here[128];
    for (size_t i = 0; i + 1 < xy.size(); i += 2) {
        std::snprintf(here, sizeof here, "%.4f\t%.4f", xy[i], xy[i + 1]);
        if (!kept.empty() && std::strcmp(here, last) == 0) continue;
        std::memcpy(last, here, sizeof here);
        kept.push_back(xy[i]);
        kept.push_back(xy[i + 1]);
    }
    xy.swap(kept);
}

}  // namespace

void bspline_point(const SplineCurve& s, int i, double t, double& x, double& y)
{
    const int p = s.degree;
    const std::vector<double>& u = s.knots;
    double dx[max_degree + 1], dy[max_degree + 1], dw[max_degree + 1];
    for (int j = 0; j <= p; ++j) {
        int k = i - p + j;
        double w = s.weights.empty() ? 1 : s.weights[k];
        dx[j] = s.controls[2 * k] * w;
        dy[j] = s.controls[2 * k + 1] * w;
        dw[j] = w;
    }
    for (int r = 1; r <= p; ++r) {
        for (int j = p; j >= r; --j) {
            // within a span of length the denominator spans it, so it is never 0
            double alpha = (t - u[j + i - p]) / (u[j + 1 + i - r] - u[j + i - p]);
            dx[j] = (1 - alpha) * dx[j - 1] + alpha * dx[j];
            dy[j] = (1 - alpha) * dy[j - 1] + alpha * dy[j];
            dw[j] = (1 - alpha) * dw[j - 1] + alpha * dw[j];
        }
    }
    x = dx[p] / dw[p];
    y = dy[p] / dw[p];
}

SplineFault spline_points(const SplineCurve& s, std::vector<double>& xy, size_t limit)
{
    xy.clear();
    bool controls = !s.controls.empty(), fits = !s.fits.empty();
    if (s.degree == 1) {
        xy = controls ? s.controls : s.fits;
        return xy.size() / 2 > limit ? SplineFault::too_many : SplineFault::none;
    }
    SplineFault fault = SplineFault::none;
    if (controls) {
        fault = s.degree < 1 || s.degree > max_degree ? SplineFault::degree : check_bspline(s);
        if (fault == SplineFault::none)
            fault = bspline_points(s, xy, limit);
        else if (fits)
            fault = fit_points(s, xy, limit);  // fit points lie on the curve however its control points were left
    } else if (fits) {
        fault = fit_points(s, xy, limit);
    }
    if (fault == SplineFault::none) {
        drop_repeats(xy);
        if (xy.size() / 2 > limit) fault = SplineFault::too_many;
    }
    if (fault != SplineFault::none) xy.clear();
    return fault;
}

}  // namespace outline
