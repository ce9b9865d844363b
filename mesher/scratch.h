// Row writers of the mesher's scratch files (node.txt, element.txt, bound.txt,
// force.txt, init.txt). Each call opens its file, writes and closes it again;
// a file that cannot be written is an output Failure. The rows of a run go to
// a temporary file of its own beside each scratch file (kit's TempFile), and
// the files take their places only when the run has made its solver input; a
// run whose outputs are left out holds them in memory instead.
#pragma once
#include <cstddef>
#include <cstdio>
#include <optional>

#include "kit/outfile.h"
#include "kit/run.h"
#include "kit/scan.h"

namespace mesher {

// The five scratch files of one run. Written, a run that fails or is stopped
// leaves the earlier ones as they were, as it leaves the earlier solver input;
// left out, they are held in memory and none is ever written. The row writers
// below write to the files of the run they are given.
class ScratchFiles {
public:
    // Written: creates the five temporary files, refusing a directory in the way of a scratch file.
    explicit ScratchFiles(kit::Outputs outputs);
    ~ScratchFiles();  // removes the rows of a run that did not commit
    ScratchFiles(const ScratchFiles&) = delete;
    ScratchFiles& operator=(const ScratchFiles&) = delete;

    // This run's rows of a scratch file, as written so far.
    kit::Scanner read_back(const char* file);
    void commit();  // written, moves every file into place; held in memory, they stay there

    static constexpr int count = 5;  // node.txt, element.txt, bound.txt, force.txt, init.txt

private:
    friend class ScratchRows;
    std::optional<kit::TempFile> disk_[count];
    std::optional<kit::HeldText> memory_[count];
};

// Creates the scratch file (its rows of this run) empty.
void nwrite(ScratchFiles& scratch, const char* file);

// One line "nodes materials elements boundary-rows force-rows" (file truncated first).
void write_init(ScratchFiles& scratch, const char* file, int nodes, int materials, int elements, int bc_rows, int force_rows);

// The material lines numbered 1..count (file truncated first).
void write_materials(ScratchFiles& scratch, const char* file, int count, const double* ee, const double* pp, const double* hh);

// rows of cols values, row r led by r + 1: one element row is led by 1.
void append_element(ScratchFiles& scratch, const char* file, const int* values, int rows, int cols);

// rows of cols coordinates, each led by the node number.
void append_node(ScratchFiles& scratch, int number, const char* file, const double* values, int rows, int cols);

void append_bound(ScratchFiles& scratch, int node, const char* file, int ix, int iy, double u, double v);
void append_force(ScratchFiles& scratch, int node, const char* file, double fx, double fy);

}  // namespace mesher
