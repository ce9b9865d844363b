// The out.txt records of the entities read from a drawing, with their console echo.
#pragma once
#include <cstdio>
#include <string>
#include <vector>

#include "outline/tables.h"

namespace outline {

// The entities that make outlines (and POINT, which is listed and then passed over).
enum EntityKind { k_lwpolyline, k_spline, k_line, k_arc, k_circle, k_ellipse, k_point, kind_count };
constexpr const char* kind_names[] = {"LWPOLYLINE", "SPLINE", "LINE", "ARC", "CIRCLE", "ELLIPSE", "POINT"};
static_assert(sizeof kind_names / sizeof kind_names[0] == kind_count, "one name per entity kind");

// Coordinates, centres and radii of the outline stay within this, so that the squares and
// products its distances, angles and areas take of them stay finite.
constexpr double max_size = 1e150;

// One entity as read, in drawing coordinates, before any of its records is written.
struct FoundEntity {
    EntityKind kind;
    // line x1 y1 x2 y2; arc cx cy r a1 a2; circle cx cy r; ellipse cx cy mx my ratio t1 t2; point x y
    double v[7];
    std::vector<double> xy;     // polyline vertices or spline points, x and y in turn
    std::vector<double> bulge;  // polyline: the arc from each vertex to the next
    bool closed = false;        // a polyline whose last vertex joins its first
    std::string pairs;          // the spline's groups, echoed as they were read
};

// A value to be written lies beyond what the outline can take (see max_size).
struct RecordOverflow {};

// Numbers the records, notes where each came from and keeps the console counters.
struct RecordWriter {
    FILE* out;
    FILE* con;
    RecordSource* sources;  // by record number, or none
    RecordSource from{};    // the entity being written
    int n = 0;              // records written
    int line_no = 1, arc_no = 1, cir_no = 1, ell_no = 1, poi_no = 1;

    // The records of one entity, numbered on from n, and their echo; RecordOverflow when
    // a value to be written lies beyond max_size.
    void put(const FoundEntity& f);

private:
    int next();
    void segment(double x1, double y1, double x2, double y2);
    void arc(double cx, double cy, double r, double a1, double a2, const std::string& t1, const std::string& t2);
    void bulge_arc(double x1, double y1, double x2, double y2, double b);
    void halved_bulge_arc(double x1, double y1, double x2, double y2, double b);
    void put_bulge(double x1, double y1, double x2, double y2, double b, bool halve);
};

}  // namespace outline
