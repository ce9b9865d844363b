// Reals of the files korvanta reads, held in single precision.
#include "prepost/single_real.h"

#include <cmath>

namespace prepost {
using namespace kit;

float single(Scanner& sc, const char* field)
{
    const double v = sc.real(field);
    if (!std::isfinite(static_cast<float>(v))) sc.refuse(strf("%s %g is beyond single precision", field, v));
    return static_cast<float>(v);
}

}  // namespace prepost
