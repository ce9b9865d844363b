// Test-side checks of the triangulation invariants, independent of the mesher's own.
#include "invariants.h"

#include <algorithm>
#include <cstdio>

#include "delaunay/input.h"
#include "delaunay/recovery.h"
#include "mesh_check.h"

using namespace kit;
using namespace delaunay;

namespace {

double signed_area(const Mesh& m, int t)
{
    // Triangles and nodes are both 1-based. A row of LNODS holds indices into X and Y.
    const int* v = m.LNODS[t];
    // Half the cross product of the edges v0->v1 and v0->v2, positive when counter-clockwise. For
    // (0,0), (1,0), (0,1) this is 0.5 * (1 * 1 - 0 * 0) = 0.5.
    return 0.5 * ((m.X[v[1]] - m.X[v[0]]) * (m.Y[v[2]] - m.Y[v[0]]) -
                  (m.Y[v[1]] - m.Y[v[0]]) * (m.X[v[2]] - m.X[v[0]]));
}

}  // namespace

std::vector<std::string> invariants(const Mesh& m, bool with_lists)
{
    std::vector<std::string> bad;
    for (int t = 1; t <= m.NELEM; ++t) {
        // Written as !(> 0) so that a zero or NaN area also counts as a violation.
        if (!(signed_area(m, t) > 0)) bad.push_back("triangle " + std::to_string(t) + " not counter-clockwise");
        for (int b = 0; b < 3; ++b) {
            // NEIB[t][b] is the triangle across the edge that runs from LNODS[t][b] to the next
            // corner; 0 means there is none.
            int n = m.NEIB[t][b];
            if (n == 0) continue;
            int a = m.LNODS[t][b], c = m.LNODS[t][(b + 1) % 3];
            bool back = false;
            // Two counter-clockwise triangles run their shared edge in opposite directions. So the
            // neighbour must name t at a slot whose edge goes from c to a.
            for (int j = 0; j < 3; ++j)
                if (m.NEIB[n][j] == t && m.LNODS[n][j] == c && m.LNODS[n][(j + 1) % 3] == a) back = true;
            if (!back) bad.push_back("link " + std::to_string(t) + " -> " + std::to_string(n) + " not mirrored");
        }
    }
    // an edge without a neighbour lies on the super triangle's rim only
    for (int t = 1; t <= m.NELEM; ++t)
        for (int b = 0; b < 3; ++b)
            if (m.NEIB[t][b] == 0 && !(is_super(m.LNODS[t][b]) && is_super(m.LNODS[t][(b + 1) % 3])))
                bad.push_back("triangle " + std::to_string(t) + " has an open inner edge");
    if (with_lists)
        for (int n = 1; n <= m.NNODE; ++n) {
            // have holds only the first NTCOUNT entries. want comes out sorted because triangles
            // are scanned in order, so after sorting have any missing, extra or repeated entry
            // makes the two differ.
            std::vector<int> want, have(m.NTLIST[n].begin(), m.NTLIST[n].begin() + m.NTCOUNT[n]);
            for (int t = 1; t <= m.NELEM; ++t)
                if (std::count(m.LNODS[t], m.LNODS[t] + 3, n)) want.push_back(t);
            std::sort(have.begin(), have.end());
            if (want != have) bad.push_back("triangle list of node " + std::to_string(n) + " is wrong");
        }
    return bad;
}

int non_delaunay_edges(const Mesh& m, bool (*constrained)(const Mesh&, int, int))
{
    int count = 0;
    for (int t = 1; t <= m.NELEM; ++t)
        for (int b = 0; b < 3; ++b) {
            int n = m.NEIB[t][b];
            int a = m.LNODS[t][b], c = m.LNODS[t][(b + 1) % 3];
            // Edges with no neighbour, edges between regions and edges that constrained names are
            // skipped. Each remaining edge is visited from both of its triangles.
            if (n == 0 || m.REGION[n] != m.REGION[t] || (constrained && constrained(m, a, c))) continue;
            int far = 0;
            for (int j = 0; j < 3; ++j)
                if (m.LNODS[n][j] != a && m.LNODS[n][j] != c) far = m.LNODS[n][j];
            long double d[3][3];
            // The rows are t's corners relative to far, each with its squared distance. The
            // determinant is the incircle test, positive when far lies inside the circumcircle of
            // the counter-clockwise triangle t. long double narrows the rounding.
            for (int k = 0; k < 3; ++k) {
                long double dx = m.X[m.LNODS[t][k]] - m.X[far], dy = m.Y[m.LNODS[t][k]] - m.Y[far];
                d[k][0] = dx, d[k][1] = dy, d[k][2] = dx * dx + dy * dy;
            }
            long double det = d[0][0] * (d[1][1] * d[2][2] - d[1][2] * d[2][1]) -
                              d[0][1] * (d[1][0] * d[2][2] - d[1][2] * d[2][0]) +
                              d[0][2] * (d[1][0] * d[2][1] - d[1][1] * d[2][0]);
            // The threshold lets cocircular points pass. The four corners of a square give a
            // determinant near 0 and are not counted.
            if (det > 1e-12L) ++count;
        }
    return count;
}

std::unique_ptr<Mesh> super_mesh(const std::vector<std::pair<double, double>>& nodes)
{
    auto m = std::make_unique<Mesh>();
    // Entry i of the vector becomes node i + 1.
    for (size_t i = 0; i < nodes.size(); ++i) m->X[i + 1] = nodes[i].first, m->Y[i + 1] = nodes[i].second;
    // These corners enclose the unit box. The base runs 3.46 wide at y = -0.5 and the apex is 3.0
    // above it, giving an area of 5.19.
    m->X[SUPER1] = -1.23, m->Y[SUPER1] = -0.5;
    m->X[SUPER1 + 1] = 2.23, m->Y[SUPER1 + 1] = -0.5;
    m->X[SUPER1 + 2] = 0.5, m->Y[SUPER1 + 2] = 2.5;
    m->NELEM = 1;
    // The one triangle is listed counter-clockwise: bottom left, bottom right, apex.
    m->LNODS[1][0] = SUPER1, m->LNODS[1][1] = SUPER1 + 1, m->LNODS[1][2] = SUPER1 + 2;
    return m;
}

FILE* nowhere()
{
    // Opened on the first call and shared by every later call; it is not closed.
    static FILE* sink = std::fopen("/dev/null", "w");
    return sink;
}

std::unique_ptr<Mesh> first_triangulation(const BoundaryDescription& d, Outline& in)
{
    Scanner sc("INPUT01.TXT", d.text());
    input(sc, in);
    double xmin = d.points[0].x, xmax = xmin, ymin = d.points[0].y, ymax = ymin;
    for (const Point& p : d.points)
        xmin = std::min(xmin, p.x), xmax = std::max(xmax, p.x), ymin = std::min(ymin, p.y), ymax = std::max(ymax, p.y);
    // The larger extent scales both axes, which keeps the shape. With x in 0..10 and y in 0..4 the
    // size is 10, and (10,4) maps to (1,0.4).
    double size = std::max(xmax - xmin, ymax - ymin);
    std::vector<std::pair<double, double>> pts;
    for (const Point& p : d.points) pts.push_back({(p.x - xmin) / size, (p.y - ymin) / size});
    auto m = super_mesh(pts);
    rough(*m, in, nowhere());
    return m;
}

Pair stop_pair(const std::function<void()>& f)
{
    // Only a Stop is caught; any other exception passes through. Pair::count serves as the no-stop
    // answer.
    try {
        f();
    } catch (const Stop& s) {
        return s.pair();
    }
    return Pair::count;
}
