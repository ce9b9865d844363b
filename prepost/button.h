// A button of the panel by its code: row times ten plus column, the number a click prints.
#pragma once

namespace prepost {

// Rows run 1 to 12 and columns 1 to 3, so row 3, column 2 is 32 and row 12,
// column 3 is 123; 0 is no button (a tab, or a gap between buttons).
constexpr int button_code(int row, int column) { return 10 * row + column; }
constexpr int button_row(int code) { return code / 10; }
constexpr int button_column(int code) { return code % 10; }

}  // namespace prepost
