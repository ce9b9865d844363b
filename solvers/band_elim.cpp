// Gaussian elimination in the band, by blocks of pivots.
//
// Each entry receives the updates of the plain loops, pivot after pivot in the
// same order, with the same multiply and subtraction; only the order in which
// different entries are visited changes, so the bytes are those of the plain
// loops whatever the number of threads.
//
// A block of pivots is eliminated in four steps. Its own rows are reduced and
// scaled in the block's columns, one after the other; right of the block the same
// rows are reduced four or eight columns at a time, on the threads, and packed.
// The rows below receive the block's updates in the block's columns (their
// multipliers of the block), and their loads the block's too. The rest of the matrix then receives all updates of
// the block at once, four rows by four or eight columns at a time, on the threads.
// These steps also apply updates whose multiplier or pivot-row entry is an exact
// zero, which the plain loops skip; with finite factors they change nothing
// (x - m * 0 is x, and no entry being reduced is ever -0), so a block with a
// factor that is not finite takes the plain loops.
//
// Work is limited to the envelope: a row's entries left of its first non-zero
// and a column's entries above its first non-zero stay zero through the
// elimination, and blocks of four rows or columns wholly outside it are skipped.
#include "solvers/band.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <thread>
#include <utility>
#include <vector>

#include "solvers/band_kernels.h"
#include "solvers/band_team.h"

namespace solvers {

namespace {

constexpr int pivot_block = 64;     // pivots eliminated together
constexpr int group = 4;            // rows and columns of one block of the update
constexpr long stride = max_equations;
constexpr int threaded_from = 256;  // fewer equations are solved on one thread
constexpr int max_threads = 64;

static_assert(pivot_block % group == 0, "blocks of pivots end on group edges");
static_assert(max_equations % group == 0, "the last group of rows lies inside the table");

int default_threads()
{
    if (const char* env = std::getenv("NALVIK_THREADS")) {
        char* end = nullptr;
        long t = std::strtol(env, &end, 10);
        if (end != env && *end == '\0' && t >= 1 && t <= max_threads) return static_cast<int>(t);
    }
    // more than four gained nothing on an eight-core machine: the block's own rows
    // and the substitutions are not shared, and the rest waits on memory
    int hw = static_cast<int>(std::thread::hardware_concurrency());
    return std::clamp(hw, 1, 4);
}

int threads_for(int n, int threads)
{
    if (threads > 0) return std::min(threads, max_threads);
    return n < threaded_from ? 1 : default_threads();
}

// Where the non-zero entries of the matrix can be, within the band of b.
struct Envelope {
    std::vector<int> first;  // first[i]: the first non-zero column of row i (i if none left of it)
    std::vector<int> top;    // top[j]: the first non-zero row of column j (j if none above it)
    std::vector<int> reach;  // reach[i]: no column beyond it has a non-zero in row i or above
};

Envelope measure(const Stiffness& a, int n, int b, Team& team)
{
    Envelope e;
    e.first.resize(n);
    e.top.resize(n);
    e.reach.resize(n);
    // each stretch of rows notes the first of its rows to reach each column
    constexpr int stretch = 64;
    int stretches = (n + stretch - 1) / stretch;
    std::vector<int> seen(static_cast<size_t>(stretches) * n, n);
    team.run(stretches, [&](int t) {
        int* reached = &seen[static_cast<size_t>(t) * n];
        for (int i = t * stretch; i < std::min(n, (t + 1) * stretch); ++i) {
            const double* r = a[i];
            e.first[i] = next_nonzero(r, std::max(0, i - b + 1), i);
            int end = std::min(n, i + b);
            for (int c = next_nonzero(r, i + 1, end); c < end; c = next_nonzero(r, c + 1, end))
                if (reached[c] == n) reached[c] = i;
        }
    });
    for (int j = 0; j < n; ++j) {
        e.top[j] = j;
        for (int t = 0; t < stretches; ++t)
            if (seen[static_cast<size_t>(t) * n + j] < n) {
                e.top[j] = seen[static_cast<size_t>(t) * n + j];
                break;
            }
    }
    for (int i = 0; i < n; ++i) e.reach[i] = i;
    for (int j = 0; j < n; ++j) e.reach[e.top[j]] = std::max(e.reach[e.top[j]], j);
    for (int i = 1; i < n; ++i) e.reach[i] = std::max(e.reach[i], e.reach[i - 1]);
    return e;
}

// One block of pivots packed by groups of four rows (its multipliers) or of four
// columns (its scaled pivot rows): lane s of pivot q at 4q + s, an exact zero
// outside the envelope and the band. lo..hi are the pivots with a non-zero lane.
struct Packed {
    std::vector<double> values;
    std::vector<int> lo, hi;
    std::vector<char> finite;
    std::vector<int> active;  // groups with a non-zero lane

