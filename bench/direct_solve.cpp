// The benchmarks' yardstick: tombrel's and gresolt_tri's equations solved by a
// sparse Cholesky factor (CHOLMOD with its own choices: ordering, supernodes,
// the BLAS it is linked with), reading the same input files and writing the
// same result files, so that a whole run of either program can be timed run by
// run against it. It checks nothing a well-formed model does not need.
//
//   direct_solve thermal     nalvik.txt, init_heat.txt, result_brundel.txt -> the five result_nalvik*.txt
//   direct_solve flow [N]    gresolt.txt -> result_gresolt.txt, result_gresolt_pres.txt, N steps (20000)
//
// Built by the bench scripts when libsuitesparse-dev is there:
//   g++ -O2 -I/usr/include/suitesparse direct_solve.cpp -lcholmod -o direct_solve
#include <cholmod.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

// Reports the message on stderr and ends the program with status 2, which keeps input failures
// apart from the usage error that main returns as 1.
[[noreturn]] void die(const std::string& what)
{
    std::fprintf(stderr, "direct_solve: %s\n", what.c_str());
    std::exit(2);
}

// The whitespace-separated tokens of a file, read at once.
struct Tokens {
    std::string text;
    // Reading cursor into text; each real() moves it past one number, so the tokens can only be
    // taken in file order.
    const char* at = nullptr;
    std::string name;
    explicit Tokens(const char* file) : name(file)
    {
        FILE* f = std::fopen(file, "rb");
        if (!f) die(name + ": cannot be opened");
        char buf[1 << 16];
        size_t n;
        while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) text.append(buf, n);
        std::fclose(f);
        // Set only after the whole file has been appended, because appending can move the buffer
        // that c_str points into.
        at = text.c_str();
    }
    double real()
    {
        char* end;
        // strtod skips leading whitespace itself; end equals at when no number follows, which
        // includes reaching the end of the text.
        double v = std::strtod(at, &end);
        if (end == at) die(name + ": a number is missing");
        at = end;
        return v;
    }
    // The number is read as a double and truncated toward zero, so a token written as 3.0 or 3.9
    // gives 3.
    int integer() { return static_cast<int>(real()); }
};

// The model file: nodes, the last material set, triangles, boundary and load records.
struct Model {
    int np = 0, ne = 0;
    std::vector<double> x, y;
    // Taken from the last material record; thermal uses them as E, nu and thickness, and flow uses
    // only e3, as re.
    double e1 = 0, e2 = 0, e3 = 0;
    std::vector<int> nd;  // 3 per element, 0-based
    // A node counts as held in x or y when ix or iy is 1 or more; u and v are its prescribed
    // values, and loaded marks the nodes that have f1 and f2.
    std::vector<int> ix, iy;
    std::vector<double> u, v;
    std::vector<int> loaded;
    std::vector<double> f1, f2;
};

// The header gives the counts of nodes, materials, elements, boundary records and load records.
// The sections follow in that order, and each one is read with a fixed number of tokens per
// record.
Model read_model(const char* file)
{
    Tokens t(file);
    Model m;
    m.np = t.integer();
    int nm = t.integer();
    m.ne = t.integer();
    int nb = t.integer(), nf = t.integer();
    m.x.resize(m.np);
    m.y.resize(m.np);
    for (int i = 0; i < m.np; ++i) {
        // The leading node number is skipped, so record i is taken as node i + 1 whatever number
        // it carries.
        t.real();
        m.x[i] = t.real();
        m.y[i] = t.real();
    }
    // Each material record overwrites e1 to e3; with no material records they stay 0.
    for (int i = 0; i < nm; ++i) {
        t.real();
        m.e1 = t.real();
        m.e2 = t.real();
        m.e3 = t.real();
    }
    m.nd.resize(3 * m.ne);
    for (int e = 0; e < m.ne; ++e) {
        // The element number before the three nodes and the value after them are both read and
        // discarded.
        t.real();
        for (int k = 0; k < 3; ++k) m.nd[3 * e + k] = t.integer() - 1;
        t.real();
    }
    m.ix.assign(m.np, 0);
    m.iy.assign(m.np, 0);
    m.u.assign(m.np, 0);
    m.v.assign(m.np, 0);
    for (int i = 0; i < nb; ++i) {
        // Boundary and load records name 1-based nodes; a node named twice keeps the values of its
        // last record.
        int n = t.integer() - 1;
        m.ix[n] = t.integer();
        m.iy[n] = t.integer();
        m.u[n] = t.real();
        m.v[n] = t.real();
    }
    m.loaded.assign(m.np, 0);
    m.f1.assign(m.np, 0);
    m.f2.assign(m.np, 0);
    for (int i = 0; i < nf; ++i) {
        int n = t.integer() - 1;
        m.loaded[n] = 1;
        m.f1[n] = t.real();
        m.f2[n] = t.real();
    }
    return m;
}

