// Reads the entities of the drawing's ENTITIES section group by group and writes their records.
#include "outline/dxf_reader.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <initializer_list>
#include <string_view>
#include <vector>

#include "kit/failure.h"
#include "kit/scan.h"
#include "outline/drawing.h"
#include "outline/dxf_groups.h"
#include "outline/spline.h"

namespace outline {
using namespace kit;

namespace {

// The entities that make outlines (and POINT, which is listed and then passed over).
enum Kind { k_lwpolyline, k_spline, k_line, k_arc, k_circle, k_ellipse, k_point, kind_count };
constexpr const char* kind_names[] = {"LWPOLYLINE", "SPLINE", "LINE", "ARC", "CIRCLE", "ELLIPSE", "POINT"};
static_assert(sizeof kind_names / sizeof kind_names[0] == kind_count, "one name per entity kind");

// Entities of other kinds are left out, each kind with its reason; the vertices and
// attributes of a POLYLINE or INSERT are reported with it.
struct NotRead {
    const char* name;
    const char* reason;  // nullptr: part of the entity before it
};
constexpr NotRead not_read[] = {
    {"POLYLINE", "old-style polylines are not read"},
    {"INSERT", "block insertion is not read"},
    {"VERTEX", nullptr},
    {"ATTRIB", nullptr},
    {"SEQEND", nullptr},
};
constexpr const char* other_kind = "only LINE, ARC, CIRCLE, ELLIPSE, LWPOLYLINE, SPLINE and POINT are read";

// Why a readable entity is left out.
constexpr const char* not_a_number = "a value is not a number";
constexpr const char* off_plane = "its extrusion normal is not along z: it does not lie in the drawing plane";
constexpr const char* bad_degree = "its degree (group 71) is not a whole number from 1 to 30";
constexpr const char* bad_knots = "its knots (group 40) do not make a B-spline of its degree over its control points";
constexpr const char* bad_weights = "its weights (group 41) are not one positive value per control point";
constexpr const char* too_few_points = "fewer than two points make no segment";
// A layout's sheet (a title frame, its text) is drawn in paper space; the part is in model space.
constexpr const char* on_paper = "drawn in paper space (a layout's sheet), not in the model";

// Group codes by their meaning in the entities read.
enum Code : int {
    c_type = 0,
    c_x = 10, c_y = 20, c_z = 30,                // a point, a vertex, a control point
    c_x2 = 11, c_y2 = 21, c_z2 = 31,             // a line's end, an ellipse's major axis, a fit point
    c_nx = 210, c_ny = 220, c_nz = 230,          // extrusion normal
    c_radius = 40, c_start_angle = 50, c_end_angle = 51,
    c_ratio = 40, c_start_param = 41, c_end_param = 42,
    c_flags = 70, c_bulge = 42,                  // LWPOLYLINE
    c_knot = 40, c_weight = 41,                  // SPLINE, one group per knot or control point
    c_knot_tol = 42, c_control_tol = 43, c_fit_tol = 44,
    c_degree = 71,
    c_start_x = 12, c_start_y = 22, c_end_x = 13, c_end_y = 23,  // a SPLINE's end tangents
    c_braces = 102,                              // "{NAME" ... "}": reactors, dictionaries, application data
    c_embedded = 101,                            // an embedded object: its groups are not the entity's
    c_space = 67,                                // 1: paper space; absent or 0: model space
};
constexpr int closed_flag = 1;    // bit of a LWPOLYLINE's and a SPLINE's flags
constexpr int periodic_flag = 2;  // bit of a SPLINE's flags

// A polyline or spline of more points would give more segments than the entity table holds.
constexpr int max_vertices = max_entities + 1;
// A knot vector holds the control points and the degree plus one.
constexpr int max_knots = max_vertices + 32;

// Coordinates, centres and radii of the outline stay within this, so that the squares and
// products its distances, angles and areas take of them stay finite.
constexpr double max_size = 1e150;

constexpr double two_pi = 6.283185307179586;
constexpr double deg_per_rad = 57.29577951308232;

// A curve value (an ellipse's ratio and parameters, an arc's angles) keeps the four
// decimals of every value in out.txt while they put the curve's points within this of
// where the drawing has them, a hundredth of the tolerance at which outline ends meet;
// a curve of many units gets the digits that bring its ends back onto its neighbours'.
constexpr double max_shift = 1e-3;

// One entity of the ENTITIES section: its data groups up to the next group 0.
struct Entity {
    std::string_view type;
    long line = 0;
    std::vector<DxfGroup> groups;  // without the groups in braces and those of an embedded object
};

Entity collect(DxfGroups& g, const DxfGroup& start)
{
    Entity e;
    e.type = start.value;
    e.line = start.line + 1;  // where its type is named
    DxfGroup grp;
    bool braces = false, embedded = false;
    while (g.next(grp)) {
        if (grp.code == c_type) {
            g.put_back(grp);
            break;
        }
        if (grp.code == c_braces) {
            braces = !grp.value.empty() && grp.value.front() == '{';
            continue;
        }
        if (grp.code == c_embedded) embedded = true;
        if (!braces && !embedded) e.groups.push_back(grp);
    }
    return e;
}

// One entity as read, in drawing coordinates, before any of its records is written.
struct Found {
    Kind kind;
    // line x1 y1 x2 y2; arc cx cy r a1 a2; circle cx cy r; ellipse cx cy mx my ratio t1 t2; point x y
    double v[7];
    std::vector<double> xy;     // polyline vertices or spline points, x and y in turn
    std::vector<double> bulge;  // polyline: the arc from each vertex to the next
    bool closed = false;        // a polyline whose last vertex joins its first
    std::string pairs;          // the spline's groups, echoed as they were read
};

enum Got { got, absent, bad };

// A value derived from an entity (a point, a centre, a radius, an axis) is not finite, or
// lies beyond max_size: the drawing is refused at the entity.
std::string overflow_text(std::string_view kind)
{
    return strf("the values of this %.*s are finite but overflow in what is derived from them: its points, centres "
                "and radii must lie within %g for the outline's distances and areas to stay finite",
                static_cast<int>(std::min<size_t>(kind.size(), 40)), kind.data(), max_size);
}

// The value of the entity's first group of the code.
Got value_of(const Entity& e, int code, double& v)
{
    for (const DxfGroup& grp : e.groups)
        if (grp.code == code) return dxf_real(grp.value, v) ? got : bad;
    return absent;
}

// Each reader returns nullptr when it has read the entity, else why it is left out.
struct Reading {
    const DxfGroups& g;
    const Entity& e;
    Found& f;
    std::string why;  // a reason made up for this entity: the first one found stays

