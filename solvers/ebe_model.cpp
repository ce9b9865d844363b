// brundel.txt and tombrel's nalvik.txt: header, nodes, the material set, triangles, boundary and load records.
#include "solvers/ebe_model.h"

#include <vector>

#include "kit/model_checks.h"
#include "kit/model_reader.h"
#include "solvers/tri_element.h"

namespace solvers {
using namespace kit;

namespace {

// The iterating solvers echo the header, the materials, the boundary records
// with the node number less one and the load records, each once it is read
static constexpr EchoForms heat_echo = {
    {}, {}, {}, nullptr, nullptr, nullptr, {}, {},
    "%d  %d  %d  %d  %d\n",    // header
    "%d     %f %f %f\n",       // material
    nullptr,                   // element
    "%d    %d %d    %f %f\n",  // boundary
    "%d    %f\n",              // load: the node and q
    false, -1,
};
static constexpr EchoForms force_echo = {
    {}, {}, {}, nullptr, nullptr, nullptr, {}, {},
    "%d  %d  %d  %d  %d\n",    // header
    "%d     %f %f %f\n",       // material
    nullptr,                   // element
    "%d    %d %d    %f %f\n",  // boundary
    "%d    %f %f\n",           // load: the node, fx and fy
    false, -1,
};

// brundel.txt names its values as heat conduction has them
constexpr ModelNames heat_names()
{
    ModelNames n = model_names;
    n.material_values[0] = "the conductivity";
    n.material_values[1] = "the second value";
    n.material_values[2] = "the third value";
    n.load_values[0] = "the heat input";
    n.load_values[1] = "the second value";
    return n;
}
static constexpr ModelNames heat_names_table = heat_names();

void needs_material(Scanner& sc, const ModelRecords& r)
{
    // without a material record the conductivity or the modulus would be 0
    if (r.counts[count_nm] == 0) sc.refuse("the model has no material record");
}

}  // namespace

void subinput(Scanner& sc, EbeModel& m, LoadKind loads, FILE* echo)
{
    const bool heat = loads == LoadKind::heat;
    const ModelRules rules = {3, {ebe_max_nodes, 0, ebe_max_elements, 0, 0}, true, false, false,
                              nullptr, needs_material, nullptr};
    const ModelRecords r = read_model_records(sc, heat ? heat_names_table : model_names,
                                              heat ? heat_echo : force_echo, rules, echo);

    m.np = r.counts[count_np];
    m.nm = r.counts[count_nm];
    m.ne = r.counts[count_ne];
    m.nb = r.counts[count_nb];
    m.nf = r.counts[count_nf];
    for (int i = 0; i < m.np; ++i) {
        m.xx[i] = r.nodes[i].x;
        m.yy[i] = r.nodes[i].y;
    }
    // one material set: the last record wins
    for (const ModelRecords::Material& mat : r.materials) {
        m.ee = mat.values[0];
        m.pp = mat.values[1];
        m.hh = mat.values[2];
    }
    for (int i = 0; i < m.ne; ++i) {
        for (int a = 0; a < 3; ++a) m.ndn[i][a] = r.elements[i].nodes[a];
        m.ndn[i][3] = 0;
    }
    // a later record for the same node replaces the earlier one
    for (const ModelRecords::Boundary& b : r.bounds) {
        m.ix[b.node - 1] = b.flag_x;
        m.iy[b.node - 1] = b.flag_y;
        m.u[b.node - 1] = b.value_x;
        m.v[b.node - 1] = b.value_y;
    }
    for (const ModelRecords::Load& l : r.loads) {
        if (heat) {
            m.tf[l.node - 1] = l.values[0];
        } else {
            m.tf[2 * l.node - 2] = l.values[0];
            m.tf[2 * l.node - 1] = l.values[1];
        }
    }
}

void check_unused_nodes(const EbeModel& m, const unsigned char* held, int dofs, const char* file)
{
    std::vector<unsigned char> used(m.np, 0);
    for (int e = 0; e < m.ne; ++e)
        for (int a = 0; a < 3; ++a) used[m.ndn[e][a] - 1] = 1;
    for (int i = 0; i < m.np; ++i) {
        if (used[i]) continue;
        if (dofs == 1 && !held[i])
            fail(Status::model, file, strf("node %d is in no element and its temperature is not fixed", i + 1));
        if (dofs == 2 && !(held[2 * i] && held[2 * i + 1]))
            fail(Status::model, file,
                 strf("node %d is in no element and is not held in %s", i + 1,
                      held[2 * i] ? "y" : held[2 * i + 1] ? "x" : "x and y"));
    }
}

double element_area(const EbeModel& m, int e, const char* file)
{
    double area = culcsfunc1(m.xx, m.yy, m.ndn, e);
    check_element_det(area, e, m.ndn[e], file);
    return area;
}

}  // namespace solvers
