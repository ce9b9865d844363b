// nalvik.txt: header, nodes, materials, elements, boundary and load records.
#include "solvers/subinput.h"

#include "kit/model_reader.h"

namespace solvers {
using namespace kit;

namespace {

// nalvik_tri echoes each record once it has it, the node records not at all
static constexpr EchoForms tri_echo = {
    {}, {}, {}, nullptr, nullptr, nullptr, {}, {},
    "%d  %d  %d  %d  %d\n",     // header
    "%d     %f %f %f\n",        // material
    "%d     %d %d %d    %d\n",  // element
    "%d    %d %d    %f %f\n",   // boundary
    "%d    %f %f\n",            // load
    true, 0,
};

// nalvik_quad echoes each value as soon as it has it
static constexpr EchoForms quad_echo = {
    {"%d\t", "%d\t", "%d\t", "%d\t", "%d\n"},
    {"%d\t", "%f\t", "%f\n"},
    {"%d\t", "%e\t", "%f\t", "%f\n"},
    "%d\t", "%d\t", "%d\n",
    {"%d\t", "%d\t", "%d\t", "%f\t", "%f\n"},
    {"%d\t", "%f\t", "%f\n"},
    nullptr, nullptr, nullptr, nullptr, nullptr,
    true, 0,
};

}  // namespace

void clear_conditions(Structure& s)
{
    for (int i = 0; i < max_nodes; ++i) {
        s.ix[i] = s.iy[i] = 0;
        s.u[i] = s.v[i] = 0.0;
    }
    for (int i = 0; i < max_equations; ++i) s.tf[i] = 0.0;
}

void read_structure(Scanner& sc, Structure& s, int k, FILE* echo)
{
    clear_conditions(s);
    s.k = k;
    subinput(sc, s, echo);
    for (int i = 0; i < s.dimk; ++i) s.solve[i] = 0.0;
}

void subinput(Scanner& sc, Structure& s, FILE* echo)
{
    const ModelRules rules = {s.k, {max_nodes, max_materials, max_elements, 0, 0}, true, true, false,
                              nullptr, nullptr, nullptr};
    const ModelRecords r = read_model_records(sc, model_names, s.k == 4 ? quad_echo : tri_echo, rules, echo);

    s.np = r.counts[count_np];
    s.nm = r.counts[count_nm];
    s.ne = r.counts[count_ne];
    s.nb = r.counts[count_nb];
    s.nf = r.counts[count_nf];
    for (int i = 0; i < s.np; ++i) {
        s.xx[i] = r.nodes[i].x;
        s.yy[i] = r.nodes[i].y;
    }
    s.dimk = 2 * s.np;
    for (int i = 0; i < s.nm; ++i) {
        s.ee[i] = r.materials[i].values[0];
        s.pp[i] = r.materials[i].values[1];
        s.hh[i] = r.materials[i].values[2];
    }
    for (int i = 0; i < s.ne; ++i) {
        for (int a = 0; a < s.k; ++a) s.ndn[i][a] = r.elements[i].nodes[a];
        s.im[i] = r.elements[i].material;
    }
    // a later record for the same node replaces the earlier one
    for (const ModelRecords::Boundary& b : r.bounds) {
        s.ix[b.node - 1] = b.flag_x;
        s.iy[b.node - 1] = b.flag_y;
        s.u[b.node - 1] = b.value_x;
        s.v[b.node - 1] = b.value_y;
    }
    for (const ModelRecords::Load& l : r.loads) {
        s.tf[2 * l.node - 2] = l.values[0];
        s.tf[2 * l.node - 1] = l.values[1];
    }
}

}  // namespace solvers