    const char* reason(const std::string& text)
    {
        if (why.empty()) why = text;
        return why.c_str();
    }

    const char* need(int code, double& v)
    {
        switch (value_of(e, code, v)) {
        case got: return nullptr;
        case absent: return reason(strf("it lacks group %d", code));
        case bad: break;
        }
        return not_a_number;
    }
    const char* optional(int code, double& v, double by_default)
    {
        Got r = value_of(e, code, v);
        if (r == absent) v = by_default;
        return r == bad ? not_a_number : nullptr;
    }
    int count(int code) const
    {
        int n = 0;
        for (const DxfGroup& grp : e.groups) n += grp.code == code;
        return n;
    }
    [[noreturn]] void refuse(const std::string& what) const { g.refuse(e.line, what); }
    [[noreturn]] void overflow(std::string_view kind) const { g.refuse(e.line, overflow_text(kind)); }
};

const char* first_of(std::initializer_list<const char*> reasons)
{
    for (const char* no : reasons)
        if (no) return no;
    return nullptr;
}

// Where an entity drawn in its own coordinate system lies: in the drawing plane, seen
// from above or from below (the arbitrary-axis rule then turns x into -x), or not in it.
enum Facing { up, down, tilted };
constexpr double normal_slack = 1e-9;  // of the normal's length

const char* facing(Reading& r, Facing& side)
{
    double nx, ny, nz;
    if (const char* no = first_of({r.optional(c_nx, nx, 0), r.optional(c_ny, ny, 0), r.optional(c_nz, nz, 1)}))
        return no;
    double len = std::sqrt(nx * nx + ny * ny + nz * nz);
    bool along_z = len > 0 && std::fabs(nx) <= normal_slack * len && std::fabs(ny) <= normal_slack * len;
    side = !along_z ? tilted : nz > 0 ? up : down;
    return side == tilted ? off_plane : nullptr;
}

// An angle seen from below: 180 - a, kept within 0 to 360 when the drawing's was.
double mirrored_angle(double a)
{
    double m = 180 - a;
    return m < 0 ? m + 360 : m;
}

// Lines and points lie in drawing coordinates whatever their normal says.
const char* read_line(Reading& r)
{
    double* v = r.f.v;
    return first_of({r.need(c_x, v[0]), r.need(c_y, v[1]), r.need(c_x2, v[2]), r.need(c_y2, v[3])});
}

const char* read_point(Reading& r)
{
    double* v = r.f.v;
    return first_of({r.need(c_x, v[0]), r.need(c_y, v[1])});
}

const char* read_circle(Reading& r, Facing& side)
{
    double* v = r.f.v;
    if (const char* no = first_of({r.need(c_x, v[0]), r.need(c_y, v[1]), r.need(c_radius, v[2]), facing(r, side)}))
        return no;
    if (side == down) v[0] = 0 - v[0];  // a centre on the axis stays at 0, not -0
    return nullptr;
}

// Seen from below, an arc runs the other way round: its angles become 180 - a and its
// start and end change places, so that it still runs counter-clockwise.
const char* read_arc(Reading& r)
{
    double* v = r.f.v;
    Facing side = up;
    if (const char* no = first_of({read_circle(r, side), r.need(c_start_angle, v[3]), r.need(c_end_angle, v[4])}))
        return no;
    if (side == down) {
        double start = v[3];
        v[3] = mirrored_angle(v[4]);
        v[4] = mirrored_angle(start);
    }
    return nullptr;
}

// An ellipse's centre and major axis are in drawing coordinates already; seen from below
// its minor axis points the other way, so its parameter t lies at -t of the same ellipse
// seen from above: the parameters become 2 pi - t, start and end changing places.
const char* read_ellipse(Reading& r)
{
    double* v = r.f.v;
    Facing side = up;
    if (const char* no = first_of({r.need(c_x, v[0]), r.need(c_y, v[1]), r.need(c_x2, v[2]), r.need(c_y2, v[3]),
                                   r.need(c_ratio, v[4]), r.need(c_start_param, v[5]), r.need(c_end_param, v[6]),
                                   facing(r, side)}))
        return no;
    if (side == down) {
        double start = v[5];
        v[5] = two_pi - v[6];
        v[6] = two_pi - start;
    }
    return nullptr;
}

// Points in file order: each group of code cx begins one, the next group of code cy
// gives its y; in `tail`, the one other code whose value belongs to the last point.
const char* read_points(Reading& r, int cx, int cy, std::vector<double>& xy, std::vector<double>* tail = nullptr,
                        int tail_code = -1)
{
    for (const DxfGroup& grp : r.e.groups) {
        bool starts = grp.code == cx;
        bool follows = !xy.empty() && (grp.code == cy || (tail && grp.code == tail_code));
        if (!starts && !follows) continue;
        double v;
        if (!dxf_real(grp.value, v)) return not_a_number;
        if (starts) {
            xy.push_back(v);
            xy.push_back(NAN);
            if (tail) tail->push_back(0);
        } else if (grp.code == cy) {
            xy.back() = v;
        } else {
            tail->back() = v;
        }
    }
    for (size_t i = 1; i < xy.size(); i += 2)
        if (std::isnan(xy[i])) return r.reason(strf("a point lacks its group %d", cy));
    return nullptr;
}

// Whether bit `bit` of a flags value is set, taken without a conversion that a flags value
// far beyond any integer would overflow.
bool flag_set(double flags, int bit) { return std::fmod(std::fabs(std::trunc(flags)), 2 * bit) >= bit; }

// The vertices with the bulge of the arc to the next vertex; widths (40, 41, 43) and the
// elevation do not shape the outline. Seen from below, x turns into -x and every arc
// runs the other way.
const char* read_lwpolyline(Reading& r)
{
    Found& f = r.f;
    int n = r.count(c_x);
    if (n > max_vertices)
        r.refuse(strf("a LWPOLYLINE of %d vertices: an outline holds %d segments at most", n, max_entities));
    double flags;
    Facing side = up;
    if (const char* no = first_of({r.optional(c_flags, flags, 0), facing(r, side),
                                   read_points(r, c_x, c_y, f.xy, &f.bulge, c_bulge)}))
        return no;
    f.closed = flag_set(flags, closed_flag);
    if (side == down) {
        for (size_t i = 0; i < f.xy.size(); i += 2) f.xy[i] = 0 - f.xy[i];
        for (double& b : f.bulge) b = -b;
    }
    return n < 2 ? too_few_points : nullptr;
}

// The curve of the spline (see spline_points). The tolerances, and the control points or
// else the knots, are echoed in the order the drawing gives them.
const char* read_spline(Reading& r)
{
    Found& f = r.f;
    int controls = r.count(c_x), fits = r.count(c_x2), knots = r.count(c_knot);
    if (controls > max_vertices || fits > max_vertices)
        r.refuse(strf("a SPLINE of %d points: an outline holds %d segments at most", std::max(controls, fits),
                      max_entities));
    if (knots > max_knots) r.refuse(strf("a SPLINE of %d knots: the reader holds %d", knots, max_knots));

    SplineCurve s;
    double flags, degree;
    std::vector<double> start, end;
    if (const char* no = first_of({read_points(r, c_x, c_y, s.controls), read_points(r, c_x2, c_y2, s.fits),
                                   read_points(r, c_start_x, c_start_y, start), read_points(r, c_end_x, c_end_y, end),
                                   r.optional(c_flags, flags, 0), r.optional(c_degree, degree, 3)}))
        return no;
    s.closed = flag_set(flags, closed_flag) || flag_set(flags, periodic_flag);
    s.degree = degree >= 1 && degree <= max_degree && degree == std::trunc(degree) ? static_cast<int>(degree) : 0;
    if ((s.start_tangent = !start.empty())) std::copy(start.begin(), start.begin() + 2, s.start_dir);
    if ((s.end_tangent = !end.empty())) std::copy(end.begin(), end.begin() + 2, s.end_dir);
    for (const DxfGroup& grp : r.e.groups) {
        int c = grp.code;
        bool echoed = c == c_knot_tol || c == c_control_tol || c == c_fit_tol ||
                      (fits > 0 ? c == c_x || c == c_y || c == c_z : c == c_knot);
        if (!echoed && c != c_weight && c != c_knot) continue;
        double v;
        if (!dxf_real(grp.value, v)) return not_a_number;
        if (c == c_weight) s.weights.push_back(v);
        if (c == c_knot) s.knots.push_back(v);
        if (!echoed) continue;
        f.pairs += strf("%d ", c);
        f.pairs += strf("%f\n", v);
    }
    switch (spline_points(s, f.xy, max_vertices)) {
    case SplineFault::none: break;
    case SplineFault::degree: return bad_degree;
    case SplineFault::knots: return bad_knots;
    case SplineFault::weights: return bad_weights;
    case SplineFault::overflow: r.overflow("SPLINE");
    case SplineFault::too_many:
        r.refuse(strf("a SPLINE whose curve takes more than %d points (%g degrees of turn at most from one to the "
                      "next, one at least for each knot span): an outline holds %d segments at most",
                      max_vertices, max_turn, max_entities));
    }
    return f.xy.size() < 4 ? too_few_points : nullptr;
}

const char* read_entity(Kind kind, Reading& r)
{
    r.f.kind = kind;
    switch (kind) {
    case k_lwpolyline: return read_lwpolyline(r);
    case k_spline: return read_spline(r);
    case k_line: return read_line(r);
    case k_arc: return read_arc(r);
    case k_circle: {
        Facing side = up;
        return read_circle(r, side);
    }
    case k_ellipse: return read_ellipse(r);
    case k_point: return read_point(r);
    case kind_count: break;
    }
    return nullptr;
}

// A curve value for out.txt: see max_shift; `size` is how far the curve's points move
// for a unit of the value.
std::string curve_value(double v, double size)
{
    std::string four = strf("%.4f", v);
    if (std::fabs(v - std::strtod(four.c_str(), nullptr)) * size <= max_shift) return four;
    return strf("%.12f", v);
}

// A value to be written lies beyond what the outline can take (see max_size).
struct Overflow {};

void guard(std::initializer_list<double> values)
{
    for (double v : values)
        if (!(std::fabs(v) <= max_size)) throw Overflow{};
}

// Numbers the records, notes where each came from and keeps the console counters.
struct Writer {
    FILE* out;
    FILE* con;
    RecordSource* sources;  // by record number, or none
    RecordSource from{};    // the entity being written
    int n = 0;
    int line_no = 1, arc_no = 1, cir_no = 1, ell_no = 1, poi_no = 1;

