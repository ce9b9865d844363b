// Test drawings in the group layout of a release-2000 drawing.
#include "dxf_text.h"

#include <cstdio>

namespace {

// Prints 17 significant digits, enough for the text to read back as the same double, so the reader
// sees exactly the coordinates the test passed.
std::string num(double v)
{
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.17g", v);
    return buf;
}

// Writes x under `code`, y under `code + 10` and z as 0 under `code + 20`. For example, code 10
// gives groups 10, 20 and 30, and code 11 gives 11, 21 and 31.
void point3(Groups& g, int code, double x, double y)
{
    g.push_back({code, num(x)});
    g.push_back({code + 10, num(y)});
    g.push_back({code + 20, "0.0"});
}

// The subclass marker that entity_header writes after the layer; any keyword not listed here,
// SPLINE included, gets AcDbSpline.
const char* subclass_of(const std::string& keyword)
{
    if (keyword == "LINE") return "AcDbLine";
    if (keyword == "ARC" || keyword == "CIRCLE") return "AcDbCircle";
    if (keyword == "ELLIPSE") return "AcDbEllipse";
    if (keyword == "POINT") return "AcDbPoint";
    if (keyword == "LWPOLYLINE") return "AcDbPolyline";
    return "AcDbSpline";
}

}  // namespace

Groups line_groups(double x1, double y1, double x2, double y2)
{
    Groups g;
    point3(g, 10, x1, y1);
    point3(g, 11, x2, y2);
    return g;
}

// Centre and radius come under the AcDbCircle marker from the header; the AcDbArc marker then
// opens the start and end angles, as in a written ARC.
Groups arc_groups(double cx, double cy, double r, double a1, double a2)
{
    Groups g;
    point3(g, 10, cx, cy);
    g.push_back({40, num(r)});
    g.push_back({100, "AcDbArc"});
    g.push_back({50, num(a1)});
    g.push_back({51, num(a2)});
    return g;
}

Groups circle_groups(double cx, double cy, double r)
{
    Groups g;
    point3(g, 10, cx, cy);
    g.push_back({40, num(r)});
    return g;
}

// Centre, then the major axis end under 11/21/31, the normal (0, 0, 1) under 210/220/230, the axis
// ratio under 40 and the start and end parameters under 41 and 42.
Groups ellipse_groups(double cx, double cy, double mx, double my, double ratio, double t1, double t2)
{
    Groups g;
    point3(g, 10, cx, cy);
    point3(g, 11, mx, my);
    g.push_back({210, "0.0"});
    g.push_back({220, "0.0"});
    g.push_back({230, "1.0"});
    g.push_back({40, num(ratio)});
    g.push_back({41, num(t1)});
    g.push_back({42, num(t2)});
    return g;
}

Groups point_groups(double x, double y)
{
    Groups g;
    point3(g, 10, x, y);
    return g;
}

// Vertex count under 90, closed flag 1 or 0 under 70, width 0 under 43, then each vertex as a
// 10/20 pair with no z group.
Groups lwpolyline_groups(const std::vector<std::pair<double, double>>& vertices, bool closed)
{
    Groups g{{90, std::to_string(vertices.size())}, {70, closed ? "1" : "0"}, {43, "0.0"}};
    for (const auto& v : vertices) {
        g.push_back({10, num(v.first)});
        g.push_back({20, num(v.second)});
    }
    return g;
}

Groups fit_spline_groups(const std::vector<std::pair<double, double>>& fits, bool start_tangent, bool end_tangent,
                         std::pair<double, double> start_dir, std::pair<double, double> end_dir)
{
    // the normal, flags and degree belong to the lines the reader skips
    Groups g{{72, "0"}, {73, "0"}, {74, std::to_string(fits.size())}, {42, "1e-10"}, {43, "1e-10"}, {44, "1e-10"}};
    // The tangent groups 12 and 13 go before the fit points under 11, and only when asked.
    if (start_tangent) point3(g, 12, start_dir.first, start_dir.second);
    if (end_tangent) point3(g, 13, end_dir.first, end_dir.second);
    for (const auto& p : fits) point3(g, 11, p.first, p.second);
    return g;
}