    void resize(int groups)
    {
        values.assign(static_cast<size_t>(groups) * pivot_block * group, 0.0);
        lo.assign(groups, 0);
        hi.assign(groups, -1);
        finite.assign(groups, 1);
    }
    double* at(int g) { return &values[static_cast<size_t>(g) * pivot_block * group]; }

    // Records which pivots of group g have a non-zero lane and whether all are finite.
    void summarize(int g, int k)
    {
        const double* v = at(g);
        int l = k, h = -1;
        bool fin = true;
        for (int q = 0; q < k; ++q)
            for (int s = 0; s < group; ++s) {
                double x = v[group * q + s];
                if (x != 0.0) {
                    l = std::min(l, q);
                    h = q;
                }
                if (!std::isfinite(x)) fin = false;
            }
        lo[g] = l;
        hi[g] = h;
        finite[g] = fin;
    }
};

class Eliminator {
public:
    Eliminator(Stiffness& a, int n, int b, Team& team)
        : a_(a), n_(n), team_(team), env_(measure(a, n, b, team)), last_(n, 0), diag_(n)
    {
        for (int i = 0; i < n; ++i) diag_[i] = a[i][i];
        groups_ = (n + group - 1) / group;
        rows_.resize(groups_);
        cols_.resize(groups_);
        // a group of columns takes part in a block from its lowest first row on
        group_top_.assign(groups_, n);
        for (int j = 0; j < n; ++j) group_top_[j / group] = std::min(group_top_[j / group], env_.top[j]);
        saved_.resize(static_cast<size_t>(pivot_block) * pivot_block);
    }

    // Eliminates the matrix and reduces the loads f alongside. Returns -1, or the
    // first weak pivot as the plain loops would meet it.
    int factor(double* f)
    {
        f_ = f;
        for (int k0 = 0; k0 < n_; k0 += pivot_block) {
            int k1 = std::min(n_, k0 + pivot_block);
            cols_.active.clear();
            for (int g = (k1 + group - 1) / group; g < groups_; ++g)
                if (takes_part(g, k1)) cols_.active.push_back(g);
            save_block(k0, k1);
            if (block_rows(k0, k1)) {
                // both groups of a cache line on one thread, lest two threads write one line
                lines_.clear();
                for (int g : cols_.active)
                    if (lines_.empty() || lines_.back() != g / 2) lines_.push_back(g / 2);
                team_.run(static_cast<int>(lines_.size()), [&](int t) { solve_line(lines_[t], k0, k1); });
                for (int p = k0; p < std::min(k1, n_ - 1); ++p) last_[p] = last_nonzero(p);
            } else {
                restore_block(k0, k1);
                int weak = pivot_rows(k0, k1);
                if (weak >= 0) return weak;
                for (int g : cols_.active) pack_columns(g, k0, k1);
            }
            reduce_loads(k0, k1);
            if (k1 == n_) break;
            below_.clear();
            for (int i = k1; i < n_; ++i)
                if (env_.first[i] < k1) below_.push_back(i);
            team_.run(static_cast<int>(below_.size()), [&](int t) { multipliers(below_[t], k0, k1); });
            rows_.active.clear();
            for (int i : below_)
                if (rows_.active.empty() || rows_.active.back() != i / group) rows_.active.push_back(i / group);
            team_.run(static_cast<int>(rows_.active.size()), [&](int t) { pack_rows(rows_.active[t], k0, k1); });
            bool finite = true;
            for (int g : rows_.active) finite = finite && rows_.finite[g];
            for (int g : cols_.active) finite = finite && cols_.finite[g];
            if (finite)
                update_in_blocks();
            else
                update_row_by_row(k0, k1);
        }
        return -1;
    }

    // The solution from the reduced loads and the scaled pivot rows.
    void substitute(const double* f, double* x)
    {
        x[n_ - 1] = f[n_ - 1] / a_[n_ - 1][n_ - 1];
        // while every x so far is finite, a zero entry adds an exact zero to a
        // sum that is never -0, so it can be passed over
        bool finite = std::isfinite(x[n_ - 1]);
        for (int i = n_ - 2; i >= 0; --i) {
            const double* r = a_[i];
            double s = 0.0;
            if (finite) {
                s = sum_products(r, x, i + 1, last_[i] + 1);
            } else {
                for (int j = i + 1; j <= last_[i]; ++j) s = s + r[j] * x[j];
            }
            x[i] = f[i] - s;
            finite = finite && std::isfinite(x[i]);
        }
    }

private:
    bool weak(int p) const
    {
        double piv = a_[p][p];
        return !std::isfinite(piv) || piv == 0.0 || std::fabs(piv) < 1e-12 * std::fabs(diag_[p]);
    }

