// Reads the entities of the drawing's ENTITIES section group by group, each into the values its
// records are written from; tells what is left out.
#include "outline/dxf_reader.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <initializer_list>
#include <string_view>
#include <vector>

#include "kit/failure.h"
#include "kit/scan.h"
#include "outline/dxf_groups.h"
#include "outline/record_writer.h"
#include "outline/spline.h"
#include "outline/warnings.h"

namespace outline {
using namespace kit;

namespace {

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

constexpr double two_pi = 6.283185307179586;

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
    FoundEntity& f;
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
    FoundEntity& f = r.f;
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
    FoundEntity& f = r.f;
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

const char* read_entity(EntityKind kind, Reading& r)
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
    void report(const Run& run) const
    {
        for (const Tally& t : tallies_)
            warn(run, strf("%d %s left out: %s (%sline %ld)", t.count, t.kind.c_str(), t.reason.c_str(),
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

void take(const DxfGroups& g, const Entity& e, RecordWriter& w, LeftOut& left)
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
        FoundEntity f;
        Reading r{g, e, f, ""};
        if (const char* no = read_entity(static_cast<EntityKind>(kind), r)) {
            left.add(e.type, no, e.line);
            return;
        }
        w.from = {kind_names[kind], e.line};
        try {
            w.put(f);
        } catch (const RecordOverflow&) {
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

int zahyo_yomi(const char* text, size_t size, FILE* out, const Run& run, const std::string& file,
               RecordSource* sources)
{
    DxfGroups g(text, size, file);
    RecordWriter w{out, run.console, sources};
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
    left.report(run);
    return w.n;
}

void zahyo_yomi(const Scanner& drawing, FILE* out, FILE* facter, const Run& run, RecordSource* sources)
{
    const std::string& text = drawing.text();
    int n = zahyo_yomi(text.data(), text.size(), out, run, drawing.file(), sources);
    std::fprintf(facter, "%d", n);
}

}  // namespace outline
