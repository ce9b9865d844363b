// Row writers of the structural result files and the nodal averaging of element rows.
#pragma once
#include <cstdio>

#include "kit/files.h"
#include "kit/outfile.h"

namespace solvers {

// count rows numbered 1.. of n values each, taken consecutively from values.
void awrite(kit::OutFile& f, const double* values, int count, int n);
// Prints "write_file_name = <name>" on `console`; count rows numbered 1.., row
// i holding columns 0..n-1 of row i of a table whose rows are `stride` long.
void awrite2(FILE* console, kit::OutFile& f, const double* table, int stride, int count, int n);
// count rows all numbered `number`, from the rows of a work matrix of row length w.
void awrite_no(int number, kit::OutFile& f, const double* m, int w, int count, int n);

// Element connectivity as the averaging sees it: element e has nodes
// ndn[e * stride + 0 .. k-1], 1-based.
struct ElementNodes {
    const int* ndn;
    int stride, k, ne, np;
};

// Refuses results that are not finite as a numerical breakdown of the model:
// "%e" would write them as inf or nan, which no reader of the result files
// takes. They come from a model beyond the range of the arithmetic (a
// coordinate, modulus, load or prescribed value near 1e308). `rows` rows of n
// values, numbered from `first`: "node 3: the displacement is not finite (inf)".
void require_finite(const char* model, const char* record, const char* what, const double* values, int rows, int n,
                    int first = 1);

// Reads an element file back (rows_per_element rows of three values per element,
// as printed; "Read <name>" on `console`) and writes the plain mean at each node
// to `node`; a node in no element gets zeros. `table` (np rows of `stride` >= 4
// columns) is scratch. A mean that is not finite is refused as a breakdown of `model`.
void culc_node_str(FILE* console, kit::OutFile& elm, int rows_per_element, const ElementNodes& mesh,
                   double* table, int stride, kit::OutFile& node, const char* model, const char* what);

// The four strain and stress files of one run, committed together with the
// displacement file so that a failed run leaves the previous five untouched.
struct StructuralFiles {
    StructuralFiles(const char* model_file, FILE* console_stream) : model(model_file), console(console_stream) {}

    const char* model;  // the model the results come from
    FILE* console;      // where the names of the files written and read back are shown
    kit::OutFile disp{kit::result_disp};
    kit::OutFile strain_elm{kit::result_strain_elm};
    kit::OutFile stress_elm{kit::result_stress_elm};
    kit::OutFile strain{kit::result_strain};
    kit::OutFile stress{kit::result_stress};

    // The displacement rows, refused when not finite.
    void displacements(const double* solve, int np);
    // Nodal means of both element files, in the console order of the suite.
    void average(int rows_per_element, const ElementNodes& mesh, double* table, int stride);
    void commit();
};

}  // namespace solvers
