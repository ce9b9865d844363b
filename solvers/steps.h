// The steps of each solver program and the tables they work in: one function per
// program that its main and its fuzz target both call, so that no step is left
// out of the fuzzing.
#pragma once

#include "kit/run.h"
#include "solvers/ebe_model.h"
#include "solvers/flow.h"
#include "solvers/large_pages.h"
#include "solvers/structure.h"
#include "solvers/thermal_input.h"

namespace solvers {

// Every program's steps have the one shape of kit/run.h:
//     void program(ProgramTables& tables, const kit::Run& run, <its size limit>[, <its steps>]);
// They read their input files through run.open when they come to them, echo
// on run.console, solve a model only up to the size given, and write their
// result files only when run.outputs says so. A program's main passes the one
// set of tables of its process, in static storage (they run to tens of MB),
// kit::Run{} (its files, stdout, stderr, its outputs written) and its capacity
// (gresolt_tri: its number of steps), and so runs the whole program.
// Its fuzz target passes tables of its own, the fuzz input, a console that goes
// nowhere, its outputs left out and a small size (gresolt_tri: a few steps): it
// leaves out the solution of larger models, which takes too long to repeat
// thousands of times a second (it still checks and assembles them).
//
// The steps expect their tables as a new process finds them, zero: a caller
// that runs them again makes its tables so again first.

// nalvik_tri and nalvik_quad: the model and the global stiffness table (72 MB).
struct NalvikTables {
    alignas(large_page) Stiffness tkmat;
    Structure s;
};

// nalvik_tri, constant-strain triangles: reads nalvik.txt, assembles, solves a
// model of at most `solved_equations` equations in the band and writes the
// displacements and the element and nodal strains and stresses.
void nalvik_tri(NalvikTables& tables, const kit::Run& run, int solved_equations);

// nalvik_quad, as nalvik_tri with four-node quadrilaterals and their Gauss points.
void nalvik_quad(NalvikTables& tables, const kit::Run& run, int solved_equations);

// Their last step, for a solved model of k-node elements read from `model`:
// the displacements and the element and nodal strains and stresses, the five
// files moved into place together, their names shown on `console`.
void write_structural_results(const Structure& s, int k, const char* model, FILE* console);

// brundel_tri: the model, the element conduction matrices, the temperatures,
// the held ones and the vectors of the conjugate gradients.
struct BrundelTables {
    EbeModel m;
    double ekmat[3][3][ebe_max_elements];
    double t[ebe_max_nodes];  // the node temperatures
    unsigned char held[ebe_max_nodes];
    double g[ebe_max_nodes];
    double r[ebe_max_nodes], p[ebe_max_nodes], y[ebe_max_nodes];
};

// brundel_tri: reads brundel.txt, builds the conduction matrices, solves a
// model of at most `solved_nodes` nodes by conjugate gradients, prints the
// loops and writes the temperatures.
void brundel_tri(BrundelTables& tables, const kit::Run& run, int solved_nodes);

// tombrel: the mesh, the reference temperature, the node temperatures, the
// element stiffnesses, the loads and their sizes, the solution, the held
// displacements and the nodal averaging.
struct TombrelTables {
    EbeModel m;
    InitHeat heat;
    double temp[ebe_max_nodes];  // node temperatures from result_brundel.txt
    double ekmat[6][6][ebe_max_elements];
    double size[ebe_max_dofs];  // per DOF, the magnitudes of the nodal force and the elements' thermal forces
    double solve[ebe_max_dofs];
    unsigned char held[ebe_max_dofs];
    double g[ebe_max_dofs];
    double r[ebe_max_dofs], y[ebe_max_dofs];
    double table[ebe_max_nodes][4];  // nodal averaging: three sums and a count
};

// tombrel: reads nalvik.txt, init_heat.txt and result_brundel.txt, forms the
// stiffnesses and thermal loads, solves a model of at most `solved_nodes` nodes
// by a sparse factor, prints the passes and writes the five structural files.
void tombrel(TombrelTables& tables, const kit::Run& run, int solved_nodes);

// gresolt_tri: the model, its geometry, the flow and the pressure matrices.
struct GresoltTables {
    FlowModel m;
    FlowGeometry g;
    FlowState s;
    double ekmat[3][3][flow_max_elements];
    double r[flow_max_nodes], y[flow_max_nodes];
};

// gresolt_tri: reads gresolt.txt, works out the geometry and, for a model of at
// most `stepped_nodes` nodes, runs `steps` fractional steps, writing both result
// files after every 20th. Its fuzz target steps only small models, and only a
// few steps: 20000 steps take seconds.
void gresolt_tri(GresoltTables& tables, const kit::Run& run, int stepped_nodes, int steps);

}  // namespace solvers
