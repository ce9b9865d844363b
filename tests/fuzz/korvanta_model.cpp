// Fuzz target: korvanta's model reader (the first byte picks nalvik.txt of
// triangles or quadrilaterals, or data2d.txt), its view fit and the picture of
// the model with its markers, arrows and node numbers.
#include "korvanta_picture.h"

using namespace kit;
using namespace prepost;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0) return 0;
    State& k = fuzz::fresh_korvanta();
    k.element_mode = fuzz::element_mode(data[0]);
    const Run run = fuzz::korvanta_run(fuzz::held_files(data + 1, size - 1, {model_file_name(k.element_mode)}));
    // tab 4's READ: a refused file is reported and leaves the start picture
    if (read_and_show_model(k, run)) fuzz::draw_everything(k);
    return 0;
}
