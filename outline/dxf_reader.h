// The DXF entity reader: a drawing's lines, polylines, splines, arcs, circles, ellipses
// and points become the entity records of out.txt.
#pragma once
#include <cstddef>
#include <cstdio>
#include <string>

#include "kit/run.h"
#include "kit/scan.h"
#include "outline/tables.h"

namespace outline {

// Reads the entities of the ENTITIES section of the drawing text[0, size), each as the
// groups it holds up to the next group 0, writes one record per line segment, arc,
// circle, ellipse, spline or point to out (see record_writer.h) and the echo of each to
// run.console, and returns the number of records written. Every entity left out (a kind
// that is not read, a value that is not a number, a group it needs missing, a normal off
// the z axis, a spline whose knots or weights make no curve) is counted, and each kind is reported on run.warnings
// with its reason after the echo. A polyline or spline with more points than an outline
// can hold, a group code that is not a whole number, and an entity whose derived values
// overflow (a point, centre, radius or axis that is not finite or lies beyond 1e150) are
// refused with a Failure naming file and the entity's line. Where each record came from
// goes into sources[n] for record n, when sources is given.
int zahyo_yomi(const char* text, size_t size, FILE* out, const kit::Run& run, const std::string& file,
               RecordSource* sources = nullptr);

// The program's first step: the drawing read from model2d.dxf to out.txt, and the
// record count to facter.txt.
void zahyo_yomi(const kit::Scanner& drawing, FILE* out, FILE* facter, const kit::Run& run,
                RecordSource* sources = nullptr);

}  // namespace outline
