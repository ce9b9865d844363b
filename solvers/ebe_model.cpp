// brundel.txt and tombrel's nalvik.txt: header, nodes, the material set, triangles, boundary and load records.
#include "solvers/ebe_model.h"

#include <vector>

#include "kit/model_checks.h"
#include "solvers/model_echo.h"
#include "solvers/model_tables.h"
#include "solvers/tri_element.h"

namespace solvers {
using namespace kit;

namespace {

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

// The last record is the one material set that every element uses; the ones
// before it are read and dropped.
void conductivity_can_exist(Scanner& sc, const ModelRecords& r) { check_conductivity(sc, r, r.counts[count_nm] - 1); }

void material_can_exist(Scanner& sc, const ModelRecords& r)
{
    check_structural_material(sc, r, r.counts[count_nm] - 1);
}

}  // namespace

void subinput(Scanner& sc, EbeModel& m, LoadKind loads, FILE* echo)
{
    const bool heat = loads == LoadKind::heat;
    const ModelRules rules = {
        3, {ebe_max_nodes, 0, ebe_max_elements, 0, 0},
        EmptyModel::refused,
        ElementMaterials::unchecked,  // read and ignored
        NumberChecks::before_echo,
        RealReader{}, AfterHeader{needs_material},
        AfterMaterials{heat ? conductivity_can_exist : material_can_exist},
    };
    const ModelRecords r = read_model_records(sc, heat ? heat_names_table : model_names,
                                              heat ? model_echo::heat : model_echo::force, rules, echo);

    take_nodes_and_bounds(r, m);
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
