// The tables of lindrove_tri01 for one fuzz run: fresh, their echo and warnings sent nowhere.
#pragma once
#include "outline/drawing.h"
#include "fuzz_input.h"

namespace fuzz {

inline outline::Drawing& drawing()
{
    static outline::Drawing& d = table<outline::Drawing>();
    fresh(d);
    d.con = d.err = console();
    return d;
}

}  // namespace fuzz
