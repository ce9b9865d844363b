// Checks shared by the programs of the model-file family once the model is read.
#pragma once

#include "kit/model_reader.h"

namespace kit {

// Refuses element e (0-based), with the given 1-based nodes, when its signed
// area (or twice it) is 0 or not finite: it has no shape functions.
void check_element_det(double det, int e, const int* nodes, const char* file);

// Refuses, at material record i (0-based), a plane-stress material that cannot
// exist: Young's modulus or the thickness not above zero, or Poisson's ratio
// outside (-1, 0.5]. Such a material has no stiffness, or one that gives way
// under a load (a pull of +1 moving its end by -1).
void check_structural_material(Scanner& sc, const ModelRecords& r, int i);

// Refuses, at material record i (0-based), a conductivity not above zero.
void check_conductivity(Scanner& sc, const ModelRecords& r, int i);

// As an after_materials rule: every material record is checked as a
// plane-stress material, since every one can be named by an element.
void refuse_impossible_materials(Scanner& sc, const ModelRecords& r);

}  // namespace kit
