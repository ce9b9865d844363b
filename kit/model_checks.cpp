// Elements without area.
#include "kit/model_checks.h"

#include <cmath>

#include "kit/failure.h"

namespace kit {

void check_element_det(double det, int e, const int* nodes, const char* file)
{
    if (det == 0.0 || !std::isfinite(det))
        fail(Status::model, file,
             strf("element %d: nodes %d %d %d enclose no area", e + 1, nodes[0], nodes[1], nodes[2]));
}

}  // namespace kit