// A symmetric system over n unknowns of which the held ones are moved to the
// right-hand side: the free ones are numbered in order and factorised once.
struct Direct {
    cholmod_common c;
    int n;
    std::vector<int> free_of;  // free number of each unknown, -1 when held
    int nfree = 0;
    std::vector<long> ti, tj;  // lower triangle, free by free
    std::vector<double> tx;
    cholmod_factor* L = nullptr;
    cholmod_dense *B = nullptr, *X = nullptr, *Y = nullptr, *E = nullptr;

    // Free unknowns are numbered in order of index: held {0, 1, 0, 0} gives free_of {0, -1, 1, 2}
    // and nfree 3.
    Direct(const std::vector<int>& held) : n(static_cast<int>(held.size())), free_of(held.size(), -1)
    {
        cholmod_start(&c);
        for (int i = 0; i < n; ++i)
            if (!held[i]) free_of[i] = nfree++;
    }
    ~Direct()
    {
        cholmod_free_factor(&L, &c);
        cholmod_free_dense(&B, &c);
        cholmod_free_dense(&X, &c);
        cholmod_free_dense(&Y, &c);
        cholmod_free_dense(&E, &c);
        cholmod_finish(&c);
    }
    // Entries in a held row or column are dropped, since the caller moves their effect to the
    // right-hand side. Entries above the diagonal are dropped too: element loops pass both (i, j)
    // and (j, i), so only the lower copy is kept. For free numbers 3 and 5, only (5, 3) is stored.
    void add(int i, int j, double k)
    {
        int fi = free_of[i], fj = free_of[j];
        if (fi < 0 || fj < 0 || fi < fj) return;
        ti.push_back(fi);
        tj.push_back(fj);
        tx.push_back(k);
    }
    void factorise()
    {
        // stype -1 marks the triplet as the lower triangle of a symmetric matrix.
        // cholmod_triplet_to_sparse sums duplicate entries, and this summing is what assembles the
        // overlapping element contributions.
        cholmod_triplet* T = cholmod_allocate_triplet(nfree, nfree, tx.size(), -1, CHOLMOD_REAL, &c);
        int* Ti = static_cast<int*>(T->i);
        int* Tj = static_cast<int*>(T->j);
        double* Tx = static_cast<double*>(T->x);
        for (size_t k = 0; k < tx.size(); ++k) Ti[k] = ti[k], Tj[k] = tj[k], Tx[k] = tx[k];
        T->nnz = tx.size();
        cholmod_sparse* A = cholmod_triplet_to_sparse(T, tx.size(), &c);
        cholmod_free_triplet(&T, &c);
        // CHOLMOD chooses the fill-reducing ordering and the factor type in analyze; only after
        // factorize does c.status tell whether the matrix was positive definite.
        L = cholmod_analyze(A, &c);
        cholmod_factorize(A, L, &c);
        cholmod_free_sparse(&A, &c);
        if (c.status != CHOLMOD_OK) die("the matrix is not positive definite");
        // The right-hand side is allocated once here and refilled by every solve, so solve may
        // only be called after factorise.
        B = cholmod_zeros(nfree, 1, CHOLMOD_REAL, &c);
    }
    // x at the free unknowns from b there (b, x: n long, indexed by unknown)
    void solve(const double* b, double* x)
    {
        double* bx = static_cast<double*>(B->x);
        for (int i = 0; i < n; ++i)
            if (free_of[i] >= 0) bx[free_of[i]] = b[i];
        // X, Y and E are handed back on each call so that CHOLMOD can reuse them instead of
        // allocating again.
        cholmod_solve2(CHOLMOD_A, L, B, nullptr, &X, nullptr, &Y, &E, &c);
        const double* xx = static_cast<const double*>(X->x);
        // Entries of x at held unknowns are never written, so the caller has to set them before or
        // after the call.
        for (int i = 0; i < n; ++i)
            if (free_of[i] >= 0) x[i] = xx[free_of[i]];
    }
};

