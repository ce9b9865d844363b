// The rings of INPUT01.TXT checked against what lindrove_tri02 can mesh: one part with holes.
#pragma once
#include "outline/tables.h"

namespace outline {

// Refuses the drawing (status 3) when a ring of its boundary points, as INPUT01.TXT will
// hold them, crosses or touches itself or another ring, when a hole lies outside the
// outer figure, or when a hole lies inside another hole. Needs the rings chosen and
// their points listed.
void check_rings(const Drawing& d);

}  // namespace outline
