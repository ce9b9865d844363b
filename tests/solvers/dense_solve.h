// A dense Cholesky solve for the tests' own solutions of small systems, held values moved to the right-hand side.
#pragma once
#include <cmath>
#include <vector>

// A symmetric matrix of n unknowns, of which the held ones keep their values.
struct DenseSystem {
    int n;
    std::vector<double> k;  // n by n, by rows
    std::vector<double> f;
    std::vector<char> held;
    std::vector<double> g;  // the held values
    explicit DenseSystem(int size) : n(size), k(size_t(size) * size, 0.0), f(size, 0.0), held(size, 0), g(size, 0.0) {}
    double& at(int i, int j) { return k[size_t(i) * n + j]; }

    // K_ff = L Lt, once k and held are complete.
    void factor()
    {
        free.clear();
        for (int i = 0; i < n; ++i)
            if (!held[i]) free.push_back(i);
        const size_t m = free.size();
        l.assign(m * m, 0.0);
        for (size_t r = 0; r < m; ++r)
            for (size_t c = 0; c <= r; ++c) l[r * m + c] = at(free[r], free[c]);
        for (size_t j = 0; j < m; ++j) {
            for (size_t p = 0; p < j; ++p) l[j * m + j] -= l[j * m + p] * l[j * m + p];
            l[j * m + j] = std::sqrt(l[j * m + j]);
            for (size_t i = j + 1; i < m; ++i) {
                for (size_t p = 0; p < j; ++p) l[i * m + j] -= l[i * m + p] * l[j * m + p];
                l[i * m + j] /= l[j * m + j];
            }
        }
    }

    // The solution for the present f and g: g at the held unknowns,
    // K_ff^-1 (F - K_fg g) at the free ones.
    std::vector<double> solve()
    {
        const size_t m = free.size();
        std::vector<double> b(m);
        for (size_t r = 0; r < m; ++r) {
            b[r] = f[free[r]];
            for (int j = 0; j < n; ++j)
                if (held[j]) b[r] -= at(free[r], j) * g[j];
        }
        for (size_t i = 0; i < m; ++i) {
            for (size_t p = 0; p < i; ++p) b[i] -= l[i * m + p] * b[p];
            b[i] /= l[i * m + i];
        }
        for (size_t i = m; i-- > 0;) {
            for (size_t p = i + 1; p < m; ++p) b[i] -= l[p * m + i] * b[p];
            b[i] /= l[i * m + i];
        }
        std::vector<double> x(n);
        for (int i = 0; i < n; ++i) x[i] = held[i] ? g[i] : 0.0;
        for (size_t r = 0; r < m; ++r) x[free[r]] = b[r];
        return x;
    }

private:
    std::vector<int> free;
    std::vector<double> l;
};
