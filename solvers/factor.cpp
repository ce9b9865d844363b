// The free part of an element-by-element matrix gathered into compressed columns and factorised by CHOLMOD.
#include "solvers/factor.h"

#include <cholmod.h>

#include <cmath>
#include <new>
#include <vector>

namespace solvers {
using namespace kit;

struct FreeFactor::Cholmod {
    cholmod_common c;
    cholmod_factor* L = nullptr;
    cholmod_dense *B = nullptr, *X = nullptr, *Y = nullptr, *E = nullptr;
    std::vector<int> free_dofs;  // the DOF of each free number, in DOF order
    const char* file = "";       // the model file, which a breakdown names

    Cholmod()
    {
        cholmod_start(&c);
        c.print = 0;  // a weak pivot is reported by the program, not on CHOLMOD's stream
        c.nmethods = 1;
        c.method[0].ordering = CHOLMOD_AMD;
        c.supernodal = CHOLMOD_SIMPLICIAL;
        c.final_ll = 0;
    }
    ~Cholmod()
    {
        cholmod_free_factor(&L, &c);
        cholmod_free_dense(&B, &c);
        cholmod_free_dense(&X, &c);
        cholmod_free_dense(&Y, &c);
        cholmod_free_dense(&E, &c);
        cholmod_finish(&c);
    }
    // What a CHOLMOD call that was to make `made` left: memory running out is
    // the run's out-of-memory end; any other error (nothing made, or an error
    // status) a breakdown of the solve, never a null object read further on.
    void check(const void* made)
    {
        if (c.status == CHOLMOD_OUT_OF_MEMORY || c.status == CHOLMOD_TOO_LARGE) throw std::bad_alloc();
        if (!made || c.status < CHOLMOD_OK)
            fail(Status::numeric, file, strf("the sparse factorisation failed (CHOLMOD status %d)", c.status));
    }
};

FreeFactor::FreeFactor(const EbeSystem& sys) : c_(new Cholmod())
{
    const EbeStore& s = sys.store;
    c_->file = sys.file;
    std::vector<int> number(sys.n, -1);
    for (int i = 0; i < sys.n; ++i)
        if (!sys.held.held[i]) {
            number[i] = static_cast<int>(c_->free_dofs.size());
            c_->free_dofs.push_back(i);
        }
    const int nfree = static_cast<int>(c_->free_dofs.size());
    if (nfree == 0) return;
    cholmod_common* c = &c_->c;

    // the lower triangle by free numbers, each element's entries in element
    // order: the triplets' duplicates are summed in that order
    long entries = 0;
    int dof[6];
    for (long e = 0; e < s.mesh.ne; ++e) {
        int m = element_dofs(s.m, s.mesh.ndn + e * s.mesh.stride, dof);
        for (int i = 0; i < m; ++i)
            for (int j = 0; j < m; ++j)
                if (number[dof[i]] >= 0 && number[dof[j]] >= number[dof[i]]) ++entries;
    }
    cholmod_triplet* t = cholmod_allocate_triplet(nfree, nfree, entries, -1, CHOLMOD_REAL, c);
    c_->check(t);
    int* ti = static_cast<int*>(t->i);
    int* tj = static_cast<int*>(t->j);
    double* tx = static_cast<double*>(t->x);
    long k = 0;
    for (long e = 0; e < s.mesh.ne; ++e) {
        int m = element_dofs(s.m, s.mesh.ndn + e * s.mesh.stride, dof);
        for (int i = 0; i < m; ++i)
            for (int j = 0; j < m; ++j) {
                int row = number[dof[j]], col = number[dof[i]];
                if (col < 0 || row < col) continue;
                ti[k] = row;
                tj[k] = col;
                tx[k] = s.at(j, i, static_cast<int>(e));
                ++k;
            }
    }
    t->nnz = entries;
    cholmod_sparse* a = cholmod_triplet_to_sparse(t, entries, c);
    cholmod_free_triplet(&t, c);
    c_->check(a);

    // every column of the lower triangle starts at its diagonal entry
    std::vector<double> diag(nfree, 0.0);
    const int* ap = static_cast<const int*>(a->p);
    const int* ai = static_cast<const int*>(a->i);
    const double* ax = static_cast<const double*>(a->x);
    for (int j = 0; j < nfree; ++j)
        if (ap[j] < ap[j + 1] && ai[ap[j]] == j) diag[j] = ax[ap[j]];

    c_->L = cholmod_analyze(a, c);
    if (c_->L) cholmod_factorize(a, c_->L, c);
    cholmod_free_sparse(&a, c);
    c_->check(c_->L);

    // the pivots of L D Lt are D, the first entry of every column of L; the
    // factor's column j is the free number Perm[j]
    const cholmod_factor* L = c_->L;
    if (L->xtype == CHOLMOD_PATTERN) {  // nothing was factorised
        weak_ = c_->free_dofs[0];
        return;
    }
    const int* lp = static_cast<const int*>(L->p);
    const int* perm = static_cast<const int*>(L->Perm);
    const double* lx = static_cast<const double*>(L->x);
    for (int j = 0; j < nfree; ++j) {
        double d = lx[lp[j]], k0 = diag[perm[j]];
        if (!(std::isfinite(d) && d > weak_pivot * k0)) {
            weak_ = c_->free_dofs[perm[j]];
            return;
        }
    }
    // a zero pivot stops the factorisation at L->minor, whose D is then not
    // to be trusted
    if (c->status == CHOLMOD_NOT_POSDEF && L->minor < static_cast<size_t>(nfree)) {
        weak_ = c_->free_dofs[perm[L->minor]];
        return;
    }
    c_->B = cholmod_zeros(nfree, 1, CHOLMOD_REAL, c);
    c_->check(c_->B);
}

FreeFactor::~FreeFactor() = default;

void FreeFactor::add_solution(const double* b, double* x)
{
    const int nfree = static_cast<int>(c_->free_dofs.size());
    if (nfree == 0) return;
    double* bx = static_cast<double*>(c_->B->x);
    for (int k = 0; k < nfree; ++k) bx[k] = b[c_->free_dofs[k]];
    cholmod_solve2(CHOLMOD_A, c_->L, c_->B, nullptr, &c_->X, nullptr, &c_->Y, &c_->E, &c_->c);
    c_->check(c_->X);
    const double* xx = static_cast<const double*>(c_->X->x);
    for (int k = 0; k < nfree; ++k) x[c_->free_dofs[k]] = x[c_->free_dofs[k]] + xx[k];
}

}  // namespace solvers
