// Drives the stages from the entity records to the boundary description.
// Its echo is the system's to the byte, okkkkk and the count that runs into the next line included.
#include "outline/zukei.h"


#include "kit/failure.h"
#include "kit/files.h"
#include "kit/outfile.h"
#include "kit/scan.h"
#include "outline/leftover.h"
#include "outline/newline.h"
#include "outline/outputs.h"
#include "outline/points.h"
#include "outline/records.h"
#include "outline/rings.h"
#include "outline/segments.h"
#include "outline/trace.h"
#include "outline/warnings.h"

namespace outline {
using namespace kit;

namespace {

bool entity_left(const Drawing& d)
{
    for (int i = 1; i < d.fac; ++i)
        if (takeable(d, i) && d.fig_s[i] == 0) return true;
    return false;
}

}  // namespace

void trace_figures(Drawing& d, const Run& run)
{
    // entities touched by a trace but not taken do not start a pass of their own
    while (entity_left(d)) {
        new_figure(d);
        zukei_min_max(d, run);
        zukei_outline(d, run);
        zukei_max(d, run);
        zukei_newline(d, run);
        if (d.m == 1) {
            // the next pass would start at the same end and take nothing again
            warn(run, strf("no entity leaves (%f, %f): the figures end there", d.line_x[d.o][d.p],
                           d.line_y[d.o][d.p]));
            --d.f_non;
            break;
        }
        ++(d.f_closed[d.f_non] ? d.closed_found : d.open_found);
    }
    int found = d.closed_found + d.open_found;
    if (found > max_figures)
        fail(Status::input, drawing_file,
             strf("the drawing has %s and %s: at most one outer figure and %d holes can be meshed",
                  counted(d.closed_found, "closed figure").c_str(), counted(d.open_found, "open figure").c_str(),
                  max_figures - 1));
}

// The names the four files have, in the order of OutlineFiles::Which.
static constexpr const char* outline_file_names[] = {records_file, facter_file, fig_non_file, outline_file};
static_assert(sizeof outline_file_names / sizeof outline_file_names[0] == OutlineFiles::count,
              "a name for every file of a run");

OutlineFiles::OutlineFiles(Outputs outputs)
{
    for (int f = 0; f < count; ++f) {
        if (outputs == Outputs::written)
            disk_[f].emplace(outline_file_names[f]);
        else
            memory_[f].emplace(outline_file_names[f]);
    }
}

FILE* OutlineFiles::fp(Which file) { return disk_[file] ? disk_[file]->fp() : memory_[file]->fp(); }

Scanner OutlineFiles::read_back(Which file)
{
    if (disk_[file]) {
        disk_[file]->finish();
        return disk_[file]->read_back();
    }
    return memory_[file]->read_back();
}

void OutlineFiles::commit()
{
    if (disk_[out]) commit_together({&*disk_[out], &*disk_[facter], &*disk_[figures], &*disk_[input]});
}

void zukei(Drawing& d, const Run& run, OutlineFiles& files)
{
    // 1. the entity records; circles and full ellipses are figures at once
    Scanner facter = files.read_back(OutlineFiles::facter);
    int count = read_record_count(facter);
    std::fprintf(run.console, "okkkkk %d", count + 1);
    Scanner out = files.read_back(OutlineFiles::out);
    read_records(d, run, out, count);

    // 2. the traced figures, and their list; what no figure takes is told
    try {
        leave_out_idle_segments(d, run);
        close_two_piece_figures(d);
        trace_figures(d, run);
        report_left_over(d, run);
        write_fig_non(d, files.fp(OutlineFiles::figures));

        // 3. the outer figure and the boundary points of every figure
        zukei_range(d, run);
        inzukei_outpoint(d, run);
        std::fprintf(run.console, "\n");

        // 4. the rings for the mesher, outer one first
        choose_rings(d, run);
        list_points(d, run);
        check_departures(d, run);
        check_rings(d);
    } catch (const Failure& f) {
        // the figures of a drawing small for the end tolerance are not those it draws
        std::string note = f.file() == drawing_file ? tolerance_note(d) : "";
        if (note.empty()) throw;
        throw Failure(f.status(), f.file(), std::string(f.what()) + " (" + note + ")");
    }
    if (d.lost) {
        std::string note = tolerance_note(d);
        if (!note.empty()) warn(run, "what is left out may be due to the drawing's size: " + note);
    }
    write_input01(d, files.fp(OutlineFiles::input));
}

}  // namespace outline
