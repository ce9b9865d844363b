// Vector loops of the band elimination. Each lane is one matrix entry and gets
// the scalar loop's own multiply and subtraction (or division), in the same order,
// so the bytes do not depend on the width of the machine's vectors.
#pragma once
#include <vector>

namespace solvers {

// One build of the loops below for one instruction set.
struct BandKernels {
    const char* isa;  // "avx512f", "avx", or "plain" for the SSE2 every x86-64 has
    void (*row_update)(double* row, const double* pivot_row, double m, int len);
    void (*row_scale)(double* row, double d, int len);
    int (*next_nonzero)(const double* row, int from, int to);
    double (*sum_products)(const double* r, const double* x, int from, int to);
    void (*block_update)(double* c, long ld, const double* l, const double* u, const double* u2, int k);
    void (*group_solve)(double* c, long ld, const double* m, const int* from, const double* pivot, const int* top,
                        int k, double* u, double* u2);
};

// The builds this processor can run, the widest first.
std::vector<BandKernels> band_kernel_builds();

// The build the elimination uses: the widest, unless a test chooses another.
extern const BandKernels* band_kernels;

// row[j] = row[j] - m * pivot_row[j], j = 0 .. len-1.
inline void row_update(double* row, const double* pivot_row, double m, int len)
{
    band_kernels->row_update(row, pivot_row, m, len);
}

// row[j] = row[j] / d, j = 0 .. len-1.
inline void row_scale(double* row, double d, int len) { band_kernels->row_scale(row, d, len); }

// The first j in from .. to-1 with row[j] other than +0 or -0, else to.
inline int next_nonzero(const double* row, int from, int to) { return band_kernels->next_nonzero(row, from, to); }

// The sum of r[j] * x[j], j = from .. to-1, added in that order from 0, passing
// over runs of four zero entries of r: when every x is finite they add exact
// zeros to a sum that is never -0.
inline double sum_products(const double* r, const double* x, int from, int to)
{
    return band_kernels->sum_products(r, x, from, to);
}

// A block of 4 rows (ld apart) by 4 columns receives the updates of k pivots in
// turn: c(r, s) = c(r, s) - l[4p + r] * u[4p + s] for p = 0 .. k-1. With u2 not
// null, the next 4 columns receive those of u2 alongside.
inline void block_update(double* c, long ld, const double* l, const double* u, const double* u2, int k)
{
    band_kernels->block_update(c, ld, l, u, u2, k);
}

// The k pivot rows of one block, in a group of 4 columns, as the plain loops
// reduce them: row p (ld after row p - 1, its multipliers m + p * ld) receives
// c = c - m[q] * u[4q + s] for q = from[p] .. p-1 where m[q] is not 0, then
// c = c / pivot[p]; the scaled row is also written to u[4p ..]. Lane s takes
// part from row top[s] on; above it the entry is left as it is and u holds 0.
// With u2 not null, the next 4 columns go alongside (top[4 .. 7], into u2).
// Multipliers must be finite (the entries above a column's first non-zero
// receive exact zeros).
inline void group_solve(double* c, long ld, const double* m, const int* from, const double* pivot, const int* top,
                        int k, double* u, double* u2)
{
    band_kernels->group_solve(c, ld, m, from, pivot, top, k, u, u2);
}

}  // namespace solvers