    int next()
    {
        ++n;
        if (sources && n < entity_rows) sources[n] = from;
        return n;
    }

    void segment(double x1, double y1, double x2, double y2)
    {
        guard({x1, y1, x2, y2});
        std::fprintf(out, "%d\t1\t%.4f\t%.4f\t%.4f\t%.4f\n", next(), x1, y1, x2, y2);
        std::fprintf(con, "line_no=%d sta_x=%.4f sta_y=%.4f end_x=%.4f end_y=%.4f\n", line_no++, x1, y1, x2, y2);
    }

    void arc(double cx, double cy, double r, double a1, double a2, const std::string& t1, const std::string& t2)
    {
        guard({cx, cy, r});
        std::fprintf(out, "%d\t2\t%.4f\t%.4f\t%.4f\t%s\t%s\n", next(), cx, cy, r, t1.c_str(), t2.c_str());
        std::fprintf(con, "arc_no=%d cen_x=%.4f cen_y=%.4f r=%.4f str_k=%.4f end_k=%.4f\n", arc_no++, cx, cy, r, a1,
                     a2);
    }

    // The arc of bulge b (the tangent of a quarter of its angle, positive counter-clockwise)
    // from (x1, y1) to (x2, y2); the record runs counter-clockwise, so a clockwise arc is
    // written from its far end.
    void bulge_arc(double x1, double y1, double x2, double y2, double b)
    {
        double dx = x2 - x1, dy = y2 - y1;
        // the arc strays from its chord by chord |b| / 2 at its middle: one that keeps within
        // max_shift of it is the chord (writers leave bulges of a rounding's size on straight
        // edges, and the centre of such an arc lies so far off that its angles, rounded,
        // would no longer bring its ends back onto the neighbouring edges)
        double chord = std::sqrt(dx * dx + dy * dy);
        if (b == 0 || chord == 0 || std::fabs(b) * chord / 2 <= max_shift) {
            segment(x1, y1, x2, y2);
            return;
        }
        // the centre lies off the chord's midpoint, along its left normal, by
        // chord (1 - b^2) / (4 b); the radius is chord (1 + b^2) / (4 |b|)
        double k = (1 - b * b) / (4 * b);
        double cx = (x1 + x2) / 2 - dy * k, cy = (y1 + y2) / 2 + dx * k;
        double r = chord * (1 + b * b) / (4 * std::fabs(b));
        auto angle = [&](double x, double y) {
            double a = std::atan2(y - cy, x - cx) * deg_per_rad;
            return a < 0 ? a + 360 : a;
        };
        double a1 = angle(x1, y1), a2 = angle(x2, y2);
        if (b < 0) std::swap(a1, a2);
        double size = r / deg_per_rad;
        arc(cx, cy, r, a1, a2, curve_value(a1, size), curve_value(a2, size));
    }

