// korvanta in memory: a fresh state with its start values, and its picture
// composed on a surface that draws nothing.
#pragma once
#include "fuzz_input.h"
#include "kit/run.h"
#include "prepost/canvas.h"
#include "prepost/model_file.h"
#include "prepost/picture.h"
#include "prepost/state.h"

namespace fuzz {

class NoCanvas : public prepost::Canvas {
public:
    void clear() override {}
    void projection(const prepost::Box&) override {}
    void viewport(int, int, int, int) override {}
    void colour(float, float, float) override {}
    void line_width(float) override {}
    void begin(prepost::Shape) override {}
    void vertex(float, float, float) override {}
    void end() override {}
    void raster_pos(float, float, float) override {}
    void bitmap(const prepost::Label&) override {}
    void character(char, prepost::Font) override {}
    void flush() override {}
};

inline prepost::State& fresh_korvanta()
{
    static prepost::State& k = table<prepost::State>();
    fresh(k);
    prepost::init_state(k);
    k.window_width = 675;
    k.window_height = 500;
    return k;
}

// The element mode of a model file: 3, 4 or 8 by the byte.
inline int element_mode(uint8_t b) { return b % 3 == 0 ? 3 : b % 3 == 1 ? 4 : 8; }

// The picture of the model with every marker, arrow and number shown.
inline void draw_everything(prepost::State& k)
{
    NoCanvas c;
    k.show_bc = k.show_loads = k.show_numbers = true;
    prepost::draw_model(k, c, true);
}

// korvanta's files of one run held in memory, its echo and refusals sent nowhere.
inline kit::Run korvanta_run(const kit::OpenInput& files)
{
    return kit::Run{files, console(), console(), kit::Outputs::left_out};
}

}  // namespace fuzz
