// Reading the model file into the model in memory.
#include <cassert>

#include "kit/model_reader.h"
#include "prepost/model_file.h"
#include "prepost/single_real.h"
#include "prepost/texts.h"
#include "prepost/view_fit.h"

namespace prepost {
using namespace kit;

namespace {

// The tables a file is read into before the model in memory takes them:
// fixed for the whole run, like the state's own.
Model& staging()
{
    static Model m;
    return m;
}

// Reals are held in single precision.
double single_real(Scanner& sc, const char* field) { return single(sc, field); }

void loads_fit(Scanner& sc, const ModelRecords& r)
{
    const int nf = r.counts[count_nf];
    if (nf > max_force_pairs)
        sc.refuse(strf("the load record count %d is over the limit of %d", nf, max_force_pairs));
}

}  // namespace

const char* model_file_name(int element_mode) { return element_mode == 8 ? data2d_file : nalvik_file; }

bool read_model(State& k, const Run& run, int nodes_per_element)
{
    const char* file = model_file_name(nodes_per_element);
    std::fprintf(run.console, "%s", nodes_per_element == 8 ? text::input_data2d : text::input_nalvik);
    try {
        Scanner sc = run.open(file);
        read_model_text(k, sc, nodes_per_element, run.console);
    } catch (const Failure& f) {
        report_failure(text::program, f, run.warnings);
        k.refused_read_mode = nodes_per_element;
        return false;
    }
    k.refused_read_mode = 0;
    return true;
}

bool read_and_show_model(State& k, const Run& run)
{
    // a refused file keeps the model, the view and what is drawn
    if (!read_model(k, run, k.element_mode)) return false;
    fit_view(k, run.console);
    k.model_loaded = true;
    return true;
}

void read_model_text(Model& m, Scanner& sc, int nodes_per_element, FILE* echo)
{
    const int k = nodes_per_element;
    assert(k == 8 || k == 3 || k == 4);
    const ModelRules rules = {
        k, {max_nodes, max_materials, max_element_entries / k, 0, 0},
        EmptyModel::refused,
        ElementMaterials::unchecked,  // kept as read
        NumberChecks::before_echo,
        RealReader{single_real}, AfterHeader{loads_fit},
    };
    const ModelRecords r = read_model_records(sc, model_names, text::model_echo, rules, echo);

    Model& s = staging();
    s.node_count = r.counts[count_np];
    s.material_count = r.counts[count_nm];
    s.element_count = r.counts[count_ne];
    s.bound_count = r.counts[count_nb];
    s.load_count = r.counts[count_nf];
    for (int i = 0; i < s.node_count; ++i) {
        s.node_x[i] = r.nodes[i].x;
        s.node_y[i] = r.nodes[i].y;
        // no z is read, and a node without boundary or load record is free and unloaded
        s.node_z[i] = 0;
        s.fix_x[i] = s.fix_y[i] = s.fix_z[i] = 0;
        s.fix_value_x[i] = s.fix_value_y[i] = s.fix_value_z[i] = 0;
        s.node_force[2 * i] = s.node_force[2 * i + 1] = 0;
    }
    for (int i = 0; i < s.material_count; ++i) {
        s.material_young[i] = r.materials[i].values[0];
        s.material_poisson[i] = r.materials[i].values[1];
        s.material_thickness[i] = r.materials[i].values[2];
        // the pick force takes the last set
        s.young = s.material_young[i];
        s.poisson = s.material_poisson[i];
        s.thickness = s.material_thickness[i];
    }
    for (int i = 0; i < s.element_count; ++i) {
        for (int a = 0; a < k; ++a) s.element_nodes[k * i + a] = r.elements[i].nodes[a];
        // kept as read: korvanta only writes it back
        s.element_material[i] = r.elements[i].material;
    }
    // a later record for the same node replaces the earlier one
    for (const ModelRecords::Boundary& b : r.bounds) {
        s.fix_x[b.node - 1] = b.flag_x;
        s.fix_y[b.node - 1] = b.flag_y;
        s.fix_z[b.node - 1] = 0;
        s.fix_value_x[b.node - 1] = b.value_x;
        s.fix_value_y[b.node - 1] = b.value_y;
        s.fix_value_z[b.node - 1] = 0;
    }
    for (const ModelRecords::Load& l : r.loads) {
        s.node_force[2 * l.node - 2] = l.values[0];
        s.node_force[2 * l.node - 1] = l.values[1];
    }

    // the whole file is good: the model in memory takes it
    s.read_element_mode = k;
    m = s;
}

}  // namespace prepost
