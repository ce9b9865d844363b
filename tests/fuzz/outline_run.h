// lindrove_tri01 after the DXF scan, in memory: the entity records read back,
// the figures traced and listed, the outer figure chosen, the boundary points
// placed, their departures and rings checked and written, every output to the console sink.
#pragma once
#include "outline/drawing.h"
#include "fuzz_input.h"
#include "outline/outputs.h"
#include "outline/points.h"
#include "outline/records.h"
#include "outline/rings.h"
#include "outline/segments.h"
#include "outline/zukei.h"

using namespace kit;
using namespace outline;

namespace fuzz {

inline void figures(const std::string& facter_text, const std::string& out_text)
{
    static Drawing& d = table<Drawing>();
    fresh(d);
    d.con = d.err = console();
    Scanner facter("facter.txt", facter_text);
    const int count = read_record_count(facter);
    Scanner out("out.txt", out_text);
    read_records(d, out, count);
    leave_out_idle_segments(d);
    trace_figures(d);
    write_fig_non(d, d.con);
    zukei_range(d);
    inzukei_outpoint(d);
    choose_rings(d);
    list_points(d);
    check_departures(d);
    check_rings(d);
    write_input01(d, d.con);
}

}  // namespace fuzz