FILE* create(const char* name)
{
    FILE* f = std::fopen(name, "w");
    if (!f) die(std::string(name) + ": cannot be written");
    return f;
}

// ---- thermal stress ----

int thermal()
{
    Model m = read_model("nalvik.txt");
    Tokens init("init_heat.txt");
    // init_heat.txt holds the reference temperature, a value that is skipped, and the expansion
    // coefficient, in that order.
    double t0 = init.real();
    init.real();
    double alpha = init.real();
    Tokens rb("result_brundel.txt");
    std::vector<double> temp(m.np);
    // Each node record has three values, of which the middle one is taken as that node's
    // temperature.
    for (int i = 0; i < m.np; ++i) {
        rb.real();
        temp[i] = rb.real();
        rb.real();
    }

    // There are two unknowns per node: 2i for x and 2i + 1 for y.
    const int n = 2 * m.np;
    std::vector<int> held(n);
    std::vector<double> g(n, 0.0), f(n, 0.0), sol(n, 0.0);
    for (int i = 0; i < m.np; ++i) {
        held[2 * i] = m.ix[i] >= 1;
        held[2 * i + 1] = m.iy[i] >= 1;
        if (held[2 * i]) g[2 * i] = m.u[i];
        if (held[2 * i + 1]) g[2 * i + 1] = m.v[i];
        if (m.loaded[i]) f[2 * i] = m.f1[i], f[2 * i + 1] = m.f2[i];
    }
    const double E = m.e1, nu = m.e2, th = m.e3;
    // Plane-stress elasticity matrix built from E and nu; the shear term is (1 - nu) / 2 times E /
    // (1 - nu²).
    const double dc = E / (1 - nu * nu);
    const double D[3][3] = {{dc, nu * dc, 0}, {nu * dc, dc, 0}, {0, 0, (1 - nu) * 0.5 * dc}};

    Direct d(held);
    // 21 is the lower triangle of a 6 × 6 element matrix, diagonal included, which is the most
    // that add keeps per element.
    d.tx.reserve(size_t(21) * m.ne);
    d.ti.reserve(size_t(21) * m.ne);
    d.tj.reserve(size_t(21) * m.ne);
    std::vector<double> Bs(9 * size_t(m.ne) * 2);  // B of every element, rows of 6
    // det is twice the signed area. b and c are the x and y gradients of the three linear shape
    // functions. Example: nodes (0,0), (1,0), (0,1) give det 1, b = -1 and c = -1 for node 0, and
    // the returned area is 0.5.
    auto bmat = [&](int e, double (*B)[6]) {
        const int* nd = &m.nd[3 * e];
        double x[3], y[3];
        for (int k = 0; k < 3; ++k) x[k] = m.x[nd[k]], y[k] = m.y[nd[k]];
        double det = (x[1] * y[2] - x[2] * y[1]) + (x[2] * y[0] - x[0] * y[2]) + (x[0] * y[1] - x[1] * y[0]);
        for (int k = 0; k < 3; ++k) {
            double b = (y[(k + 1) % 3] - y[(k + 2) % 3]) / det, cc = (x[(k + 2) % 3] - x[(k + 1) % 3]) / det;
            B[0][2 * k] = b, B[0][2 * k + 1] = 0;
            B[1][2 * k] = 0, B[1][2 * k + 1] = cc;
            B[2][2 * k] = cc, B[2][2 * k + 1] = b;
        }
        return std::fabs(det * 0.5);
    };
    std::vector<double> eps0(m.ne);
    for (int e = 0; e < m.ne; ++e) {
        double B[3][6];
        // Area times thickness is the volume that multiplies the element integrals.
        double a = bmat(e, B) * th;
        const int* nd = &m.nd[3 * e];
        int dof[6];
        for (int k = 0; k < 3; ++k) dof[2 * k] = 2 * nd[k], dof[2 * k + 1] = 2 * nd[k] + 1;
        double DB[3][6];
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 6; ++j) DB[i][j] = D[i][0] * B[0][j] + D[i][1] * B[1][j] + D[i][2] * B[2][j];
        double K[6][6];
        for (int i = 0; i < 6; ++i)
            for (int j = 0; j < 6; ++j) K[i][j] = a * (B[0][i] * DB[0][j] + B[1][i] * DB[1][j] + B[2][i] * DB[2][j]);
        double tm = (temp[nd[0]] + temp[nd[1]] + temp[nd[2]]) / 3;
        // The initial strain comes from the element's mean temperature, e0 = (t0 - tm)·alpha. It
        // acts equally in xx and yy, with no shear part.
        double e0 = (t0 - tm) * alpha;
        eps0[e] = e0;
        double s0[3] = {(D[0][0] + D[0][1]) * e0, (D[1][0] + D[1][1]) * e0, 0};
        // The equivalent nodal load of the initial stress s0 = D·(e0, e0, 0) is volume times
        // Bᵀ·s0.
        for (int i = 0; i < 6; ++i) f[dof[i]] -= a * (B[0][i] * s0[0] + B[1][i] * s0[1] + B[2][i] * s0[2]);
        for (int i = 0; i < 6; ++i)
            for (int j = 0; j < 6; ++j) {
                // For a held column, K_ij·g_j is moved to the right-hand side of the free rows.
                // Held rows get no equation at all.
                if (held[dof[j]] && !held[dof[i]]) f[dof[i]] -= K[i][j] * g[dof[j]];
                d.add(dof[i], dof[j], K[i][j]);
            }
    }
    d.factorise();
    d.solve(f.data(), sol.data());
    // Held unknowns are left alone by solve, so their prescribed values are written in here.
    for (int i = 0; i < n; ++i)
        if (held[i]) sol[i] = g[i];
    // Prints a convergence line for a single pass with a residual of zero.
    std::printf("\nloop=1, eps=%e\n", 0.0);

    FILE* out = create("result_nalvik.txt");
    for (int i = 0; i < m.np; ++i) std::fprintf(out, "%d %e %e \n", i + 1, sol[2 * i], sol[2 * i + 1]);
    std::fclose(out);
    FILE* se = create("result_nalvik_strain_elm.txt");
    FILE* ss = create("result_nalvik_stress_elm.txt");
    std::vector<double> sum_e(3 * size_t(m.np), 0.0), sum_s(3 * size_t(m.np), 0.0);
    std::vector<int> count(m.np, 0);
    for (int e = 0; e < m.ne; ++e) {
        double B[3][6];
        bmat(e, B);
        const int* nd = &m.nd[3 * e];
        double ue[6];
        for (int k = 0; k < 3; ++k) ue[2 * k] = sol[2 * nd[k]], ue[2 * k + 1] = sol[2 * nd[k] + 1];
        double eps[3], sig[3];
        for (int i = 0; i < 3; ++i) {
            eps[i] = 0;
            for (int j = 0; j < 6; ++j) eps[i] += B[i][j] * ue[j];
        }
        // The initial strain is added back, and the stress is then D times this total strain.
        eps[0] += eps0[e];
        eps[1] += eps0[e];
        for (int i = 0; i < 3; ++i) sig[i] = D[i][0] * eps[0] + D[i][1] * eps[1] + D[i][2] * eps[2];
        std::fprintf(se, "%d %e %e %e \n", e + 1, eps[0], eps[1], eps[2]);
        std::fprintf(ss, "%d %e %e %e \n", e + 1, sig[0], sig[1], sig[2]);
        // Each element adds its strain and stress to each of its three nodes; the nodal files then
        // hold plain averages over the elements that meet at a node.
        for (int k = 0; k < 3; ++k) {
            ++count[nd[k]];
            for (int i = 0; i < 3; ++i) sum_e[3 * nd[k] + i] += eps[i], sum_s[3 * nd[k] + i] += sig[i];
        }
    }
    std::fclose(se);
    std::fclose(ss);
    for (int which = 0; which < 2; ++which) {
        FILE* nf = create(which ? "result_nalvik_stress.txt" : "result_nalvik_strain.txt");
        const std::vector<double>& s = which ? sum_s : sum_e;
        for (int i = 0; i < m.np; ++i) {
            // A node in no triangle has a count of 0; dividing by 1 instead writes zeros for it.
            double c = count[i] ? count[i] : 1;
            std::fprintf(nf, "%d %e %e %e \n", i + 1, s[3 * i] / c, s[3 * i + 1] / c, s[3 * i + 2] / c);
        }
        std::fclose(nf);
    }
    return 0;
}

