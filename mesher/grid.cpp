// The structured mesh of every area: its nodes in ascending order and its cells.
#include "mesher/grid.h"

#include <cmath>

#include "kit/failure.h"
#include "kit/orient.h"
#include "mesher/scratch.h"
#include "mesher/shape.h"
#include "mesher/texts.h"

namespace mesher {
using namespace kit;

namespace {

void area_points(const BlockModel& m, int area, double px[8], double py[8])
{
    for (int k = 0; k < 8; ++k) {
        px[k] = m.point_x[m.area_point[area][k]];
        py[k] = m.point_y[m.area_point[area][k]];
    }
}

// The local point at parameter t along side s.
void side_point(int s, double t, double* xi, double* eta)
{
    static constexpr double fixed[4] = {-1, 1, 1, -1};  // eta, xi, eta, xi
    if (s % 2 == 0) {
        *xi = t;
        *eta = fixed[s];
    } else {
        *xi = fixed[s];
        *eta = t;
    }
}

// Node (0-based) at position h of side s of area i, counted in the side's own
// direction; a side that runs against its line counts the line backwards.
int side_node(const Topology& t, const MeshGrid& g, int i, int s, int h)
{
    int along = t.area_reversed[i][s] ? g.n - h : h;
    return (g.n - 1) * t.area_line[i][s] + t.key_count + along - 1;
}

void fill_border(const Topology& t, int i, MeshGrid& g)
{
    const int n = g.n;
    for (int h = 0; h <= n; ++h) {
        g.node_grid[0][h] = side_node(t, g, i, 0, h);
        g.node_grid[n][h] = side_node(t, g, i, 2, h);
        g.node_grid[h][0] = side_node(t, g, i, 3, h);
        g.node_grid[h][n] = side_node(t, g, i, 1, h);
    }
    g.node_grid[0][0] = t.area_key[i][0];
    g.node_grid[0][n] = t.area_key[i][1];
    g.node_grid[n][n] = t.area_key[i][2];
    g.node_grid[n][0] = t.area_key[i][3];
}

void write_cells(int material, ScratchFiles& scratch, FILE* out, MeshGrid& g)
{
    const int n = g.n;
    for (int L = 0; L < n; ++L)
        for (int M = 0; M < n; ++M) {
            const int a = g.node_grid[L][M] + 1, b = g.node_grid[L][M + 1] + 1;
            const int c = g.node_grid[L + 1][M + 1] + 1, d = g.node_grid[L + 1][M] + 1;
            if (g.mesh_type == 0) {
                // both triangles share the diagonal from a to c
                const int first[4] = {a, b, c, material}, second[4] = {a, c, d, material};
                append_element(scratch, files::element, first, 1, 4);
                ++g.cell_count;
                std::fprintf(out, texts::element3, a, b, c);
                append_element(scratch, files::element, second, 1, 4);
                std::fprintf(out, texts::element3, a, c, d);
            } else {
                const int quad[5] = {a, b, c, d, material};
                append_element(scratch, files::element, quad, 1, 5);
                ++g.cell_count;
                std::fprintf(out, texts::element4, a, b, c, d);
            }
        }
}

// The points of an area's (n + 1) by (n + 1) grid, row L along eta, column M along xi.
struct GridPoints {
    int n;
    double x[max_partition + 1][max_partition + 1];
    double y[max_partition + 1][max_partition + 1];
};

// The grid as the mesh will have it: keypoints at the corners, the line points
// along the sides, the area's mapping inside.
void mesh_points(const BlockModel& m, const Topology& t, const MeshGrid& g, int i, GridPoints& p)
{
    const int n = p.n = g.n;
    double px[8], py[8];
    area_points(m, i, px, py);
    double par[max_partition + 1];
    cell_parameters(n, par);
    for (int L = 1; L < n; ++L)
        for (int M = 1; M < n; ++M) map_area(px, py, par[M], par[L], &p.x[L][M], &p.y[L][M]);
    auto side = [&](int s, int h, double* x, double* y) {
        const double* xy = g.line_point[t.area_line[i][s]][t.area_reversed[i][s] ? n - h : h];
        *x = xy[0];
        *y = xy[1];
    };
    for (int h = 1; h < n; ++h) {
        side(0, h, &p.x[0][h], &p.y[0][h]);
        side(2, h, &p.x[n][h], &p.y[n][h]);
        side(3, h, &p.x[h][0], &p.y[h][0]);
        side(1, h, &p.x[h][n], &p.y[h][n]);
    }
    const int corner[4][2] = {{0, 0}, {0, n}, {n, n}, {n, 0}};  // (L, M) of keypoints 0..3
    for (int j = 0; j < 4; ++j) {
        const int pt = t.key_point[t.area_key[i][j]];
        p.x[corner[j][0]][corner[j][1]] = m.point_x[pt];
        p.y[corner[j][0]][corner[j][1]] = m.point_y[pt];
    }
}

// The grid of n by n cells that the area's mapping alone gives, sides included.
void mapped_points(const BlockModel& m, int i, int n, GridPoints& p)
{
    p.n = n;
    double px[8], py[8];
    area_points(m, i, px, py);
    double par[max_partition + 1];
    cell_parameters(n, par);
    for (int L = 0; L <= n; ++L)
        for (int M = 0; M <= n; ++M) map_area(px, py, par[M], par[L], &p.x[L][M], &p.y[L][M]);
}

// Corners a, b, c, d of cell (L, M), counter-clockwise in the local square.
void cell_corners(const GridPoints& p, int L, int M, double c[4][2])
{
    const int at[4][2] = {{L, M}, {L, M + 1}, {L + 1, M + 1}, {L + 1, M}};
    for (int k = 0; k < 4; ++k) {
        c[k][0] = p.x[at[k][0]][at[k][1]];
        c[k][1] = p.y[at[k][0]][at[k][1]];
    }
}

// Whether a cell of the grid has a triangle, of the two on its diagonal from the
// lower left (a, c), that turns the other way from the grid's outline; *cx, *cy
// the centre of the first such cell. The outline's turn is the sign of the sum
// of all triangles, since the inner edges cancel: on a mesh that does not fold,
// every triangle has that sign. A grid whose points overflow says nothing here.
bool turned_cell(const GridPoints& p, double* cx, double* cy)
{
    const int n = p.n;
    double c[4][2];
    double outline = 0;
    for (int L = 0; L < n; ++L)
        for (int M = 0; M < n; ++M) {
            cell_corners(p, L, M, c);
            outline += orient_det(c[0][0], c[0][1], c[1][0], c[1][1], c[2][0], c[2][1]) +
                       orient_det(c[0][0], c[0][1], c[2][0], c[2][1], c[3][0], c[3][1]);
        }
    if (!std::isfinite(outline)) return false;
    const int own = outline > 0 ? 1 : outline < 0 ? -1 : 0;
    for (int L = 0; L < n; ++L)
        for (int M = 0; M < n; ++M) {
            cell_corners(p, L, M, c);
            const int first = orient_sign(c[0][0], c[0][1], c[1][0], c[1][1], c[2][0], c[2][1]);
            const int second = orient_sign(c[0][0], c[0][1], c[2][0], c[2][1], c[3][0], c[3][1]);
            if ((first != 0 && first != own) || (second != 0 && second != own)) {
                *cx = (c[0][0] + c[1][0] + c[2][0] + c[3][0]) / 4;
                *cy = (c[0][1] + c[1][1] + c[2][1] + c[3][1]) / 4;
                return true;
            }
        }
    return false;
}

}  // namespace

void refuse_folded_areas(const BlockModel& m, const Topology& t, const MeshGrid& g)
{
    for (int i = 0; i < m.ne; ++i) {
        GridPoints p;
        double cx, cy;
        mesh_points(m, t, g, i, p);
        bool folds = turned_cell(p, &cx, &cy);
        if (!folds) {
            mapped_points(m, i, max_partition, p);
            folds = turned_cell(p, &cx, &cy);
        }
        if (folds)
            fail(Status::model, data2d_file,
                 strf("area record %d: the area folds over itself near (%g, %g): its cells there turn the other "
                      "way from the rest of it",
                      i + 1, cx, cy));
    }
}

void place_line_points(const BlockModel& m, const Topology& t, MeshGrid& g)
{
    const int n = g.n;
    double par[max_partition + 1];
    cell_parameters(n, par);
    for (int l = 0; l < t.line_count; ++l) {
        double px[8], py[8];
        area_points(m, t.line_side[l].area, px, py);
        for (int i = 0; i <= n; ++i) {
            double xi, eta;
            side_point(t.line_side[l].side, par[i], &xi, &eta);
            map_area(px, py, xi, eta, &g.line_point[l][i][0], &g.line_point[l][i][1]);
        }
    }
}

void mesh_lines(const Topology& t, MeshGrid& g, ScratchFiles& scratch, FILE* out)
{
    const int n = g.n;
    std::fprintf(out, "%s", texts::line_start);
    g.line_node_count = 0;
    const int nk = t.key_count;
    for (int l = 0; l < t.line_count; ++l) {
        std::fprintf(out, texts::mesh_line, l + 1);
        // points 0 and n lie on keypoints
        for (int i = 1; i < n; ++i) {
            int node = nk + ++g.line_node_count;
            const double* xy = g.line_point[l][i];
            std::fprintf(out, texts::line_node, node, xy[0], xy[1]);
            append_node(scratch, node, files::node, xy, 1, 2);
        }
        std::fprintf(out, "\n");
    }
    std::fprintf(out, texts::total_line_nodes, g.line_node_count);
}

void mesh_areas(const BlockModel& m, const Topology& t, const MeshConfig& cfg, MeshGrid& g, ScratchFiles& scratch,
                FILE* out)
{
    const int n = g.n;
    const int first_inner = t.key_count + g.line_node_count;
    double par[max_partition + 1];
    cell_parameters(n, par);
    g.inner_node_count = 0;
    g.cell_count = 0;
    for (int i = 0; i < m.ne; ++i) {
        double px[8], py[8];
        area_points(m, i, px, py);
        for (int L = 1; L < n; ++L) {
            for (int M = 1; M < n; ++M) {
                double xy[2];
                map_area(px, py, par[M], par[L], &xy[0], &xy[1]);
                int node = first_inner + ++g.inner_node_count;
                std::fprintf(out, texts::area_node, node, xy[0], xy[1]);
                g.node_grid[L][M] = node - 1;
                append_node(scratch, node, files::node, xy, 1, 2);
            }
        }

        const int* l = t.area_line[i];
        std::fprintf(out, texts::use_lines, l[0] + 1, l[1] + 1, l[2] + 1, l[3] + 1);
        fill_border(t, i, g);
        for (int L = 0; L <= n; ++L) {
            for (int M = 0; M <= n; ++M) std::fprintf(out, texts::number, g.node_grid[L][M]);
            std::fprintf(out, "\n");
        }
        write_cells(cfg.single_material ? 1 : m.area_mat[i], scratch, out, g);
    }
}

}  // namespace mesher
