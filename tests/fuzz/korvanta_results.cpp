// Fuzz target: korvanta's result reader. The first byte picks the element
// mode, the second the result file and the quantity, the deformed shape and the
// shrunk elements; then comes the model file and, after a NUL byte, the result
// file. The levels are worked out and the bands drawn over the model.
#include "korvanta_picture.h"
#include "prepost/result_file.h"
#include "prepost/texts.h"

using namespace kit;
using namespace prepost;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2) return 0;
    State& k = fuzz::fresh_korvanta();
    const int mode = fuzz::element_mode(data[0]) == 4 ? 4 : 3;
    const int choice = data[1] % (result_type_count * result_kind_count);
    int type = choice / result_kind_count, kind = choice % result_kind_count;
    if (type == 0 && kind == 3) kind = 0;  // a displacement row holds two values
    k.element_mode = mode;
    const Run run =
        fuzz::korvanta_run(fuzz::held_files(data + 2, size - 2, {model_file_name(mode), result_file[type].file}));
    // tab 4's READ, then a result button of tab 6; each reports a refused file
    if (!read_and_show_model(k, run)) return 0;
    if (!show_result(k, run, type, kind)) return 0;
    k.deform_on = data[1] / 12 % 2 != 0;
    k.shrink_on = data[1] / 24 % 2 != 0;
    fuzz::draw_everything(k);
    return 0;
}
