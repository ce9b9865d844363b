// Writes what the figures come to: their list, their console listing and INPUT01.TXT.
// Its echo is the system's to the byte.
#include "outline/outputs.h"

#include "outline/warnings.h"

#include "kit/failure.h"
#include "kit/files.h"

namespace outline {
using namespace kit;

namespace {

// Writes the figure list, decides which traced figures become rings of the mesh, echoes their
// boundary points and writes INPUT01.TXT. A figure's boundary points sit at indices 1 to f_k - 1
// of f_out_x and f_out_y, so point_count is f_k - 1. choose_rings must run first because it sets
// f_kept, which list_points and write_input01 read. list_points then sets d.ppp, the total that
// write_input01 writes. Figure f_ranmax_non is the outer ring, and every other kept figure is
// written as a hole.
int point_count(const Drawing& d, int f) { return d.f_k[f] - 1; }

}  // namespace

void write_fig_non(const Drawing& d, FILE* fp)
{
    for (int f = 1; f <= d.f_non; ++f) {
        // Elements run from 1 to f_m - 1, so slot 0 is not counted; each element's outdxf_non
        // entry follows the count.
        std::fprintf(fp, "%d\t%d\t", f, d.f_m[f] - 1);
        for (int k = 1; k < d.f_m[f]; ++k) std::fprintf(fp, "%d\t", d.outdxf_non[f][k]);
        std::fprintf(fp, "\n");
    }
}

void choose_rings(Drawing& d, const Run& run)
{
    if (d.f_non == 0) fail(Status::model, drawing_file, "no figure: the drawing has no outline to mesh");
    // A figure is kept only when it is closed and has at least three boundary points; f_k = 3
    // gives two points, so that figure is dropped.
    for (int f = 1; f <= d.f_non; ++f) d.f_kept[f] = d.f_closed[f] && point_count(d, f) >= 3;
    int outer = d.f_ranmax_non;
    if (!d.f_closed[outer]) {
        int last = d.f_m[outer] - 1;
        fail(Status::model, drawing_file,
             strf("the outer figure %d does not close: its outline ends at (%f, %f)", outer,
                  d.f_outline_x[outer][last][1], d.f_outline_y[outer][last][1]));
    }
    if (!d.f_kept[outer])
        fail(Status::model, drawing_file,
             strf("the outer figure %d has %d boundary points: a ring needs three", outer, point_count(d, outer)));
    for (int f = 1; f <= d.f_non; ++f) {
        if (d.f_kept[f]) continue;
        if (!d.f_closed[f])
            warn(run, strf("figure %d does not close: it is left out of INPUT01.TXT", f));
        else
            warn(run, strf("figure %d has %d boundary points: it is left out of INPUT01.TXT", f, point_count(d, f)));
    }
}

void list_points(Drawing& d, const Run& run)
{
    int cnt_o = 0;
    for (int f = 1; f <= d.f_non; ++f) {
        if (!d.f_kept[f]) continue;
        // The running total adds f_k, one more than the figure's point count, so this sum is only
        // an echo.
        cnt_o += d.f_k[f];
        std::fprintf(run.console, "cnt_o=%d\n", cnt_o);
    }
    d.ppp = 0;
    for (int f = 1; f <= d.f_non; ++f) {
        if (!d.f_kept[f]) continue;
        std::fprintf(run.console, "f_k[%d]=%d\n", f, d.f_k[f]);
        for (int k = 1; k < d.f_k[f]; ++k) {
            std::fprintf(run.console, "out_x[%d][%d]=%f\t", f, k, d.f_out_x[f][k]);
            std::fprintf(run.console, "out_y[%d][%d]=%f\n", f, k, d.f_out_y[f][k]);
            ++d.ppp;
        }
    }
    // ppp counts only the points of kept figures, the total that INPUT01.TXT carries.
    if (d.ppp > mesher_nodes)
        fail(Status::input, drawing_file,
             strf("%d boundary points: lindrove_tri02 holds %d nodes", d.ppp, mesher_nodes));
}

void write_input01(const Drawing& d, FILE* fp)
{
    int outer = d.f_ranmax_non;
    int n_out = point_count(d, outer);
    int holes = 0;
    for (int f = 1; f <= d.f_non; ++f) holes += d.f_kept[f] && f != outer;
    std::fprintf(fp, "1\n");
    std::fprintf(fp, "%d\n", holes);
    std::fprintf(fp, "%d\n", n_out);
    for (int f = 1; f <= d.f_non; ++f)
        if (d.f_kept[f] && f != outer) std::fprintf(fp, "%d\n", point_count(d, f));
    if (holes == 0) std::fprintf(fp, "0\n");  // the mesher reads one count even for no hole
    std::fprintf(fp, "1");
    // The outer ring is listed as 1 followed by n_out down to 2; for n_out = 4 the line reads
    // 1,4,3,2.
    for (int i = n_out; i >= 2; --i) std::fprintf(fp, ",%d", i);
    std::fprintf(fp, "\n");
    std::fprintf(fp, "%d\n0\n", d.ppp);
    for (int k = 1; k <= n_out; ++k) std::fprintf(fp, "%f %f\n", d.f_out_x[outer][k], d.f_out_y[outer][k]);
    for (int f = 1; f <= d.f_non; ++f) {
        if (!d.f_kept[f] || f == outer) continue;
        for (int k = 1; k <= point_count(d, f); ++k) std::fprintf(fp, "%f %f\n", d.f_out_x[f][k], d.f_out_y[f][k]);
    }
}

}  // namespace outline