    // The same arc as two arcs of half its angle, meeting at its middle. A closed polyline of
    // two pieces (a circle of two half circles, a D of a line and an arc) is two elements
    // that share both ends, which the trace cannot close; its second piece in two halves
    // makes a figure that it can.
    void halved_bulge_arc(double x1, double y1, double x2, double y2, double b)
    {
        // the middle of the arc lies off the chord's midpoint by the sagitta, chord |b| / 2,
        // to the right of the chord for a counter-clockwise arc; each half has the bulge
        // tan(theta / 8) of half the angle theta = 4 atan(b)
        double mx = (x1 + x2) / 2 + (y2 - y1) * b / 2, my = (y1 + y2) / 2 - (x2 - x1) * b / 2;
        double h = std::tan(std::atan(b) / 2);
        bulge_arc(x1, y1, mx, my, h);
        bulge_arc(mx, my, x2, y2, h);
    }

    void put_bulge(double x1, double y1, double x2, double y2, double b, bool halve)
    {
        if (halve)
            halved_bulge_arc(x1, y1, x2, y2, b);
        else
            bulge_arc(x1, y1, x2, y2, b);
    }

    void put(const Found& f)
    {
        const double* v = f.v;
        const std::vector<double>& p = f.xy;
        size_t np = p.size() / 2;
        switch (f.kind) {
        case k_lwpolyline: {
            // a closed polyline joins its last vertex to its first, unless they already coincide
            bool back_at_start = np >= 2 && p[2 * np - 2] == p[0] && p[2 * np - 1] == p[1];
            bool joins = f.closed && np >= 2 && !back_at_start;
            // two pieces that go out and come back share both ends: the second is halved
            size_t halved = (joins && np == 2) || (back_at_start && np == 3) ? 2 : 0;
            for (size_t i = 1; i < np; ++i)
                put_bulge(p[2 * i - 2], p[2 * i - 1], p[2 * i], p[2 * i + 1], f.bulge[i - 1], i == halved);
            if (joins) put_bulge(p[2 * np - 2], p[2 * np - 1], p[0], p[1], f.bulge[np - 1], np == halved);
            break;
        }
        case k_spline:
            for (double c : p) guard({c});
            std::fputs(f.pairs.c_str(), con);
            std::fprintf(out, "%d\t6\t%d\t%.4f\t%.4f", next(), static_cast<int>(np), p[0], p[1]);
            for (size_t i = 1; i < np; ++i) std::fprintf(out, "\t%.4f\t%.4f", p[2 * i], p[2 * i + 1]);
            std::fprintf(out, "\n");
            ++line_no;
            break;
        case k_line:
            segment(v[0], v[1], v[2], v[3]);
            break;
        case k_arc:
            arc(v[0], v[1], v[2], v[3], v[4], strf("%.4f", v[3]), strf("%.4f", v[4]));
            break;
        case k_circle:
            guard({v[0], v[1], v[2]});
            std::fprintf(out, "%d\t3\t%.4f\t%.4f\t%.4f\n", next(), v[0], v[1], v[2]);
            std::fprintf(con, "cir_no=%d cen_x=%.4f cen_y=%.4f r=%.4f\n", cir_no++, v[0], v[1], v[2]);
            break;
        case k_ellipse: {
            // the ratio moves the minor axis by its change times the semi-major axis, and so
            // does a parameter its point
            double a = std::sqrt(v[2] * v[2] + v[3] * v[3]);
            guard({v[0], v[1], v[2], v[3], a, v[4] * a});
            std::fprintf(out, "%d\t4\t%.4f\t%.4f\t%.4f\t%.4f\t%s\t%s\t%s\n", next(), v[0], v[1], v[2], v[3],
                         curve_value(v[4], a).c_str(), curve_value(v[5], a).c_str(), curve_value(v[6], a).c_str());
            std::fprintf(con,
                         "ell_no=%d cen_x=%.4f cen_y=%.4f lon_x=%.4f lon_y=%.4f sho_r=%.4f str_k=%.4f end_k=%.4f\n",
                         ell_no++, v[0], v[1], v[2], v[3], v[4], v[5], v[6]);
            break;
        }
        case k_point:
            std::fprintf(out, "%d\tP\t%.4f\t%.4f\n", next(), v[0], v[1]);
            std::fprintf(con, "poi_no=%d cen_x=%.4f cen_y=%.4f\n", poi_no++, v[0], v[1]);
            break;
        case kind_count:
            break;
        }
    }
};

// The entities left out, counted by kind and reason in the order they first occur.
class LeftOut {
public:
    void add(std::string_view kind, const char* reason, long line)
    {
        // a name is shown to its first 40 characters, and counted by what is shown
        kind = kind.substr(0, 40);
        for (Tally& t : tallies_)
            if (t.kind == kind && t.reason == reason) {
                ++t.count;
                return;
            }
        tallies_.push_back({std::string(kind), reason, 1, line});
    }

