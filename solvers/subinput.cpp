// nalvik.txt: header, nodes, materials, elements, boundary and load records.
#include "solvers/subinput.h"

#include "kit/model_checks.h"
#include "solvers/model_echo.h"
#include "solvers/model_tables.h"

namespace solvers {
using namespace kit;

namespace {

// every node free with prescribed values 0, no load
void clear_conditions(Structure& s)
{
    for (int i = 0; i < max_nodes; ++i) {
        s.ix[i] = s.iy[i] = 0;
        s.u[i] = s.v[i] = 0.0;
    }
    for (int i = 0; i < max_equations; ++i) s.tf[i] = 0.0;
}

// absent boundary and load records leave the zeros that s holds on entry
void subinput(Scanner& sc, Structure& s, FILE* echo)
{
    const ModelRules rules = {
        s.k, {max_nodes, max_materials, max_elements, 0, 0},
        EmptyModel::refused, ElementMaterials::checked, NumberChecks::before_echo,
        RealReader{}, AfterHeader{}, AfterMaterials{refuse_impossible_materials},
    };
    const EchoForms& forms = s.k == 4 ? model_echo::quad : model_echo::tri;
    const ModelRecords r = read_model_records(sc, model_names, forms, rules, echo);

    take_nodes_and_bounds(r, s);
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
    for (const ModelRecords::Load& l : r.loads) {
        s.tf[2 * l.node - 2] = l.values[0];
        s.tf[2 * l.node - 1] = l.values[1];
    }
}

}  // namespace

void read_structure(Scanner& sc, Structure& s, int k, FILE* echo)
{
    clear_conditions(s);
    s.k = k;
    subinput(sc, s, echo);
    for (int i = 0; i < s.dimk; ++i) s.solve[i] = 0.0;
}

}  // namespace solvers
