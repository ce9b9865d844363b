// Reading the scratch files back and writing the solver input.
#include "mesher/assemble.h"

#include "kit/outfile.h"
#include "mesher/scratch.h"
#include "mesher/texts.h"

namespace mesher {
using namespace kit;

namespace {

// A field of a scratch row: its name in refusals, its kind, and its form in
// the solver input (a row's last field ends the line).
struct Field {
    // The name goes into refusals, real picks Scanner::real or Scanner::integer, and form is the
    // printf format for that one value.
    const char* name;
    bool real;
    const char* form;
};

using namespace solver_input;
// Each table's order is the column order of both the scratch file and the solver input. Only the
// last field takes a _last form.
static constexpr Field node_row[] = {{"the node number", false, count}, {"x", true, exp}, {"y", true, exp_last}};
static constexpr Field material_row[] = {{"the material number", false, count},
                                         {"Young's modulus", true, exp},
                                         {"Poisson's ratio", true, fixed},
                                         {"the thickness", true, fixed_last}};
static constexpr Field triangle_row[] = {{"the element number", false, count}, {"node 1", false, count},
                                         {"node 2", false, count},             {"node 3", false, count},
                                         {"the material", false, count_last}};
static constexpr Field quad_row[] = {{"the element number", false, count}, {"node 1", false, count},
                                     {"node 2", false, count},             {"node 3", false, count},
                                     {"node 4", false, count},             {"the material", false, count_last}};
static constexpr Field bound_row[] = {{"the node", false, count},     {"the x flag", false, count},
                                      {"the y flag", false, count},   {"the x value", true, fixed},
                                      {"the y value", true, fixed_last}};
static constexpr Field force_row[] = {{"the node", false, count}, {"the x load", true, fixed},
                                      {"the y load", true, fixed_last}};

// A table and its length, so that read_rows and write_rows serve every row layout.
struct RowKind {
    const Field* fields;
    int n;
};
template <size_t N>
constexpr RowKind kind(const Field (&f)[N])
{
    // N comes from the array type: kind(node_row) gives n = 3.
    return {f, static_cast<int>(N)};
}

void read_rows(Scanner& sc, const char* record, int rows, RowKind k, std::vector<ScratchValue>& to)
{
    for (int r = 0; r < rows; ++r) {
        // Rows are numbered from 1 in refusals, for example "node row 3: expected a real for y".
        sc.at(record, r + 1);
        for (int j = 0; j < k.n; ++j) {
            const Field& f = k.fields[j];
            // The Field decides the call, and its flag is stored beside the value, so write_rows
            // prints each value with the type it was read as.
            if (f.real)
                to.push_back({true, 0, sc.real(f.name)});
            else
                to.push_back({false, sc.integer(f.name), 0.0});
        }
    }
}

// Writes the values in rows of the kind's fields; returns the values used.
size_t write_rows(FILE* fp, int rows, RowKind k, const std::vector<ScratchValue>& from, size_t at = 0)
{
    for (int r = 0; r < rows; ++r)
        for (int j = 0; j < k.n; ++j, ++at) {
            // This expects from to hold rows * k.n values from at onward. read_rows fills exactly
            // that when it is given the same rows and kind.
            if (from[at].real)
                std::fprintf(fp, k.fields[j].form, from[at].r);
            else
                std::fprintf(fp, k.fields[j].form, from[at].i);
        }
    // Every caller here starts at 0 with its own vector, so the return value goes unused.
    return at;
}

int read_count(Scanner& sc, const char* what)
{
    int n = sc.integer(what);
    // A count of 0 is accepted and gives no rows; only a negative count is refused.
    if (n < 0) sc.refuse(strf("%s is negative (%d)", what, n));
    return n;
}

// Any mesh_type other than 0 selects quadrilaterals; read_arguments lets only 0 and 1 through.
RowKind element_kind(int mesh_type) { return mesh_type == 0 ? kind(triangle_row) : kind(quad_row); }

}  // namespace

void read_init(Scanner& sc, ScratchMesh& s)
{
    // The record has no number, so refusals read "counts: ...".
    sc.at("counts");
    s.np = read_count(sc, "the node count");
    s.nm = read_count(sc, "the material count");
    s.ne = read_count(sc, "the element count");
    s.nb = read_count(sc, "the boundary row count");
    s.nf = read_count(sc, "the force row count");
}

void read_nodes(Scanner& sc, ScratchMesh& s) { read_rows(sc, "node row", s.np, kind(node_row), s.nodes); }

void read_elements(Scanner& sc, int mesh_type, ScratchMesh& s)
{
    // The file holds all material lines first, then the element rows. Both counts come from
    // init.txt, which must already have been read.
    read_rows(sc, "material line", s.nm, kind(material_row), s.materials);
    read_rows(sc, "element row", s.ne, element_kind(mesh_type), s.elements);
}

// Boundary and force rows are both named "row" in refusals, for example "row 4".
void read_bounds(Scanner& sc, ScratchMesh& s) { read_rows(sc, "row", s.nb, kind(bound_row), s.bounds); }

void read_forces(Scanner& sc, ScratchMesh& s) { read_rows(sc, "row", s.nf, kind(force_row), s.forces); }

void write_solver_input(FILE* fp, int mesh_type, const ScratchMesh& s)
{
    std::fprintf(fp, count, s.np);
    std::fprintf(fp, count, s.nm);
    std::fprintf(fp, count, s.ne);
    std::fprintf(fp, count, s.nb);
    // The fifth count takes the _last form, which ends the count line before the node rows.
    std::fprintf(fp, count_last, s.nf);
    write_rows(fp, s.np, kind(node_row), s.nodes);
    write_rows(fp, s.nm, kind(material_row), s.materials);
    write_rows(fp, s.ne, element_kind(mesh_type), s.elements);
    write_rows(fp, s.nb, kind(bound_row), s.bounds);
    write_rows(fp, s.nf, kind(force_row), s.forces);
}

void assemble_solver_input(const MeshConfig& cfg, int mesh_type, const OpenInput& open, FILE* out, Outputs outputs)
{
    ScratchMesh s;
    // Each reader gets mesh_type so that read_elements fits as it is. The lambdas capture nothing,
    // so they convert to this function pointer.
    struct Step { const char* file; void (*read)(Scanner&, int, ScratchMesh&); };
    static constexpr Step steps[] = {
        {files::init, [](Scanner& sc, int, ScratchMesh& m) { read_init(sc, m); }},
        {files::node, [](Scanner& sc, int, ScratchMesh& m) { read_nodes(sc, m); }},
        {files::element, read_elements},
        {files::bound, [](Scanner& sc, int, ScratchMesh& m) { read_bounds(sc, m); }},
        {files::force, [](Scanner& sc, int, ScratchMesh& m) { read_forces(sc, m); }},
    };
    // The order matters: init sets np, nm, ne, nb and nf, which every later reader loops over.
    for (const Step& st : steps) {
        // A refused scratch file stops the run here, before anything is written to the output.
        Scanner sc = open(st.file);
        st.read(sc, mesh_type, s);
        std::fprintf(out, texts::end_file, st.file);
    }
    if (outputs == Outputs::left_out) {
        // The same text is formatted through HeldText as it would be written, then dropped.
        HeldText held(cfg.output_file);
        write_solver_input(held.fp(), mesh_type, s);
        held.check();
        return;
    }
    OutFile f(cfg.output_file);
    write_solver_input(f.fp(), mesh_type, s);
    f.commit();
}

}  // namespace mesher
