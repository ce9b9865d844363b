// Vector loops of the band elimination, built for AVX-512, for AVX and for plain
// SSE2; every build rounds every lane as the scalar loop would, and the processor
// decides which one runs.
#include "solvers/band_kernels.h"

#include <cstdint>
#include <cstring>

namespace solvers {

namespace {

// an unaligned vector of four entries
typedef double v4d __attribute__((vector_size(32), aligned(8), may_alias));
typedef double v8d __attribute__((vector_size(64), aligned(8), may_alias));
typedef long long v4i __attribute__((vector_size(32), aligned(8), may_alias));

// The loops are written once, here, and compiled into each build below with
// that build's vectors.
#define LOOP inline __attribute__((always_inline))

#define load(p) (*reinterpret_cast<const v4d*>(p))
#define load_bits(p) (*reinterpret_cast<const v4i*>(p))
#define store(p, v) (*reinterpret_cast<v4d*>(p) = (v))

LOOP void row_update_loop(double* row, const double* pivot_row, double m, int len)
{
    int j = 0;
    for (; j + 4 <= len; j += 4) store(row + j, load(row + j) - m * load(pivot_row + j));
    for (; j < len; ++j) row[j] = row[j] - m * pivot_row[j];
}

LOOP void row_scale_loop(double* row, double d, int len)
{
    int j = 0;
    for (; j + 4 <= len; j += 4) store(row + j, load(row + j) / d);
    for (; j < len; ++j) row[j] = row[j] / d;
}

LOOP int next_nonzero_loop(const double* row, int from, int to)
{
    // a zero of either sign has no bit set but the sign
    const v4i magnitude = {INT64_MAX, INT64_MAX, INT64_MAX, INT64_MAX};
    int j = from;
    for (; j + 8 <= to; j += 8) {
        v4i any = (load_bits(row + j) | load_bits(row + j + 4)) & magnitude;
        if ((any[0] | any[1] | any[2] | any[3]) != 0) break;
    }
    for (; j < to; ++j)
        if (row[j] != 0.0 || row[j] != row[j]) return j;
    return to;
}

LOOP double sum_products_loop(const double* r, const double* x, int from, int to)
{
    const v4i magnitude = {INT64_MAX, INT64_MAX, INT64_MAX, INT64_MAX};
    double s = 0.0;
    int j = from;
    for (; j + 4 <= to; j += 4) {
        v4i bits = load_bits(r + j) & magnitude;
        if ((bits[0] | bits[1] | bits[2] | bits[3]) == 0) continue;
        s = s + r[j] * x[j];
        s = s + r[j + 1] * x[j + 1];
        s = s + r[j + 2] * x[j + 2];
        s = s + r[j + 3] * x[j + 3];
    }
    for (; j < to; ++j) s = s + r[j] * x[j];
    return s;
}

LOOP void block_update_loop(double* c, long ld, const double* l, const double* u, const double* u2, int k)
{
    v4d c0 = load(c), c1 = load(c + ld), c2 = load(c + 2 * ld), c3 = load(c + 3 * ld);
    if (!u2) {
        for (int p = 0; p < k; ++p, l += 4, u += 4) {
            v4d up = load(u);
            c0 = c0 - l[0] * up;
            c1 = c1 - l[1] * up;
            c2 = c2 - l[2] * up;
            c3 = c3 - l[3] * up;
        }
    } else {
        typedef v8d row8;
        row8 e0 = *reinterpret_cast<const row8*>(c), e1 = *reinterpret_cast<const row8*>(c + ld),
             e2 = *reinterpret_cast<const row8*>(c + 2 * ld), e3 = *reinterpret_cast<const row8*>(c + 3 * ld);
        for (int p = 0; p < k; ++p, l += 4, u += 4, u2 += 4) {
            row8 up = __builtin_shufflevector(load(u), load(u2), 0, 1, 2, 3, 4, 5, 6, 7);
            e0 = e0 - l[0] * up;
            e1 = e1 - l[1] * up;
            e2 = e2 - l[2] * up;
            e3 = e3 - l[3] * up;
        }
        *reinterpret_cast<row8*>(c) = e0;
        *reinterpret_cast<row8*>(c + ld) = e1;
        *reinterpret_cast<row8*>(c + 2 * ld) = e2;
        *reinterpret_cast<row8*>(c + 3 * ld) = e3;
        return;
    }
    store(c, c0);
    store(c + ld, c1);
    store(c + 2 * ld, c2);
    store(c + 3 * ld, c3);
}

// group_solve over W lanes (4 or 8) of vector type V: the packed rows in
// u[4q + s] for the first four lanes and u2[4q + s - 4] for the others. A vector
// type loses its alignment attribute as a template argument, so the rows are
// copied in and out rather than cast.
template <class V, int W>
LOOP void solve_lanes(double* c, long ld, const double* m, const int* from, const double* pivot, const int* top,
                        int k, double* u, double* u2)
{
    // pivot q is finished before it updates the rows below it, so that the rows'
    // updates are independent of each other; each row still takes them in order
    for (int q = 0; q < k; ++q) {
        double* cq = c + q * ld;
        // above a column's first non-zero the entry stays as it is: x / 1 is x
        V d;
        for (int s = 0; s < W; ++s) d[s] = q >= top[s] ? pivot[q] : 1.0;
        V v;
        __builtin_memcpy(&v, cq, sizeof v);
        v = v / d;
        __builtin_memcpy(cq, &v, sizeof v);
        V uq;
        for (int s = 0; s < W; ++s) uq[s] = q >= top[s] ? v[s] : 0.0;
        for (int s = 0; s < 4; ++s) u[4 * q + s] = uq[s];
        for (int s = 4; s < W; ++s) u2[4 * q + s - 4] = uq[s];
        for (int p = q + 1; p < k; ++p) {
            if (q < from[p]) continue;
            double mp = m[p * ld + q];
            if (mp == 0.0) continue;
            double* cp = c + p * ld;
            V x;
            __builtin_memcpy(&x, cp, sizeof x);
            x = x - mp * uq;
            __builtin_memcpy(cp, &x, sizeof x);
        }
    }
}

LOOP void group_solve_loop(double* c, long ld, const double* m, const int* from, const double* pivot,
                          const int* top, int k, double* u, double* u2)
{
    if (u2)
        solve_lanes<v8d, 8>(c, ld, m, from, pivot, top, k, u, u2);
    else
        solve_lanes<v4d, 4>(c, ld, m, from, pivot, top, k, u, nullptr);
}

// One build: its functions hold nothing but the loops, compiled for the target.
#define BUILD(isa, target)                                                                          \
    namespace isa {                                                                                 \
    target void row_update(double* row, const double* pivot_row, double m, int len)                \
    {                                                                                               \
        row_update_loop(row, pivot_row, m, len);                                                    \
    }                                                                                               \
    target void row_scale(double* row, double d, int len) { row_scale_loop(row, d, len); }          \
    target int next_nonzero(const double* row, int from, int to)                                    \
    {                                                                                               \
        return next_nonzero_loop(row, from, to);                                                    \
    }                                                                                               \
    target double sum_products(const double* r, const double* x, int from, int to)                 \
    {                                                                                               \
        return sum_products_loop(r, x, from, to);                                                   \
    }                                                                                               \
    target void block_update(double* c, long ld, const double* l, const double* u, const double* u2, \
                             int k)                                                                 \
    {                                                                                               \
        block_update_loop(c, ld, l, u, u2, k);                                                      \
    }                                                                                               \
    target void group_solve(double* c, long ld, const double* m, const int* from, const double* pivot, \
                            const int* top, int k, double* u, double* u2)                          \
    {                                                                                               \
        group_solve_loop(c, ld, m, from, pivot, top, k, u, u2);                                     \
    }                                                                                               \
    constexpr BandKernels kernels{#isa,         row_update,   row_scale,  next_nonzero,               \
                                  sum_products, block_update, group_solve};                         \
    }

// GCC builds the wide versions; another compiler gets the plain one alone
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__)
#define WIDE_BUILDS 1
BUILD(avx512f, __attribute__((target("avx512f"))))
BUILD(avx, __attribute__((target("avx"))))
#else
#define WIDE_BUILDS 0
#endif
BUILD(plain, )

}  // namespace

std::vector<BandKernels> band_kernel_builds()
{
    std::vector<BandKernels> builds;
#if WIDE_BUILDS
    __builtin_cpu_init();
    if (__builtin_cpu_supports("avx512f")) builds.push_back(avx512f::kernels);
    if (__builtin_cpu_supports("avx")) builds.push_back(avx::kernels);
#endif
    builds.push_back(plain::kernels);
    return builds;
}

namespace {
const BandKernels widest = band_kernel_builds().front();
}

const BandKernels* band_kernels = &widest;

}  // namespace solvers
