// A model file record by record, each value echoed and checked in the rhythm of the program reading it.
#include "kit/model_reader.h"

namespace kit {

namespace {

// One reading: the scanner, the program's forms and rules, and the echo.
struct Reading {
    // Reading holds only references, so it lives for one call of read_model_records and must not
    // outlive the scanner, names, forms and rules it was built from.
    Scanner& sc;
    const ModelNames& names;
    const EchoForms& forms;
    const ModelRules& rules;
    FILE* echo;

    // A null form prints nothing, so a program echoes only the fields it gives forms for; the int
    // and double overloads hand printf the argument type its %d or %f/%e expects.
    void show(const char* form, int v) const
    {
        if (form) std::fprintf(echo, form, v);
    }
    void show(const char* form, double v) const
    {
        if (form) std::fprintf(echo, form, v);
    }

    int integer(const char* field, const char* form) const
    {
        int v = sc.integer(field);
        show(form, v);
        return v;
    }
    double real(const char* field, const char* form) const
    {
        // When a program sets rules.real.read, it replaces the scanner's conversion for every real
        // field; integer fields have no such hook.
        double v = rules.real.read ? rules.real.read(sc, field) : sc.real(field);
        show(form, v);
        return v;
    }

    // A number that must lie in 1..n, refused as "<word> 7 is not in 1..5"
    // before or after its echo as the program has it.
    int numbered(const char* field, const char* form, const char* word, int n) const
    {
        int v = sc.integer(field);
        // With after_echo the bad number reaches the console before the refusal, as "7\t" then
        // "node 7 is not in 1..5"; with before_echo the console stops at the previous value.
        const bool after_echo = rules.number_checks == NumberChecks::after_echo;
        if (after_echo) show(form, v);
        if (v < 1 || v > n) sc.refuse(strf("%s %d is not in 1..%d", word, v, n));
        if (!after_echo) show(form, v);
        return v;
    }
    int point(const char* field, const char* form, int np) const
    {
        return numbered(field, form, names.point_word, np);
    }
};

// Every count is checked before any record is read; a limit of 0 means the count has none, so 600
// nodes against a limit of 500 is refused as "the node count 600 is over the limit of 500".
void check_counts(Scanner& sc, const ModelNames& names, const ModelRules& rules, const int* counts)
{
    for (int c = 0; c < model_counts; ++c) {
        const int n = counts[c], limit = rules.limits[c];
        if (n < 0) sc.refuse(strf("the %s is negative (%d)", names.count_words[c], n));
        if (limit > 0 && n > limit)
            sc.refuse(strf("the %s %d is over the limit of %d", names.count_words[c], n, limit));
    }
    // This comes after the loop, so a negative node count is refused as negative, not as an empty
    // model.
    if (rules.empty_model == EmptyModel::refused && counts[count_np] == 0) sc.refuse("the model has no nodes");
}

// Room for the records of the counts that have a limit; the others grow as
// their records come, so that a huge count in a short file costs nothing.
template <class T>
void reserve(std::vector<T>& v, const ModelRules& rules, const int* counts, ModelCount c)
{
    // Only counts with a limit reserve, and check_counts has already refused any count above its
    // limit, so the room reserved is bounded by the program's table sizes.
    if (rules.limits[c] > 0) v.reserve(counts[c]);
}

// k picks how many node arguments printf gets: 3 or 4, and any other k passes all eight for the
// 8-node form.
void element_row(FILE* echo, const char* form, int number, const int* n, int k, int material)
{
    switch (k) {
    case 3: std::fprintf(echo, form, number, n[0], n[1], n[2], material); break;
    case 4: std::fprintf(echo, form, number, n[0], n[1], n[2], n[3], material); break;
    default:
        std::fprintf(echo, form, number, n[0], n[1], n[2], n[3], n[4], n[5], n[6], n[7], material);
        break;
    }
}

}  // namespace

ModelRecords read_model_records(Scanner& sc, const ModelNames& names, const EchoForms& forms,
                                const ModelRules& rules, FILE* echo)
{
    const Reading in{sc, names, forms, rules, echo};
    const int k = rules.nodes_per_element;
    ModelRecords r;
    int* counts = r.counts;

    sc.at("header");
    for (int c = 0; c < model_counts; ++c) counts[c] = in.integer(names.counts[c], forms.header[c]);
    if (forms.header_row)
        std::fprintf(echo, forms.header_row, counts[0], counts[1], counts[2], counts[3], counts[4]);
    check_counts(sc, names, rules, counts);
    // The hook sees counts that are already non-negative and within limits, and no records yet.
    if (rules.after_header.check) rules.after_header.check(sc, r);
    reserve(r.nodes, rules, counts, count_np);
    reserve(r.materials, rules, counts, count_nm);
    reserve(r.elements, rules, counts, count_ne);
    reserve(r.bounds, rules, counts, count_nb);
    reserve(r.loads, rules, counts, count_nf);
    // Later node and material numbers are checked against these header counts.
    const int np = counts[count_np], nm = counts[count_nm];

    for (int i = 0; i < np; ++i) {
        sc.at(names.node_record, i + 1);
        ModelRecords::Node n;
        n.nno = in.integer(names.node_number, forms.node[0]);
        n.x = in.real("x", forms.node[1]);
        n.y = in.real("y", forms.node[2]);
        r.nodes.push_back(n);
    }

    for (int i = 0; i < nm; ++i) {
        sc.at("material record", i + 1);
        ModelRecords::Material m;
        m.mno = in.integer("the material number", forms.material[0]);
        for (int v = 0; v < 3; ++v) m.values[v] = in.real(names.material_values[v], forms.material[v + 1]);
        if (forms.material_row)
            std::fprintf(echo, forms.material_row, m.mno, m.values[0], m.values[1], m.values[2]);
        r.materials.push_back(m);
    }
    // The hook sees all nm materials before any element names one of them.
    if (rules.after_materials.check) rules.after_materials.check(sc, r);

    for (int i = 0; i < counts[count_ne]; ++i) {
        sc.at(names.element_record, i + 1);
        // Zero-filling keeps the node slots an element with fewer than eight corners never reads
        // defined.
        ModelRecords::Element e{};
        e.eno = sc.integer(names.element_number);
        // With element_position the echo shows the record's place: a third element numbered 17 is
        // echoed as 3.
        const int shown = forms.element_position ? i + 1 : e.eno;
        in.show(forms.element_number, shown);
        for (int a = 0; a < k; ++a) e.nodes[a] = in.point(names.corners[a], forms.corner, np);
        // With unchecked materials any integer is kept, 0 and negatives included.
        if (rules.element_materials == ElementMaterials::checked)
            e.material = in.numbered("the material", forms.element_material, "material", nm);
        else
            e.material = in.integer("the material", forms.element_material);
        if (forms.element_row) element_row(echo, forms.element_row, shown, e.nodes, k, e.material);
        r.elements.push_back(e);
    }

    for (int i = 0; i < counts[count_nb]; ++i) {
        sc.at("boundary record", i + 1);
        ModelRecords::Boundary b;
        b.node = in.point(names.point, forms.boundary[0], np);
        b.flag_x = in.integer(names.boundary_values[0], forms.boundary[1]);
        b.flag_y = in.integer(names.boundary_values[1], forms.boundary[2]);
        b.value_x = in.real(names.boundary_values[2], forms.boundary[3]);
        b.value_y = in.real(names.boundary_values[3], forms.boundary[4]);
        if (forms.boundary_row)
            std::fprintf(echo, forms.boundary_row, b.node + forms.boundary_row_shift, b.flag_x, b.flag_y,
                         b.value_x, b.value_y);
        r.bounds.push_back(b);
    }

    for (int i = 0; i < counts[count_nf]; ++i) {
        sc.at("load record", i + 1);
        ModelRecords::Load l;
        l.node = in.point(names.point, forms.load[0], np);
        for (int v = 0; v < 2; ++v) l.values[v] = in.real(names.load_values[v], forms.load[v + 1]);
        if (forms.load_row) std::fprintf(echo, forms.load_row, l.node, l.values[0], l.values[1]);
        r.loads.push_back(l);
    }
    return r;
}

}  // namespace kit
