// brundel_tri on a fine mesh against a direct solution of the same equations:
// the iteration must not stop early because the mean residual over many nodes is small.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <vector>

#include "ebe_cases.h"

namespace {

constexpr int n = 234;           // cells per side of the unit square: 55225 nodes
constexpr int m = n - 1;         // free nodes per row: the interior
constexpr int band = m + 1;      // (i, j) couples with (i + 1, j + 1) at most
constexpr double h = 1.0 / n;
const double pi = std::acos(-1.0);

int node(int i, int j) { return j * (n + 1) + i + 1; }          // natural numbering, from 1
int unknown(int i, int j) { return (j - 1) * m + (i - 1); }      // interior nodes only, from 0
bool free_node(int i, int j) { return i > 0 && i < n && j > 0 && j < n; }

// The unit square in n by n cells, two counter-clockwise triangles per cell
// split from (i, j) to (i + 1, j + 1), conductivity 1, the top side (its
// corners too) held at top(x) and the other sides at 0; no heat input.
ModelText unit_square(const std::function<double(double)>& top)
{
    ModelText model;
    for (int j = 0; j <= n; ++j)
        for (int i = 0; i <= n; ++i) model.nodes.push_back({i * h, j * h});
    model.materials.push_back({1, 0, 1});
    for (int j = 0; j < n; ++j)
        for (int i = 0; i < n; ++i) {
            int a = node(i, j), b = node(i + 1, j), c = node(i + 1, j + 1), d = node(i, j + 1);
            model.elements.push_back({{a, b, c}, 1});
            model.elements.push_back({{a, c, d}, 1});
        }
    for (int j = 0; j <= n; ++j)
        for (int i = 0; i <= n; ++i)
            if (!free_node(i, j)) model.bounds.push_back({node(i, j), 1, 0, j == n ? top(i * h) : 0.0, 0});
    return model;
}

// The conduction matrix of the interior nodes as a banded Cholesky factor L
// (row r keeps columns r - band .. r), assembled from the triangles' shape
// function gradients, A (b_i b_j + c_i c_j).
struct BandCholesky {
    std::vector<double> l = std::vector<double>(size_t(m) * m * (band + 1), 0.0);
    double& at(int r, int c) { return l[size_t(r) * (band + 1) + (c - r + band)]; }

    // Adds every triangle's matrix; what a held node brings goes to `rhs` for
    // each top-side function.
    void assemble(const std::vector<std::function<double(double)>>& tops, std::vector<std::vector<double>>& rhs)
    {
        rhs.assign(tops.size(), std::vector<double>(size_t(m) * m, 0.0));
        for (int j = 0; j < n; ++j)
            for (int i = 0; i < n; ++i) {
                const int tri[2][3][2] = {{{i, j}, {i + 1, j}, {i + 1, j + 1}}, {{i, j}, {i + 1, j + 1}, {i, j + 1}}};
                for (const auto& t : tri) {
                    double x[3], y[3];
                    for (int k = 0; k < 3; ++k) x[k] = t[k][0] * h, y[k] = t[k][1] * h;
                    double det = (x[1] - x[0]) * (y[2] - y[0]) - (x[2] - x[0]) * (y[1] - y[0]);
                    double b[3], c[3];
                    for (int k = 0; k < 3; ++k) {
                        b[k] = (y[(k + 1) % 3] - y[(k + 2) % 3]) / det;
                        c[k] = (x[(k + 2) % 3] - x[(k + 1) % 3]) / det;
                    }
                    for (int p = 0; p < 3; ++p) {
                        if (!free_node(t[p][0], t[p][1])) continue;
                        int r = unknown(t[p][0], t[p][1]);
                        for (int q = 0; q < 3; ++q) {
                            double k = det / 2 * (b[p] * b[q] + c[p] * c[q]);
                            if (free_node(t[q][0], t[q][1])) {
                                int col = unknown(t[q][0], t[q][1]);
                                if (col <= r) at(r, col) += k;
                            } else if (t[q][1] == n) {
                                for (size_t f = 0; f < tops.size(); ++f) rhs[f][r] -= k * tops[f](t[q][0] * h);
                            }
                        }
                    }
                }
            }
    }

    void factor()
    {
        const int size = m * m;
        for (int r = 0; r < size; ++r)
            for (int c = std::max(0, r - band); c <= r; ++c) {
                double s = at(r, c);
                const double* lr = &at(r, std::max(0, r - band));
                const double* lc = &at(c, std::max(0, r - band));
                for (int k = std::max(0, r - band); k < c; ++k) s -= *lr++ * *lc++;
                at(r, c) = r == c ? std::sqrt(s) : s / at(c, c);
            }
    }

    void solve(std::vector<double>& x)
    {
        const int size = m * m;
        for (int r = 0; r < size; ++r) {
            for (int c = std::max(0, r - band); c < r; ++c) x[r] -= at(r, c) * x[c];
            x[r] /= at(r, r);
        }
        for (int r = size - 1; r >= 0; --r) {
            x[r] /= at(r, r);
            for (int c = std::max(0, r - band); c < r; ++c) x[c] -= at(r, c) * x[r];
        }
    }
};

}  // namespace

TEST(BrundelFine, TheFineUnitSquareMeetsADirectSolution)
{
    // T = 1 along the top, and T = sin(pi x) there; 0 on the other sides
    const std::vector<std::function<double(double)>> tops = {[](double) { return 1.0; },
                                                             [](double x) { return std::sin(pi * x); }};
    BandCholesky k;
    std::vector<std::vector<double>> direct;
    k.assemble(tops, direct);
    k.factor();
    for (auto& d : direct) k.solve(d);

    // the right triangles couple no node across their diagonals, so K is the
    // five-point difference star, under which sin(pi x) sinh(theta y / h) /
    // sinh(theta / h) with cosh(theta) = 2 - cos(pi h) is exact: a check of
    // the direct solution itself
    const double theta = std::acosh(2 - std::cos(pi * h));
    double star = 0;
    for (int j = 1; j < n; ++j)
        for (int i = 1; i < n; ++i) {
            double exact = std::sin(pi * i * h) * std::exp(theta * (j - n)) * (1 - std::exp(-2 * theta * j)) /
                           (1 - std::exp(-2 * theta * n));
            star = std::max(star, std::fabs(direct[1][unknown(i, j)] - exact));
        }
    EXPECT_LT(star, 1e-12);

    for (size_t f = 0; f < tops.size(); ++f) {
        Sandbox box;
        ModelText model = unit_square(tops[f]);
        box.write("brundel.txt", model.text());
        RunResult r = box.run("brundel_tri");
        ASSERT_EQ(r.status, 0) << r.err;
        Rows t = rows(box.read("result_brundel.txt"), 2);
        ASSERT_EQ(t.value.size(), model.nodes.size());
        double worst = 0;
        for (int j = 0; j <= n; ++j)
            for (int i = 0; i <= n; ++i) {
                double expect = free_node(i, j) ? direct[f][unknown(i, j)] : j == n ? tops[f](i * h) : 0.0;
                // the file's six decimals round a value below 1 by 5e-8 at most
                worst = std::max(worst, std::fabs(t.value[node(i, j) - 1][0] - expect));
            }
        std::printf("%s on top: %d iterations, %.2e from the direct solution\n", f == 0 ? "T = 1" : "T = sin(pi x)",
                    loop_line(r.out).loops, worst);
        EXPECT_LE(worst, 1e-6) << (f == 0 ? "T = 1" : "T = sin(pi x)") << " on top; " << loop_line(r.out).loops
                               << " iterations";
    }
}
