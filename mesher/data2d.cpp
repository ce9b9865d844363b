// data2d.txt: header, model points, materials, areas, boundary and load records.
#include "mesher/data2d.h"

#include "kit/model_reader.h"
#include "mesher/texts.h"

namespace mesher {
using namespace kit;

namespace {

// The block model names its nodes model points and its elements areas of eight
// points each.
constexpr ModelNames block_names()
{
    ModelNames n = model_names;
    n.counts[count_np] = "the model point count";
    n.counts[count_ne] = "the area count";
    n.count_words[count_np] = "model point count";
    n.count_words[count_ne] = "area count";
    n.node_record = "model point record";
    n.node_number = "the model point number";
    n.element_record = "area record";
    n.element_number = "the area number";
    const char* const points[8] = {"point 1", "point 2", "point 3", "point 4",
                                   "point 5", "point 6", "point 7", "point 8"};
    for (int k = 0; k < 8; ++k) n.corners[k] = points[k];
    n.point = "the model point";
    n.load_values[0] = "the x load";
    n.load_values[1] = "the y load";
    n.point_word = "model point";
    return n;
}
static constexpr ModelNames data2d_names = block_names();

}  // namespace

void read_data2d(Scanner& sc, BlockModel& m, const MeshConfig& cfg, FILE* echo)
{
    // the elements carry the area's material, and the solvers rely on it
    // naming a material record; a single material set makes it moot
    const ModelRules rules = {
        8, {max_model_points, max_block_materials, max_areas, max_bc_records, max_force_records},
        EmptyModel::taken,  // a model without points is not refused here
        cfg.single_material ? ElementMaterials::unchecked : ElementMaterials::checked,
        NumberChecks::after_echo,
    };
    const ModelRecords r = read_model_records(sc, data2d_names, texts::data2d_echo, rules, echo);

    m.np = r.counts[count_np];
    m.nm = r.counts[count_nm];
    m.ne = r.counts[count_ne];
    m.nb = r.counts[count_nb];
    m.nf = r.counts[count_nf];
    for (int i = 0; i < m.np; ++i) {
        m.point_x[i] = r.nodes[i].x;
        m.point_y[i] = r.nodes[i].y;
    }
    for (int i = 0; i < m.nm; ++i) {
        // with a single material every record overwrites the one set
        int k = cfg.single_material ? 0 : i;
        m.ee[k] = r.materials[i].values[0];
        m.pp[k] = r.materials[i].values[1];
        m.hh[k] = r.materials[i].values[2];
    }
    for (int i = 0; i < m.ne; ++i) {
        for (int k = 0; k < 8; ++k) m.area_point[i][k] = r.elements[i].nodes[k] - 1;
        if (!cfg.single_material) m.area_mat[i] = r.elements[i].material;
    }
    for (int i = 0; i < m.nb; ++i) {
        const ModelRecords::Boundary& b = r.bounds[i];
        int p = b.node - 1;
        m.bc_point[i] = p;
        m.ix[p] = b.flag_x;
        m.iy[p] = b.flag_y;
        m.u[p] = b.value_x;
        m.v[p] = b.value_y;
        m.bc_carries[i] = m.ix[p] != 0 || m.iy[p] != 0 || m.u[p] != 0 || m.v[p] != 0;
    }
    for (int i = 0; i < m.nf; ++i) {
        const ModelRecords::Load& l = r.loads[i];
        int p = l.node - 1;
        m.force_point[i] = p;
        m.fx[p] = l.values[0];
        m.fy[p] = l.values[1];
        m.force_carries[i] = m.fx[p] != 0 || m.fy[p] != 0;
    }
}

}  // namespace mesher
