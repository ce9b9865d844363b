// Structural result rows and nodal means, read back from the element files as printed.
// The console lines "write_file_name = " and "Read <...>" are the system's own, byte for byte.
#include "solvers/results.h"

#include <cmath>
#include <cstdio>

#include "kit/failure.h"
#include "kit/scan.h"
#include "solvers/workmat.h"

namespace solvers {
using namespace kit;

// Row r starts at (r - 1) * n, the product taken in long; with n = 2 this prints node r's ux and
// uy from solve.
void awrite(OutFile& f, const double* values, int count, int n)
{
    for (int r = 1; r <= count; ++r) put_row(f.fp(), r, values + static_cast<long>(r - 1) * n, n);
}

void awrite2(FILE* console, OutFile& f, const double* table, int stride, int count, int n)
{
    std::fprintf(console, "write_file_name = %s\n", f.name().c_str());
    // Row i starts i * stride into the table and only its first n columns print, so with n = 3 the
    // count in column 3 stays out of the file.
    for (int i = 0; i < count; ++i) put_row(f.fp(), i + 1, table + static_cast<long>(stride) * i, n);
}

// Prints the first n columns of count work-matrix rows, row r at m + w * r, every row numbered
// with the same element number.
void awrite_no(int number, OutFile& f, const double* m, int w, int count, int n)
{
    for (int r = 0; r < count; ++r) put_row(f.fp(), number, m + w * r, n);
}

void require_finite(const char* model, const char* record, const char* what, const double* values, int rows, int n,
                    int first)
{
    for (int r = 0; r < rows; ++r)
        for (int i = 0; i < n; ++i) {
            double v = values[static_cast<long>(r) * n + i];
            if (!std::isfinite(v))
                fail(Status::numeric, model,
                     strf("%s %d: the %s is not finite (%g): a value of the model is beyond the range of the "
                          "arithmetic",
                          record, first + r, what, v));
        }
}

// The means come from the element file as printed, so they use the printed values, not those
// computed. Each element row adds its three values and a count of 1 to each of the element's k
// nodes: a corner shared by two quadrilaterals with four Gauss rows each ends with a count of 8
// and divides its sums by 8.
void culc_node_str(FILE* console, OutFile& elm, int rows_per_element, const ElementNodes& mesh,
                   double* table, int stride, OutFile& node, const char* model, const char* what)
{
    setw2(table, stride, mesh.np, 4);
    elm.finish();
    std::fprintf(console, "Read <%s>\n", elm.name().c_str());
    Scanner sc = elm.read_back();
    for (int e = 0; e < mesh.ne; ++e) {
        const int* nodes = mesh.ndn + static_cast<long>(e) * mesh.stride;
        for (int r = 0; r < rows_per_element; ++r) {
            // Numbers the row being read, 1-based across the file: row r of element e (both
            // 0-based) is e * rows_per_element + r + 1, so row 3 of element 2 of a quadrilateral
            // mesh is row 12.
            sc.at("element row", static_cast<long>(e) * rows_per_element + r + 1);
            // The printed element number is read past; the row's place in the file decides its
            // element.
            sc.integer("the element number");
            double s[3];
            s[0] = sc.real("the first value");
            s[1] = sc.real("the second value");
            s[2] = sc.real("the third value");
            for (int a = 0; a < mesh.k; ++a) {
                double* row = table + static_cast<long>(stride) * (nodes[a] - 1);
                row[3] += 1.0;
                row[0] += s[0];
                row[1] += s[1];
                row[2] += s[2];
            }
        }
    }
    for (int i = 0; i < mesh.np; ++i) {
        double* row = table + static_cast<long>(stride) * i;
        // a node in no element has no mean; 0/0 would print nan
        if (row[3] == 0.0) continue;
        row[0] /= row[3];
        row[1] /= row[3];
        row[2] /= row[3];
        // finite element values can still sum beyond the largest double
        require_finite(model, "node", what, row, 1, 3, i + 1);
    }
    awrite2(console, node, table, stride, mesh.np, 3);
}

void StructuralFiles::displacements(const double* solve, int np)
{
    // Checked before any row is written, so a non-finite displacement never reaches the file.
    require_finite(model, "node", "displacement", solve, np, 2);
    awrite(disp, solve, np, 2);
}

void StructuralFiles::average(int rows_per_element, const ElementNodes& mesh, double* table, int stride)
{
    culc_node_str(console, strain_elm, rows_per_element, mesh, table, stride, strain, model, "mean strain");
    culc_node_str(console, stress_elm, rows_per_element, mesh, table, stride, stress, model, "mean stress");
}

void StructuralFiles::commit()
{
    commit_together({&disp, &strain_elm, &stress_elm, &strain, &stress});
}

}  // namespace solvers
