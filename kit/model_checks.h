// Checks shared by the programs of the model-file family once the model is read.
#pragma once

namespace kit {

// Refuses element e (0-based), with the given 1-based nodes, when its signed
// area (or twice it) is 0 or not finite: it has no shape functions.
void check_element_det(double det, int e, const int* nodes, const char* file);

}  // namespace kit
