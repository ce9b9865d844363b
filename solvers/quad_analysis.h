// Assembly and Gauss-point strain-stress pass of the quadrilateral solver.
#pragma once
#include "solvers/results.h"
#include "solvers/structure.h"

namespace solvers {

namespace quad {

// Assembles every element into tkmat (which must hold zeros), one matrix per
// Gauss point with weight 1, scaled by |t det J|. An element whose det J is 0 or
// not finite at a Gauss point, or changes sign between its Gauss points (a
// bow-tie, or a corner pushed in too far), is refused, naming it; a clockwise
// element has det J < 0 at all four and enters with the magnitude.
void assemble_quad(const Structure& s, Stiffness& tkmat, const char* file);

// Four element rows per element, one per Gauss point, of the strains and
// stresses of the solution, then their nodal means: every node takes the plain
// mean of the Gauss-point rows of the elements around it, not extrapolated.
void write_stress_strain(const Structure& s, StructuralFiles& out);

}  // namespace quad

}  // namespace solvers