// ---- flow ----

int flow(int steps)
{
    Model m = read_model("gresolt.txt");
    // re divides the viscous term; the time step is fixed.
    const double re = m.e3, dt = 0.0001;
    const int np = m.np, ne = m.ne;
    std::vector<double> a(ne), b(3 * size_t(ne)), c(3 * size_t(ne)), minv(np, 0.0);
    for (int e = 0; e < ne; ++e) {
        const int* nd = &m.nd[3 * e];
        double x[3], y[3];
        for (int k = 0; k < 3; ++k) x[k] = m.x[nd[k]], y[k] = m.y[nd[k]];
        // The same twice-signed area as in thermal, written out another way; b and c are again the
        // shape-function gradients.
        double det = (y[1] - y[2]) * x[0] + (y[2] - y[0]) * x[1] + (y[0] - y[1]) * x[2];
        a[e] = std::fabs(det * 0.5);
        for (int k = 0; k < 3; ++k) {
            b[3 * e + k] = (y[(k + 1) % 3] - y[(k + 2) % 3]) / det;
            c[3 * e + k] = (x[(k + 2) % 3] - x[(k + 1) % 3]) / det;
            // Lumped mass: each triangle gives a third of its area to each vertex. The reciprocal
            // is taken below, so a node in no triangle gets 1/0.
            minv[nd[k]] += a[e] / 3;
        }
    }
    for (double& mi : minv) mi = 1 / mi;

    std::vector<int> held(np);
    std::vector<double> g(np, 0.0);
    // Pressure is held at the loaded nodes at the value f1; f2 plays no part in flow.
    for (int i = 0; i < np; ++i) held[i] = m.loaded[i], g[i] = m.loaded[i] ? m.f1[i] : 0.0;
    // the pressure matrix and what the fixed pressures bring, once
    Direct d(held);
    std::vector<double> lift(np, 0.0);
    for (int e = 0; e < ne; ++e) {
        const int* nd = &m.nd[3 * e];
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j) {
                // Laplacian stiffness entry area·(b_i·b_j + c_i·c_j), factorised once and reused
                // by every step.
                double k = a[e] * (b[3 * e + i] * b[3 * e + j] + c[3 * e + i] * c[3 * e + j]);
                // Effect of the fixed pressures on the free rows; each step starts its right-hand
                // side from -lift.
                if (held[nd[j]] && !held[nd[i]]) lift[nd[i]] += k * g[nd[j]];
                d.add(nd[i], nd[j], k);
            }
    }
    d.factorise();

    // P starts as g, and solve never writes held entries, so the fixed pressures stay in P through
    // every step.
    std::vector<double> U(np, 0.0), V(np, 0.0), us(np), vs(np), P(g), f(np);
    // Overwrites the velocity at each node whose ix or iy is 1 or more with the prescribed u or v.
    auto prescribe = [&](std::vector<double>& uu, std::vector<double>& vv) {
        for (int i = 0; i < np; ++i) {
            if (m.ix[i] >= 1) uu[i] = m.u[i];
            if (m.iy[i] >= 1) vv[i] = m.v[i];
        }
    };
    prescribe(U, V);
    int count = 0;
    for (int step = 1; step <= steps; ++step) {
        std::fill(us.begin(), us.end(), 0.0);
        std::fill(vs.begin(), vs.end(), 0.0);
        for (int e = 0; e < ne; ++e) {
            const int* nd = &m.nd[3 * e];
            const double* be = &b[3 * e];
            const double* ce = &c[3 * e];
            double uu[3] = {U[nd[0]], U[nd[1]], U[nd[2]]}, vv[3] = {V[nd[0]], V[nd[1]], V[nd[2]]};
            // The integral of N_k·N_j is a/12·(1 + δ_kj), so the integral of N_k·u is a/12·(su +
            // uu[k]); this is multiplied by the element's constant gradients to give the
            // convection term.
            double su = uu[0] + uu[1] + uu[2], sv = vv[0] + vv[1] + vv[2];
            double ux = be[0] * uu[0] + be[1] * uu[1] + be[2] * uu[2];
            double uy = ce[0] * uu[0] + ce[1] * uu[1] + ce[2] * uu[2];
            double vx = be[0] * vv[0] + be[1] * vv[1] + be[2] * vv[2];
            double vy = ce[0] * vv[0] + ce[1] * vv[1] + ce[2] * vv[2];
            // The viscous term for node k is a/re·(∇N_k·∇u).
            double a12 = a[e] / 12, ar = a[e] / re;
            for (int k = 0; k < 3; ++k) {
                us[nd[k]] += a12 * ((su + uu[k]) * ux + (sv + vv[k]) * uy) + ar * (be[k] * ux + ce[k] * uy);
                vs[nd[k]] += a12 * ((su + uu[k]) * vx + (sv + vv[k]) * vy) + ar * (be[k] * vx + ce[k] * vy);
            }
        }
        for (int i = 0; i < np; ++i) {
            // Tentative velocity: an explicit Euler step with the lumped mass.
            us[i] = U[i] - dt * minv[i] * us[i];
            vs[i] = V[i] - dt * minv[i] * vs[i];
        }
        prescribe(us, vs);
        for (int i = 0; i < np; ++i) f[i] = -lift[i];
        for (int e = 0; e < ne; ++e) {
            const int* nd = &m.nd[3 * e];
            const double* be = &b[3 * e];
            const double* ce = &c[3 * e];
            double div = (be[0] * us[nd[0]] + be[1] * us[nd[1]] + be[2] * us[nd[2]]) +
                         (ce[0] * vs[nd[0]] + ce[1] * vs[nd[1]] + ce[2] * vs[nd[2]]);
            // The divergence of the tentative velocity is constant on a triangle. It is divided by
            // dt and weighted by a/3, the integral of each shape function.
            double w = div / dt * (a[e] / 3);
            for (int k = 0; k < 3; ++k) f[nd[k]] -= w;
        }
        d.solve(f.data(), P.data());
        std::fill(U.begin(), U.end(), 0.0);
        std::fill(V.begin(), V.end(), 0.0);
        for (int e = 0; e < ne; ++e) {
            const int* nd = &m.nd[3 * e];
            const double* be = &b[3 * e];
            const double* ce = &c[3 * e];
            double a3 = a[e] / 3;
            // Each triangle gives a/3 of its constant pressure gradient to each of its vertices;
            // the assembled sum is scaled by the inverse lumped mass below.
            double gx = a3 * (be[0] * P[nd[0]] + be[1] * P[nd[1]] + be[2] * P[nd[2]]);
            double gy = a3 * (ce[0] * P[nd[0]] + ce[1] * P[nd[1]] + ce[2] * P[nd[2]]);
            for (int k = 0; k < 3; ++k) U[nd[k]] += gx, V[nd[k]] += gy;
        }
        for (int i = 0; i < np; ++i) {
            U[i] = us[i] - U[i] * minv[i] * dt;
            V[i] = vs[i] - V[i] * minv[i] * dt;
        }
        prescribe(U, V);
        // Every 20th step both files are reopened with "w" and rewritten. They therefore hold the
        // last multiple of 20, and a run of fewer than 20 steps writes neither file.
        if (step % 20 == 0) {
            FILE* vf = create("result_gresolt.txt");
            for (int i = 0; i < np; ++i) std::fprintf(vf, "%d  %e %e\n", i + 1, U[i], V[i]);
            std::fprintf(vf, "\n");
            std::fclose(vf);
            std::printf("Count = %d\n", ++count);
            FILE* pf = create("result_gresolt_pres.txt");
            // Two zero columns follow each pressure.
            for (int i = 0; i < np; ++i) std::fprintf(pf, "%d  %e %e %e\n", i + 1, P[i], 0.0, 0.0);
            std::fprintf(pf, "\n");
            std::fclose(pf);
        }
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc >= 2 && std::strcmp(argv[1], "thermal") == 0) return thermal();
    // atoi gives 0 for text that is not a number, so no step runs and nothing is written.
    if (argc >= 2 && std::strcmp(argv[1], "flow") == 0) return flow(argc >= 3 ? std::atoi(argv[2]) : 20000);
    std::fprintf(stderr, "usage: direct_solve thermal | flow [steps]\n");
    return 1;
}
