// The steps of nalvik_tri and nalvik_quad, which differ only in their elements.
#include "kit/files.h"
#include "solvers/band.h"
#include "solvers/quad_analysis.h"
#include "solvers/results.h"
#include "solvers/steps.h"
#include "solvers/subinput.h"
#include "solvers/tri_analysis.h"

namespace solvers {
using namespace kit;

namespace {

const char* const model_file = nalvik_file;

// k: nodes per element, 3 for triangles, 4 for quadrilaterals.
void steps(int k, NalvikTables& t, const Run& run, int solved_equations)
{
    Structure& s = t.s;
    prefer_large_pages(t.tkmat, sizeof t.tkmat);

    // 1. read and check the model, echoing every value as it is read
    Scanner sc = run.open(model_file);
    read_structure(sc, s, k, run.console);

    // 2. assemble the element matrices (quadrilaterals Gauss point by Gauss point)
    if (k == 3)
        assemble_tri(s, t.tkmat, model_file);
    else
        quad::assemble_quad(s, t.tkmat, model_file);

    // 3. impose the boundary records and solve
    if (s.dimk > solved_equations) return;
    fix_and_solve(s, t.tkmat, model_file);

    // 4. write displacements, element (or Gauss-point) and nodal strains and stresses
    if (run.outputs == Outputs::left_out) return;
    write_structural_results(s, k, model_file, run.console);
}

}  // namespace

void write_structural_results(const Structure& s, int k, const char* model, FILE* console)
{
    StructuralFiles out(model, console);
    out.displacements(s.solve, s.np);
    if (k == 3)
        write_stress_strain(s, out);
    else
        quad::write_stress_strain(s, out);
    out.commit();
}

void nalvik_tri(NalvikTables& tables, const Run& run, int solved_equations)
{
    steps(3, tables, run, solved_equations);
}

void nalvik_quad(NalvikTables& tables, const Run& run, int solved_equations)
{
    steps(4, tables, run, solved_equations);
}

}  // namespace solvers
