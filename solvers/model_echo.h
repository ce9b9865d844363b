// The console echo of the model file by each solver, as printf forms.
// The forms, their blanks and tabs included, are the system's own echo, byte for byte.
#pragma once

#include "kit/model_reader.h"

namespace solvers {

namespace model_echo {

// nalvik_tri: each record once it is read, the node records not at all.
static constexpr kit::EchoForms tri = {
    {}, {}, {}, nullptr, nullptr, nullptr, {}, {},
    "%d  %d  %d  %d  %d\n",     // header
    "%d     %f %f %f\n",        // material
    "%d     %d %d %d    %d\n",  // element: its position, nodes, material
    "%d    %d %d    %f %f\n",   // boundary
    "%d    %f %f\n",            // load
    true, 0,
};

// nalvik_quad: each value as soon as it is read.
static constexpr kit::EchoForms quad = kit::tabbed_echo;

// brundel_tri and tombrel: as nalvik_tri without the elements, the boundary
// rows with the node number less one, the load rows as given.
constexpr kit::EchoForms iterating(const char* load_row)
{
    kit::EchoForms f = tri;
    f.element_row = nullptr;
    f.boundary_row_shift = -1;
    f.load_row = load_row;
    return f;
}
static constexpr kit::EchoForms heat = iterating("%d    %f\n");      // the node and q
static constexpr kit::EchoForms force = iterating("%d    %f %f\n");  // the node, fx and fy

// gresolt_tri: as nalvik_quad, but the load record's second value is not echoed.
constexpr kit::EchoForms pressure_only()
{
    kit::EchoForms f = kit::tabbed_echo;
    f.load[1] = "%f\n";
    f.load[2] = nullptr;
    return f;
}
static constexpr kit::EchoForms flow = pressure_only();

}  // namespace model_echo

}  // namespace solvers
