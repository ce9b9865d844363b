// The drawing road in a sandbox: lindrove_tri01 and lindrove_tri02 on a fixture drawing.
#pragma once
#include <string>

#include "mesh_check.h"
#include "sandbox.h"

// Whether the program is built (lindrove_tri02 and nalvik_tri may not be).
bool built(const std::string& program);

// Meshes the drawing in the sandbox to `target` nodes and checks the mesh against the
// rings lindrove_tri01 wrote.
MeshFile mesh_drawing(const Sandbox& box, const std::string& fixture, int target);

// Puts the boundary records (one per line, `count` of them) after the mesh in nalvik.txt
// and runs nalvik_tri on it, which must end with status 0.
void solve_held(const Sandbox& box, const MeshFile& m, const std::string& records, int count);

// Holds the nodes of the mesh's least x in both directions and moves those of its greatest
// x by 0.1 in x (holding it in y too where it is one node alone); runs nalvik_tri and checks that every result is finite and the
// prescribed displacements are kept.
void hold_pull_and_check(const Sandbox& box, const MeshFile& m);