Groups control_spline_groups(const std::vector<std::pair<double, double>>& controls)
{
    // a clamped cubic: the knots are 0 four times, the inner ones, 1 four times
    size_t n = controls.size();
    // A cubic has n + 4 knots. With 5 controls, i = 0..3 gives 0, i = 4 gives (4 - 3) / (5 - 3) =
    // 0.5 and i = 5..8 give 1; the division is reached only when n > 4.
    size_t knots = n + 4;
    Groups g{{72, std::to_string(knots)}, {73, std::to_string(n)}, {74, "0"}, {42, "1e-10"}, {43, "1e-10"}};
    for (size_t i = 0; i < knots; ++i) {
        double t = i < 4 ? 0.0 : i >= n ? 1.0 : double(i - 3) / double(n - 3);
        g.push_back({40, num(t)});
    }
    for (const auto& p : controls) point3(g, 10, p.first, p.second);
    return g;
}

std::string spline_entity(int degree, int flags, const std::vector<double>& knots, const std::vector<double>& weights,
                          const std::vector<std::pair<double, double>>& controls)
{
    Groups g{{72, std::to_string(knots.size())}, {73, std::to_string(controls.size())}, {74, "0"}};
    for (double k : knots) g.push_back({40, num(k)});
    for (double w : weights) g.push_back({41, num(w)});
    for (const auto& p : controls) point3(g, 10, p.first, p.second);
    std::string header = entity_header("SPLINE");
    // Swaps the flags 0 and degree 3 that entity_header writes for a SPLINE for the given ones,
    // leaving the rest of the header as it is.
    header.replace(header.find(" 70\n0\n 71\n3\n"), 14,
                   " 70\n" + std::to_string(flags) + "\n 71\n" + std::to_string(degree) + "\n");
    return header + groups_text(g);
}

std::string groups_text(const Groups& groups)
{
    std::string s;
    char code[16];
    for (const auto& g : groups) {
        // Right-aligns the code in three columns: 0 becomes "  0", 10 becomes " 10" and 210 stays
        // "210".
        std::snprintf(code, sizeof code, "%3d\n", g.code);
        s += code;
        s += g.value + "\n";
    }
    return s;
}

std::string entity_header(const std::string& keyword)
{
    // Only a SPLINE header carries its normal, flags and degree, and spline_entity finds these
    // last two groups by their exact text.
    std::string spline_extra = keyword == "SPLINE" ? "210\n0.0\n220\n0.0\n230\n1.0\n 70\n0\n 71\n3\n" : "";
    // The handle, owner and layer are the same for every entity.
    return "  0\n" + keyword + "\n  5\n2F\n330\n1F\n100\nAcDbEntity\n  8\n0\n100\n" + subclass_of(keyword) + "\n" +
           spline_extra;
}

std::string entity(const std::string& keyword, const Groups& data) { return entity_header(keyword) + groups_text(data); }

// The drawing has an ENTITIES section alone, with no HEADER or TABLES before it.
std::string drawing(const std::string& entities)
{
    return "  0\nSECTION\n  2\nENTITIES\n" + entities + "  0\nENDSEC\n  0\nEOF\n";
}

std::string dxf_line(double x1, double y1, double x2, double y2) { return entity("LINE", line_groups(x1, y1, x2, y2)); }
std::string dxf_arc(double cx, double cy, double r, double a1, double a2)
{
    return entity("ARC", arc_groups(cx, cy, r, a1, a2));
}
std::string dxf_circle(double cx, double cy, double r) { return entity("CIRCLE", circle_groups(cx, cy, r)); }

std::string dxf_rectangle(double x0, double y0, double x1, double y1)
{
    // Each LINE starts where the one before ends; the sides run counter-clockwise when x0 < x1 and
    // y0 < y1.
    return dxf_line(x0, y0, x1, y0) + dxf_line(x1, y0, x1, y1) + dxf_line(x1, y1, x0, y1) + dxf_line(x0, y1, x0, y0);
}
