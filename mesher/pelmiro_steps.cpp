// The steps of a block-mesher run, in order.
#include "mesher/steps.h"

#include "mesher/args.h"
#include "mesher/assemble.h"
#include "mesher/conditions.h"
#include "mesher/data2d.h"
#include "mesher/grid.h"
#include "mesher/scratch.h"
#include "mesher/topology.h"

namespace mesher {
using namespace kit;

void pelmiro(PelmiroTables& tables, const Run& run, const MeshConfig& cfg, int argc, const char* const* argv)
{
    BlockModel& m = tables.model;
    Topology& t = tables.topo;
    MeshGrid& g = tables.grid;
    FILE* const console = run.console;

    // 1. partition_number (and mesh_type)
    MeshArgs a = read_arguments(cfg, argc, argv, console);
    g.n = a.n;
    g.mesh_type = a.mesh_type;

    // 2. no conditions, no marks
    clear_marks(m, t);

    // 3. read the block model, work out its keypoints and lines, and place the
    //    points along them; a model that cannot be meshed, or whose mesh would
    //    fold over itself, is refused before any file is touched
    Scanner sc = run.open(data2d_file);
    read_data2d(sc, m, cfg, console);
    build_topology(m, t);
    place_line_points(m, t, g);
    refuse_folded_areas(m, t, g);

    // 4. node.txt starts empty; written, the scratch files take their places with the solver input
    ScratchFiles scratch(run.outputs);
    nwrite(scratch, files::node);

    // 5. keypoints, shared sides and lines
    write_keypoints(m, t, scratch, console);
    print_topology(m, t, console);

    // 6. line nodes
    mesh_lines(t, g, scratch, console);

    // 7. material lines of element.txt
    if (cfg.single_material)
        write_materials(scratch, files::element, 1, m.ee, m.pp, m.hh);
    else
        write_materials(scratch, files::element, m.nm, m.ee, m.pp, m.hh);

    // 8. area nodes, node grids and elements
    mesh_areas(m, t, cfg, g, scratch, console);

    // 9. the mark of every model point
    print_point_marks(m, t, console);

    // 10. boundary conditions and forces
    write_conditions(m, t, g, cfg, tables.counts, scratch, console, run.warnings);

    // 11. the counts
    write_counts(m, t, g, cfg, tables.counts, scratch);

    // 12. the solver input, then the scratch files it was made from
    assemble_solver_input(cfg, g.mesh_type, [&](const char* file) { return scratch.read_back(file); }, console,
                          run.outputs);
    scratch.commit();
}

}  // namespace mesher
