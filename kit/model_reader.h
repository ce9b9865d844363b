// The one reader of the model-file layout: five counts, then node, material, element, boundary, load records.
#pragma once
#include <cstdio>
#include <vector>

#include "kit/scan.h"

namespace kit {

// The header counts in file order: nodes, materials, elements, boundary
// records, load records.
enum ModelCount { count_np, count_nm, count_ne, count_nb, count_nf, model_counts };

// How a program names the records and fields of its model file, as its
// refusals quote them.
struct ModelNames {
    const char* counts[model_counts];       // header fields: "the node count", ...
    const char* count_words[model_counts];  // the same in limit messages: "node count", ...
    const char* node_record;                // "node record"
    const char* node_number;                // "the node number"
    const char* material_values[3];         // "Young's modulus", "Poisson's ratio", "the thickness"
    const char* element_record;             // "element"
    const char* element_number;             // "the element number"
    const char* corners[8];                 // "node 1", ...
    const char* point;                      // the node of a boundary or load record: "the node"
    const char* boundary_values[4];         // "the x flag", "the y flag", "the x value", "the y value"
    const char* load_values[2];             // "fx", "fy"
    const char* point_word;                 // in "node 7 is not in 1..5"
};

// The names of the plane-stress model file, which most programs keep.
static constexpr ModelNames model_names = {
    {"the node count", "the material count", "the element count", "the boundary record count",
     "the load record count"},
    {"node count", "material count", "element count", "boundary record count", "load record count"},
    "node record",
    "the node number",
    {"Young's modulus", "Poisson's ratio", "the thickness"},
    "element",
    "the element number",
    {"node 1", "node 2", "node 3", "node 4", "node 5", "node 6", "node 7", "node 8"},
    "the node",
    {"the x flag", "the y flag", "the x value", "the y value"},
    {"fx", "fy"},
    "node",
};

// A program's console echo of its model file, as printf forms; nullptr where
// nothing is echoed. Value forms print one value right after it is read, so
// that the console shows how far a broken file was read; row forms print a
// record once it is read whole, with its values in file order.
struct EchoForms {
    const char* header[model_counts];
    const char* node[3];      // number, x, y
    const char* material[4];  // number and three values
    const char* element_number;
    const char* corner;       // every node of an element
    const char* element_material;
    const char* boundary[5];  // node, x flag, y flag, x value, y value
    const char* load[3];      // node, two values

    const char* header_row;    // the five counts
    const char* material_row;  // number, three values
    const char* element_row;   // number, the nodes, material
    const char* boundary_row;  // node, two flags, two values
    const char* load_row;      // node, two values

    bool element_position;   // the element's position in the file is echoed in place of its number
    int boundary_row_shift;  // added to the node number of a boundary row
};

// The echo of the programs that show how far a broken file was read: each
// value right after it is read, tab-separated, the last of a record ending
// its line, the element's position in place of its number.
static constexpr EchoForms tabbed_echo = {
    {"%d\t", "%d\t", "%d\t", "%d\t", "%d\n"},
    {"%d\t", "%f\t", "%f\n"},
    {"%d\t", "%e\t", "%f\t", "%f\n"},
    "%d\t", "%d\t", "%d\n",
    {"%d\t", "%d\t", "%d\t", "%f\t", "%f\n"},
    {"%d\t", "%f\t", "%f\n"},
    nullptr, nullptr, nullptr, nullptr, nullptr,
    true, 0,
};

// The records of one model file as read, in file order; node numbers 1-based
// as in the file. Where two records name one node, each program decides which
// one it keeps. The leading numbers nno, mno and eno are kept only for the
// echo: a record's position in the file is what numbers it.
struct ModelRecords {
    struct Node { int nno; double x, y; };
    struct Material { int mno; double values[3]; };
    struct Element { int eno; int nodes[8]; int material; };
    struct Boundary { int node; int flag_x, flag_y; double value_x, value_y; };
    struct Load { int node; double values[2]; };

    int counts[model_counts] = {};
    std::vector<Node> nodes;
    std::vector<Material> materials;
    std::vector<Element> elements;
    std::vector<Boundary> bounds;
    std::vector<Load> loads;
};

// The switches of a reader, by name, so that rules given in the wrong order do
// not compile: whether a model without nodes is refused; whether an element's
// material number must lie in 1..nm; whether a node or material number out of
// range is refused before its value is echoed or after it.
enum class EmptyModel { refused, taken };
enum class ElementMaterials { checked, unchecked };
enum class NumberChecks { before_echo, after_echo };

// A program's own ways into the reading; each left empty, the reader has none.
// RealReader reads a real in place of the scanner: a program that holds single
// precision refuses there what its tables cannot hold. AfterHeader and
// AfterMaterials are the program's refusals once the header is checked and
// once the materials are read; they refuse at the scanner's record.
struct RealReader {
    double (*read)(Scanner& sc, const char* field) = nullptr;
};
struct AfterHeader {
    void (*check)(Scanner& sc, const ModelRecords& r) = nullptr;
};
struct AfterMaterials {
    void (*check)(Scanner& sc, const ModelRecords& r) = nullptr;
};

// What a reader of one program refuses, and how it reads.
struct ModelRules {
    int nodes_per_element;     // 3, 4 or 8
    int limits[model_counts];  // the table sizes of the program; 0 where a count has none
    EmptyModel empty_model;
    ElementMaterials element_materials;
    NumberChecks number_checks;
    RealReader real{};
    AfterHeader after_header{};
    AfterMaterials after_materials{};
};

// Reads one model file, echoing to `echo` as `forms` say. Refuses, naming
// the record and field, a count that is negative or over its limit, a node
// number outside 1..np, what the rules add, and any token that does not
// convert; the echo so far stays.
ModelRecords read_model_records(Scanner& sc, const ModelNames& names, const EchoForms& forms,
                                const ModelRules& rules, FILE* echo);

}  // namespace kit