    // One warning line per kind and reason, after the echo.
    void report(FILE* con, FILE* err) const
    {
        for (const Tally& t : tallies_)
            warn(con, err, strf("%d %s left out: %s (%sline %ld)", t.count, t.kind.c_str(), t.reason.c_str(),
                                t.count == 1 ? "" : "the first at ", t.line));
    }

private:
    struct Tally {
        std::string kind, reason;
        int count;
        long line;
    };
    std::vector<Tally> tallies_;
};

bool in_paper_space(const Entity& e)
{
    int space = 0;
    for (const DxfGroup& grp : e.groups)
        if (grp.code == c_space) return dxf_integer(grp.value, space) && space != 0;
    return false;
}

void take(const DxfGroups& g, const Entity& e, Writer& w, LeftOut& left)
{
    // the vertices and attributes of an entity go with it
    for (const NotRead& n : not_read)
        if (e.type == n.name && !n.reason) return;
    if (in_paper_space(e)) {
        left.add(e.type, on_paper, e.line);
        return;
    }
    for (int kind = 0; kind < kind_count; ++kind) {
        if (e.type != kind_names[kind]) continue;
        Found f;
        Reading r{g, e, f, ""};
        if (const char* no = read_entity(static_cast<Kind>(kind), r)) {
            left.add(e.type, no, e.line);
            return;
        }
        w.from = {kind_names[kind], e.line};
        try {
            w.put(f);
        } catch (const Overflow&) {
            r.overflow(e.type);
        }
        return;
    }
    for (const NotRead& n : not_read)
        if (e.type == n.name) {
            left.add(e.type, n.reason, e.line);
            return;
        }
    left.add(e.type, other_kind, e.line);
}

}  // namespace

int zahyo_yomi(const char* text, size_t size, FILE* out, FILE* con, FILE* err, const std::string& file,
               RecordSource* sources)
{
    DxfGroups g(text, size, file);
    Writer w{out, con, sources};
    LeftOut left;
    bool entities = false;  // within the ENTITIES section: blocks and objects are not the drawing's
    DxfGroup grp;
    while (g.next(grp)) {
        if (grp.code != c_type) continue;
        if (grp.value == "EOF") break;
        if (grp.value == "SECTION") {
            DxfGroup name;
            entities = false;
            if (!g.next(name)) break;
            if (name.code == 2)
                entities = name.value == "ENTITIES";
            else
                g.put_back(name);
            continue;
        }
        if (grp.value == "ENDSEC") {
            entities = false;
            continue;
        }
        if (entities) take(g, collect(g, grp), w, left);
    }
    left.report(con, err);
    return w.n;
}

void zahyo_yomi(const Scanner& drawing, FILE* out, FILE* facter, FILE* con, FILE* err, RecordSource* sources)
{
    const std::string& text = drawing.text();
    int n = zahyo_yomi(text.data(), text.size(), out, con, err, drawing.file(), sources);
    std::fprintf(facter, "%d", n);
}

}  // namespace outline
