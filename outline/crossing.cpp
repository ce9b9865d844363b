// Segment contact and winding numbers, on the drawing road's orientation test.
#include "outline/crossing.h"

#include <algorithm>

#include "kit/orient.h"

namespace outline {

namespace {

// Does c lie in the box spanned by a and b (limits included)?
bool in_box(Pt a, Pt b, Pt c)
{
    return std::min(a.x, b.x) <= c.x && c.x <= std::max(a.x, b.x) && std::min(a.y, b.y) <= c.y &&
           c.y <= std::max(a.y, b.y);
}

}  // namespace

int orient(Pt a, Pt b, Pt c) { return kit::orient_sign(a.x, a.y, b.x, b.y, c.x, c.y); }

bool segments_meet(Pt a, Pt b, Pt c, Pt d, Pt& at)
{
    // segments whose boxes are apart cannot meet: this also keeps collinear pieces of
    // one straight edge that follow each other from counting as contact
    if (std::max(a.x, b.x) < std::min(c.x, d.x) || std::max(c.x, d.x) < std::min(a.x, b.x) ||
        std::max(a.y, b.y) < std::min(c.y, d.y) || std::max(c.y, d.y) < std::min(a.y, b.y))
        return false;
    int o1 = orient(a, b, c), o2 = orient(a, b, d);
    int o3 = orient(c, d, a), o4 = orient(c, d, b);
    if (o1 * o2 < 0 && o3 * o4 < 0) {
        // a proper crossing: a and b lie on either side of c-d; the crossing divides
        // a-b in the ratio of their distances from that line
        double da = kit::orient_det(c.x, c.y, d.x, d.y, a.x, a.y);
        double db = kit::orient_det(c.x, c.y, d.x, d.y, b.x, b.y);
        double t = da / (da - db);
        at = {a.x + t * (b.x - a.x), a.y + t * (b.y - a.y)};
        return true;
    }
    // an end on (or as good as on) the other segment
    if (o1 == 0 && in_box(a, b, c)) return at = c, true;
    if (o2 == 0 && in_box(a, b, d)) return at = d, true;
    if (o3 == 0 && in_box(c, d, a)) return at = a, true;
    if (o4 == 0 && in_box(c, d, b)) return at = b, true;
    return false;
}

bool folds_back(Pt p, Pt s, Pt q)
{
    if (orient(p, s, q) != 0) return false;
    // on one line: they overlap when both leave s the same way
    return (p.x - s.x) * (q.x - s.x) + (p.y - s.y) * (q.y - s.y) > 0;
}

int winding(const Pt* r, int n, Pt p)
{
    int w = 0;
    for (int i = 0; i < n; ++i) {
        Pt a = r[i], b = r[(i + 1) % n];
        if (a.y <= p.y) {
            if (b.y > p.y && orient(a, b, p) > 0) ++w;  // an upward edge with p on its left
        } else if (b.y <= p.y && orient(a, b, p) < 0) {
            --w;  // a downward edge with p on its right
        }
    }
    return w;
}

}  // namespace outline
