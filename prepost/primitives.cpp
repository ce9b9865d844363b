// Drawing primitives of the panel and the model square.
#include "prepost/primitives.h"

#include <string>

#include "prepost/number_format.h"
#include "prepost/texts.h"

namespace prepost {
using namespace kit;

namespace {

// Text and numbers sit in front of the shapes at z = 0, inside the view volume.
constexpr float text_z = -0.2f;

}  // namespace

void fill_rect(Canvas& c, float x, float y, float z, float w, float h)
{
    // Corners go counterclockwise from the lower left.
    c.begin(Shape::polygon);
    c.vertex(x, y, z);
    c.vertex(x + w, y, z);
    c.vertex(x + w, y + h, z);
    c.vertex(x, y + h, z);
    c.end();
}

void fill_octagon(Canvas& c, float x, float y, float z, float w, float h)
{
    // Worked case: a 10 by 10 cell gives dx = dy = 1, so the straight sides lie 1 in and each
    // corner is cut from 1 to 1.5 along both edges, giving (1.5, 1), (8.5, 1), (9, 1.5) and so on.
    const float dx = 0.1f * w, dy = 0.1f * h;
    c.begin(Shape::polygon);
    c.vertex(x + 1.5f * dx, y + dy, z);
    c.vertex(x + w - 1.5f * dx, y + dy, z);
    c.vertex(x + w - dx, y + 1.5f * dy, z);
    c.vertex(x + w - dx, y + h - 1.5f * dy, z);
    c.vertex(x + w - 1.5f * dx, y + h - dy, z);
    c.vertex(x + 1.5f * dx, y + h - dy, z);
    c.vertex(x + dx, y + h - 1.5f * dy, z);
    c.vertex(x + dx, y + 1.5f * dy, z);
    c.end();
}

void draw_text(Canvas& c, float x, float y, const char* text, int length, int font)
{
    c.raster_pos(x, y, text_z);
    const Font f = font == 9 ? Font::f9x15 : Font::f8x13;
    // Output stops at length characters or at the first NUL, whichever comes first; any font
    // number other than 9 draws in 8 by 13.
    for (int i = 0; i < length && text[i]; ++i) c.character(text[i], f);
}

void draw_number(Canvas& c, float value, float x, float y)
{
    // Unlike draw_text this sets its own colour and leaves label_colour current for whatever is
    // drawn next.
    set_colour(c, label_colour);
    c.raster_pos(x, y, text_z);
    for (char ch : number_text(value)) c.character(ch, Font::f8x13);
}

void draw_axes(Canvas& c, double length)
{
    const float l = static_cast<float>(length);
    const float tip[3][3] = {{l, 0, 0}, {0, l, 0}, {0, 0, l}};
    c.begin(Shape::lines);
    for (int a = 0; a < 3; ++a) {
        // The colour changes inside begin and end, before each line's first vertex, so each line
        // takes its own axis colour.
        set_colour(c, axis_colour[a]);
        c.vertex(0, 0, 0);
        c.vertex(tip[a][0], tip[a][1], tip[a][2]);
    }
    c.end();
}

}  // namespace prepost
