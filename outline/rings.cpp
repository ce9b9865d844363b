// Checks the rings of boundary points before they go to the mesher. lindrove_tri02
// meshes the region inside the outer ring and outside the others; a ring that crosses
// itself or another has no such region, a figure beside the outer one is a second part
// and a figure inside a hole an island, neither of which it can mesh with the outer one.
#include "outline/rings.h"

#include <cstdlib>
#include <vector>

#include "kit/failure.h"
#include "kit/files.h"
#include "outline/crossing.h"

namespace outline {
using namespace kit;

namespace {

struct Ring {
    int f;                // figure number
    std::vector<Pt> pts;  // its boundary points, as written
};

// A coordinate as INPUT01.TXT holds it, so the check sees the chords lindrove_tri02 meshes.
double as_written(double v)
{
    char buf[400];
    std::snprintf(buf, sizeof buf, "%f", v);
    return std::strtod(buf, nullptr);
}

[[noreturn]] void refuse(const std::string& what) { fail(Status::model, drawing_file, what); }

void check_itself(const Ring& r)
{
    const int n = static_cast<int>(r.pts.size());
    const Pt* p = r.pts.data();
    for (int i = 0; i < n; ++i) {
        Pt a = p[i], b = p[(i + 1) % n];
        // the next segment shares b and can meet this one only by running back over it
        if (folds_back(a, b, p[(i + 2) % n]))
            refuse(strf("the outline of figure %d crosses itself near (%f, %f)", r.f, b.x, b.y));
        for (int j = i + 2; j < n; ++j) {
            if (i == 0 && j == n - 1) continue;  // the last segment shares the first point
            Pt at;
            if (segments_meet(a, b, p[j], p[(j + 1) % n], at))
                refuse(strf("the outline of figure %d crosses itself near (%f, %f)", r.f, at.x, at.y));
        }
    }
}

void check_apart(const Ring& r, const Ring& s)
{
    const int n = static_cast<int>(r.pts.size()), m = static_cast<int>(s.pts.size());
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < m; ++j) {
            Pt at;
            if (segments_meet(r.pts[i], r.pts[(i + 1) % n], s.pts[j], s.pts[(j + 1) % m], at))
                refuse(strf("the outlines of figures %d and %d cross near (%f, %f)", r.f, s.f, at.x, at.y));
        }
}

// Rings that meet nowhere lie each wholly inside or wholly outside the other, so one
// point of r tells.
bool inside(const Ring& r, const Ring& s)
{
    return winding(s.pts.data(), static_cast<int>(s.pts.size()), r.pts[0]) != 0;
}

}  // namespace

void check_rings(const Drawing& d)
{
    std::vector<Ring> rings;
    const Ring* outer = nullptr;
    for (int f = 1; f <= d.f_non; ++f) {
        if (!d.f_kept[f]) continue;
        Ring r{f, {}};
        for (int k = 1; k < d.f_k[f]; ++k) r.pts.push_back({as_written(d.f_out_x[f][k]), as_written(d.f_out_y[f][k])});
        rings.push_back(r);
    }
    for (const Ring& r : rings)
        if (r.f == d.f_ranmax_non) outer = &r;

    for (const Ring& r : rings) check_itself(r);
    for (size_t i = 0; i < rings.size(); ++i)
        for (size_t j = i + 1; j < rings.size(); ++j) check_apart(rings[i], rings[j]);
    for (const Ring& h : rings)
        if (&h != outer && !inside(h, *outer))
            refuse(strf("figure %d lies outside the outer figure %d: separate parts cannot be meshed together", h.f,
                        outer->f));
    for (const Ring& h : rings)
        for (const Ring& g : rings)
            if (&h != outer && &g != outer && &h != &g && inside(h, g))
                refuse(strf("figure %d lies inside figure %d, a hole: a part inside a hole cannot be meshed", h.f,
                            g.f));
}

}  // namespace outline
