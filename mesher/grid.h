// Nodes along the lines and inside the areas, the node grid of each area and its elements.
#pragma once
#include <cstdio>

#include "mesher/config.h"
#include "mesher/tables.h"

namespace mesher {

class ScratchFiles;

// Generates the n + 1 points of every line along its side (line_point), mapped
// by the area whose side the line is.
void place_line_points(const BlockModel& m, const Topology& t, MeshGrid& g);

// Refuses (status 3, naming the area record) an area whose mapping folds over
// itself: a cell of its mesh, or of the finest mesh the mesher makes (20 by 20
// cells, so that a fold is refused at every partition number), one of whose two
// triangles on the diagonal from its lower left corner turns the other way from
// the area's outline as meshed. A triangle within rounding of no area turns
// neither way. Needs the line points; prints and writes nothing.
void refuse_folded_areas(const BlockModel& m, const Topology& t, const MeshGrid& g);

// Writes every line's n - 1 interior nodes (nodes nk + 1 onward, line by line)
// from the line points placed before.
void mesh_lines(const Topology& t, MeshGrid& g, ScratchFiles& scratch, FILE* out);

// Area by area: writes the interior nodes row by row, fills the node grid
// from the keypoints and lines, and writes each cell as two triangles or one
// quadrilateral, counter-clockwise in the area's local square.
void mesh_areas(const BlockModel& m, const Topology& t, const MeshConfig& cfg, MeshGrid& g, ScratchFiles& scratch,
                FILE* out);

}  // namespace mesher
