// The steps of nalvik_tri and nalvik_quad, which differ only in their elements.
#include <cstring>

#include "kit/files.h"
#include "kit/rerun.h"
#include "solvers/band.h"
#include "solvers/large_pages.h"
#include "solvers/steps.h"
#include "solvers/quad_analysis.h"
#include "solvers/results.h"
#include "solvers/subinput.h"
#include "solvers/tri_analysis.h"

namespace solvers {
using namespace kit;

namespace {

const char* const model_file = nalvik_file;

// The tables of a run; each of the two programs has the one set.
Structure s;
alignas(large_page) Stiffness tkmat;  // zero at the first run, filled once
int filled = -1;  // the equations whose rows and columns of tkmat the last run filled; -1: no run yet

// The first run finds the tables zero. Any later one (a fuzz target's) zeroes
// the model and the part of tkmat that the last model's assembly and
// elimination filled.
void start()
{
    if (filled < 0) {
        prefer_large_pages(tkmat, sizeof tkmat);
    } else {
        zero_again(s);
        for (int r = 0; r < filled; ++r) std::memset(tkmat[r], 0, sizeof(double) * filled);
    }
    filled = 0;
}

// k: nodes per element, 3 for triangles, 4 for quadrilaterals.
void run(int k, const OpenInput& open, FILE* console, int solved_equations, Results results)
{
    start();

    // 1. read and check the model, echoing every value as it is read
    Scanner sc = open(model_file);
    read_structure(sc, s, k, console);
    filled = s.dimk;

    // 2. assemble the element matrices (quadrilaterals Gauss point by Gauss point)
    if (k == 3)
        assemble_tri(s, tkmat, model_file);
    else
        quad::assemble_quad(s, tkmat, model_file);

    // 3. impose the boundary records and solve
    if (s.dimk > solved_equations) return;
    fix_and_solve(s, tkmat, model_file);

    // 4. write displacements, element (or Gauss-point) and nodal strains and stresses
    if (results == Results::left_out) return;
    write_structural_results(s, k, model_file);
}

}  // namespace

void write_structural_results(const Structure& s, int k, const char* model)
{
    StructuralFiles out(model);
    out.displacements(s.solve, s.np);
    if (k == 3)
        write_stress_strain(s, out);
    else
        quad::write_stress_strain(s, out);
    out.commit();
}

void nalvik_tri(const OpenInput& open, FILE* console, int solved_equations, Results results)
{
    run(3, open, console, solved_equations, results);
}

void nalvik_quad(const OpenInput& open, FILE* console, int solved_equations, Results results)
{
    run(4, open, console, solved_equations, results);
}

}  // namespace solvers