    // Group g of columns takes part in the block that ends before k1 when it lies
    // right of the block and one of its columns has its first non-zero above k1.
    bool takes_part(int g, int k1) const { return g < groups_ && g * group >= k1 && group_top_[g] < k1; }

    int last_nonzero(int p) const
    {
        const double* r = a_[p];
        int end = env_.reach[p];
        while (end > p && r[end] == 0.0) --end;
        return end;
    }

    void save_block(int k0, int k1)
    {
        int k = k1 - k0;
        for (int p = 0; p < k; ++p) std::copy(a_[k0 + p] + k0, a_[k0 + p] + k1, &saved_[static_cast<size_t>(p) * k]);
    }

    void restore_block(int k0, int k1)
    {
        int k = k1 - k0;
        for (int p = 0; p < k; ++p)
            std::copy(&saved_[static_cast<size_t>(p) * k], &saved_[static_cast<size_t>(p + 1) * k], a_[k0 + p] + k0);
    }

    // The block's own rows in the block's columns. Updates run to the farthest
    // column that can be non-zero rather than to the last non-zero, which is not
    // known yet; the extra updates subtract exact zeros as long as the multipliers
    // are finite. Returns false, having stopped, at a multiplier that is not finite
    // or a weak pivot: the caller then restores the block and takes the plain loops.
    bool block_rows(int k0, int k1)
    {
        for (int p = k0; p < k1; ++p) {
            double* r = a_[p];
            for (int q = std::max(k0, env_.first[p]); q < p; ++q) {
                double m = r[q];
                if (m == 0.0) continue;
                if (!std::isfinite(m)) return false;
                int hi = std::min(env_.reach[q], k1 - 1);
                if (hi > q) row_update(r + q + 1, a_[q] + q + 1, m, hi - q);
            }
            if (weak(p)) return false;
            int hi = std::min(env_.reach[p], k1 - 1);
            if (hi > p) row_scale(r + p + 1, r[p], hi - p);
        }
        return true;
    }

    // The block's own rows in the groups of columns 2 line and 2 line + 1 right of
    // the block, which are also packed for the update of the rest of the matrix.
    void solve_line(int line, int k0, int k1)
    {
        int k = k1 - k0;
        int from[pivot_block], top[2 * group];
        double pivot[pivot_block];
        for (int p = 0; p < k; ++p) {
            from[p] = std::max(0, env_.first[k0 + p] - k0);
            pivot[p] = a_[k0 + p][k0 + p];
        }
        const bool live[2] = {takes_part(2 * line, k1), takes_part(2 * line + 1, k1)};
        for (int s = 0; s < 2 * group; ++s) {
            int j = 2 * line * group + s;
            top[s] = j < n_ ? env_.top[j] - k0 : k;
        }
        const double* m = &a_[k0][k0];
        if (live[0] && live[1]) {
            int g = 2 * line;
            group_solve(&a_[k0][g * group], stride, m, from, pivot, top, k, cols_.at(g), cols_.at(g + 1));
            cols_.summarize(g, k);
            cols_.summarize(g + 1, k);
            return;
        }
        for (int h = 0; h < 2; ++h) {
            if (!live[h]) continue;
            int g = 2 * line + h;
            group_solve(&a_[k0][g * group], stride, m, from, pivot, top + group * h, k, cols_.at(g), nullptr);
            cols_.summarize(g, k);
        }
    }

    // The block's own rows, one after the other, as the plain loops treat them.
    int pivot_rows(int k0, int k1)
    {
        for (int p = k0; p < k1; ++p) {
            double* r = a_[p];
            for (int q = std::max(k0, env_.first[p]); q < p; ++q) {
                double m = r[q];
                if (m == 0.0) continue;
                row_update(r + q + 1, a_[q] + q + 1, m, last_[q] - q);
            }
            if (weak(p)) return p;
            if (p == n_ - 1) break;
            int end = env_.reach[p];
            row_scale(r + p + 1, r[p], end - p);
            last_[p] = last_nonzero(p);
        }
        return -1;
    }

    void pack_columns(int g, int k0, int k1)
    {
        double* v = cols_.at(g);
        for (int q = k0; q < k1; ++q)
            for (int s = 0; s < group; ++s) {
                int j = g * group + s;
                v[group * (q - k0) + s] = (j < n_ && q >= env_.top[j]) ? a_[q][j] : 0.0;
            }
        cols_.summarize(g, k1 - k0);
    }

