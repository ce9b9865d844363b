// The records of a model file copied into a solver's tables.
#pragma once

#include "kit/model_reader.h"

namespace solvers {

// The counts, the node coordinates and the boundary records, into tables that
// name them as every solver does: np, nm, ne, nb, nf; xx, yy; ix, iy, u, v of
// each node, 0-based. A later boundary record for a node replaces an earlier one.
template <class Tables>
void take_nodes_and_bounds(const kit::ModelRecords& r, Tables& t)
{
    t.np = r.counts[kit::count_np];
    t.nm = r.counts[kit::count_nm];
    t.ne = r.counts[kit::count_ne];
    t.nb = r.counts[kit::count_nb];
    t.nf = r.counts[kit::count_nf];
    for (int i = 0; i < t.np; ++i) {
        t.xx[i] = r.nodes[i].x;
        t.yy[i] = r.nodes[i].y;
    }
    for (const kit::ModelRecords::Boundary& b : r.bounds) {
        t.ix[b.node - 1] = b.flag_x;
        t.iy[b.node - 1] = b.flag_y;
        t.u[b.node - 1] = b.value_x;
        t.v[b.node - 1] = b.value_y;
    }
}

}  // namespace solvers
