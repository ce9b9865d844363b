// Readers of init_heat.txt and result_brundel.txt for tombrel.
// Their echo ("Initial Heat", "Heat Ratio" for alpha, "Result Node Temp.") is the system's own, byte for byte.
#include "solvers/thermal_input.h"

namespace solvers {
using namespace kit;

// Reads the three values in file order. Each echo comes right after its value, so a failed read
// leaves only the echo of what was read before it.
void read_init_heat(Scanner& sc, InitHeat& h, FILE* echo)
{
    h.t0 = sc.real("the reference temperature");
    std::fprintf(echo, "Initial Heat = %e\n", h.t0);
    // The integer only moves the scanner on to alpha; its value is not kept.
    sc.integer("the integer after the reference temperature");
    h.alpha = sc.real("the expansion coefficient");
    std::fprintf(echo, "Heat Ratio = %e\n", h.alpha);
}

void read_node_temp(Scanner& sc, double* t, int np, const char* mesh_file, FILE* echo)
{
    std::fprintf(echo, "Result Node Temp. = \n");
    for (int i = 0; i < np; ++i) {
        // Testing for more input before each row lets a short file be refused with the rows it
        // holds. For example, 7 rows for 10 nodes fail at i = 7 with "has 7 rows for the 10
        // nodes".
        if (!sc.more())
            fail(Status::input, sc.file(),
                 strf("has %d rows for the %d nodes of %s: it belongs to another mesh", i, np, mesh_file));
        sc.at("row", i + 1);
        int no = sc.integer("the node number");
        // A gap or a change of order in the numbering is refused at the first row that breaks
        // 1..np.
        if (no != i + 1) sc.refuse(strf("is numbered %d: the file belongs to another mesh than %s", no, mesh_file));
        t[i] = sc.real("the temperature");
        sc.real("the second value");
        std::fprintf(echo, "%d : %3.2f,\t", i + 1, t[i]);
        // A line end follows nodes 4, 8 and so on. With np = 6 the echo is nodes 1 to 4, a line
        // end, then nodes 5 and 6.
        if ((i + 1) % 4 == 0) std::fprintf(echo, "\n");
    }
    // This closes a part line. When np is a multiple of 4 it adds an empty line instead.
    std::fprintf(echo, "\n");
    // Rows left after np nodes are refused, so a file for a finer mesh is not quietly cut short.
    if (sc.more())
        fail(Status::input, sc.file(),
             strf("has more rows than the %d nodes of %s: it belongs to another mesh", np, mesh_file));
}

}  // namespace solvers