    void pack_rows(int g, int k0, int k1)
    {
        double* v = rows_.at(g);
        std::fill(v, v + group * (k1 - k0), 0.0);
        for (int s = 0; s < group; ++s) {
            int i = g * group + s;
            if (i >= n_) break;
            for (int q = std::max(k0, env_.first[i]); q < k1; ++q) v[group * (q - k0) + s] = a_[i][q];
        }
        rows_.summarize(g, k1 - k0);
    }

    // The block's own loads receive the block's updates and are scaled, as the
    // plain loops do at each pivot.
    void reduce_loads(int k0, int k1)
    {
        for (int p = k0; p < k1; ++p) {
            const double* r = a_[p];
            for (int q = std::max(k0, env_.first[p]); q < p; ++q) {
                double m = r[q];
                if (m == 0.0) continue;
                f_[p] = f_[p] - m * f_[q];
            }
            if (p < n_ - 1) f_[p] = f_[p] / r[p];
        }
    }

    // Row i below the block receives the block's updates in the block's columns,
    // which makes its multipliers of the block final, and so does its load.
    void multipliers(int i, int k0, int k1)
    {
        double* r = a_[i];
        double load = f_[i];  // written once: neighbouring rows are on other threads
        for (int q = std::max(k0, env_.first[i]); q < k1; ++q) {
            double m = r[q];
            if (m == 0.0) continue;
            load = load - m * f_[q];
            int hi = std::min(last_[q], k1 - 1);
            if (hi > q) row_update(r + q + 1, a_[q] + q + 1, m, hi - q);
        }
        f_[i] = load;
    }

    // The plain loops' updates of the block on everything right of and below it.
    void update_row_by_row(int k0, int k1)
    {
        for (int q = k0; q < k1; ++q) {
            if (last_[q] < k1) continue;
            for (int i : below_) {
                if (q < env_.first[i]) continue;
                double m = a_[i][q];
                if (m == 0.0) continue;
                row_update(a_[i] + k1, a_[q] + k1, m, last_[q] - k1 + 1);
            }
        }
    }

    void update_in_blocks()
    {
        // two groups of columns side by side fill the cache lines of the rows
        std::vector<int>& cols = cols_.active;
        pairs_.clear();
        for (size_t c = 0; c < cols.size(); ++c) {
            int g = cols[c];
            if (cols_.hi[g] < 0) continue;
            if (c + 1 < cols.size() && cols[c + 1] == g + 1 && g % 2 == 0 && cols_.hi[g + 1] >= 0) {
                pairs_.push_back({g, g + 1});
                ++c;
            } else {
                pairs_.push_back({g, -1});
            }
        }
        // a group of rows runs along its four rows, which the processor streams
        team_.run(static_cast<int>(rows_.active.size()), [&](int t) {
            int r = rows_.active[t];
            for (const auto& [c, c2] : pairs_) {
                int clo = cols_.lo[c], chi = cols_.hi[c];
                if (c2 >= 0) {
                    clo = std::min(clo, cols_.lo[c2]);
                    chi = std::max(chi, cols_.hi[c2]);
                }
                int lo = std::max(rows_.lo[r], clo);
                int hi = std::min(rows_.hi[r], chi);
                if (lo > hi) continue;
                const size_t at = static_cast<size_t>(group) * lo;
                block_update(&a_[r * group][c * group], stride, rows_.at(r) + at, cols_.at(c) + at,
                             c2 >= 0 ? cols_.at(c2) + at : nullptr, hi - lo + 1);
            }
        });
    }

    Stiffness& a_;
    double* f_ = nullptr;         // the loads, reduced block by block
    const int n_;
    int groups_ = 0;
    Team& team_;
    Envelope env_;
    std::vector<int> last_;       // last_[p]: the farthest non-zero of pivot row p once scaled
    std::vector<double> diag_;    // the diagonal before elimination, for the weak-pivot test
    std::vector<int> group_top_;  // the lowest first row of each group of columns
    std::vector<double> saved_;   // the block's own rows in its columns, as they came
    Packed rows_, cols_;
    std::vector<int> below_;      // rows below the block with a multiplier in it
    std::vector<int> lines_;      // pairs of column groups, g / 2
    std::vector<std::pair<int, int>> pairs_;
};

}  // namespace

int gauss_symb(Stiffness& a, double* f, double* x, int n, int threads)
{
    if (n <= 0) return -1;
    int b = band_check(a, n);
    Team team(threads_for(n, threads));
    Eliminator e(a, n, b, team);
    int weak = e.factor(f);
    if (weak >= 0) return weak;
    e.substitute(f, x);
    return -1;
}

}  // namespace solvers
