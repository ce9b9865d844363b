// gresolt.txt: header, nodes, the material set, triangles, prescribed velocities and fixed pressures, echoed value by value.
#include "solvers/flow_model.h"

#include <vector>

#include "solvers/model_echo.h"
#include "solvers/model_tables.h"

namespace solvers {
using namespace kit;

namespace {

constexpr ModelNames flow_names()
{
    ModelNames n = model_names;
    n.material_values[0] = "the first value";
    n.material_values[1] = "the second value";
    n.material_values[2] = "the Reynolds number";
    n.boundary_values[0] = "the u flag";
    n.boundary_values[1] = "the v flag";
    n.boundary_values[2] = "u";
    n.boundary_values[3] = "v";
    n.load_values[0] = "the pressure";
    n.load_values[1] = "the second value";
    return n;
}
static constexpr ModelNames flow_names_table = flow_names();

void needs_reynolds_and_pressure(Scanner& sc, const ModelRecords& r)
{
    if (r.counts[count_nm] == 0) sc.refuse("the model has no material record, so no Reynolds number");
    // a pressure equation with no fixed value has no unique solution
    if (r.counts[count_nf] == 0) sc.refuse("the model has no load record, so no pressure is fixed", Status::model);
}

void reynolds_above_zero(Scanner& sc, const ModelRecords& r)
{
    // one material set: the last record wins, and the viscous terms divide by it
    const double re = r.materials.back().values[2];
    if (!(re > 0.0)) sc.refuse(strf("the Reynolds number must be above zero, found %g", re));
}

}  // namespace

void flow_read(Scanner& sc, FlowModel& m, FILE* echo)
{
    const ModelRules rules = {
        3, {flow_max_nodes, 0, flow_max_elements, 0, 0},
        EmptyModel::refused,
        ElementMaterials::unchecked,  // read and ignored
        NumberChecks::after_echo,
        RealReader{}, AfterHeader{needs_reynolds_and_pressure}, AfterMaterials{reynolds_above_zero},
    };
    const ModelRecords r = read_model_records(sc, flow_names_table, model_echo::flow, rules, echo);

    take_nodes_and_bounds(r, m);
    const ModelRecords::Material& last = r.materials.back();
    m.ee = last.values[0];
    m.pp = last.values[1];
    m.hh = last.values[2];
    for (int i = 0; i < m.ne; ++i)
        for (int a = 0; a < 3; ++a) m.ndn[i][a] = r.elements[i].nodes[a];
    for (const ModelRecords::Load& l : r.loads) {
        m.pflag[l.node - 1] = 1;
        m.pfix[l.node - 1] = l.values[0];
    }
}

void check_pressure_held(const FlowModel& m, const char* file)
{
    // parts of the mesh by union-find over the nodes, each part led by its lowest node
    std::vector<int> lead(m.np);
    for (int i = 0; i < m.np; ++i) lead[i] = i;
    auto find = [&](int i) {
        while (lead[i] != i) i = lead[i] = lead[lead[i]];
        return i;
    };
    for (int e = 0; e < m.ne; ++e)
        for (int k = 1; k < 3; ++k) {
            int a = find(m.ndn[e][0] - 1), b = find(m.ndn[e][k] - 1);
            if (a < b) lead[b] = a;
            else lead[a] = b;
        }
    std::vector<unsigned char> held(m.np, 0);
    for (int i = 0; i < m.np; ++i)
        if (m.pflag[i]) held[find(i)] = 1;
    for (int i = 0; i < m.np; ++i)
        if (find(i) == i && !held[i])
            fail(Status::model, file,
                 strf("no pressure is fixed in the part of the mesh that holds node %d: its pressure equation "
                      "has no solution",
                      i + 1));
}

}  // namespace solvers
