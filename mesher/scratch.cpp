// The scratch rows, appended one call at a time.
#include "mesher/scratch.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cassert>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "kit/failure.h"
#include "kit/outfile.h"
#include "mesher/texts.h"

namespace mesher {
using namespace kit;

namespace {

// The position of each name here is the index used for disk_ and memory_; which() maps a name back
// to that index.
constexpr const char* scratch_files[] = {files::node, files::element, files::bound, files::force, files::init};
static_assert(sizeof scratch_files / sizeof scratch_files[0] == ScratchFiles::count);

// A linear search by name with strcmp; a name not in the list fails the assert, and with
// assertions off it yields index 0.
int which(const char* file)
{
    for (int i = 0; i < ScratchFiles::count; ++i)
        if (std::strcmp(scratch_files[i], file) == 0) return i;
    assert(!"a scratch file of the mesher");
    return 0;
}

}  // namespace

// A scratch file's rows of this run, open for one call. On disk, through a
// descriptor of its own on the run's temporary file, and closing checks that
// every byte got out; in memory, the file's one stream, checked alike.
class ScratchRows {
public:
    // "w" starts the file again, "a" appends to it
    ScratchRows(ScratchFiles& scratch, const char* file, const char* mode) : file_(file)
    {
        // Exactly one of memory_[i] or disk_[i] is set for every index, so whether memory_[i] is
        // present decides the path.
        const int i = which(file);
        const bool again = mode[0] == 'w';
        if (scratch.memory_[i]) {
            held_ = &*scratch.memory_[i];
            // The held stream is shared by every call, so "w" restarts it, and the destructor
            // never closes it.
            if (again) held_->restart();
            fp_ = held_->fp();
            return;
        }
        const int fd = scratch.disk_[i]->fd();
        struct stat st;
        // A file is truncated only when it already has bytes; it is then positioned at its start
        // or end. Any failure here is reported as a write failure, with errno.
        if (::fstat(fd, &st) != 0 || (again && st.st_size > 0 && ::ftruncate(fd, 0) != 0) ||
            ::lseek(fd, 0, again ? SEEK_SET : SEEK_END) < 0)
            cannot_write(file_, errno);
        // The stream gets a duplicate descriptor, so fclose closes only the copy. The TempFile's
        // own descriptor stays open for later calls and for read_back.
        const int own = ::dup(fd);
        if (own >= 0) fp_ = ::fdopen(own, "w");
        if (!fp_) {
            // errno is saved before close, which could change it.
            const int err = errno;
            if (own >= 0) ::close(own);
            cannot_write(file_, err);
        }
    }
    ~ScratchRows()
    {
        // This only runs when close() was not reached, for example when a write threw. Errors are
        // not checked on this path.
        if (fp_ && !held_) std::fclose(fp_);
    }
    ScratchRows(const ScratchRows&) = delete;
    ScratchRows& operator=(const ScratchRows&) = delete;

    FILE* fp() { return fp_; }

    void close()
    {
        if (held_) {
            // fp_ is cleared before checking or reporting, so the destructor never closes the
            // stream a second time.
            fp_ = nullptr;
            held_->check();
            return;
        }
        int err = close_checked(fp_);
        fp_ = nullptr;
        if (err) cannot_write(file_, err);
    }

private:
    const char* file_;
    FILE* fp_ = nullptr;
    HeldText* held_ = nullptr;
};

ScratchFiles::ScratchFiles(Outputs outputs)
{
    for (int i = 0; i < count; ++i) {
        if (outputs == Outputs::written)
            disk_[i].emplace(scratch_files[i]);
        else
            memory_[i].emplace(scratch_files[i]);
    }
}

ScratchFiles::~ScratchFiles() = default;

Scanner ScratchFiles::read_back(const char* file)
{
    const int i = which(file);
    // The in-memory copy is used when present; otherwise the rows come from the temporary file.
    return memory_[i] ? memory_[i]->read_back() : disk_[i]->read_back();
}

void ScratchFiles::commit()
{
    // Only on-disk files move; a run held in memory has nothing to place.
    for (std::optional<TempFile>& f : disk_)
        if (f) f->move_into_place();
}

void nwrite(ScratchFiles& scratch, const char* file)
{
    // Opening with "w" truncates or restarts the file, so closing at once leaves this run's rows
    // empty.
    ScratchRows f(scratch, file, "w");
    f.close();
}

void write_init(ScratchFiles& scratch, const char* file, int nodes, int materials, int elements, int bc_rows, int force_rows)
{
    ScratchRows f(scratch, file, "w");
    std::fprintf(f.fp(), rows::init, nodes, materials, elements, bc_rows, force_rows);
    f.close();
}

void write_materials(ScratchFiles& scratch, const char* file, int count, const double* ee, const double* pp, const double* hh)
{
    ScratchRows f(scratch, file, "w");
    for (int i = 0; i < count; ++i) std::fprintf(f.fp(), rows::material, i + 1, ee[i], pp[i], hh[i]);
    f.close();
}

// Values are row-major, rows times cols. For example, nrows 1, cols 4 and {a, b, c, m} write "1 a
// b c m".
void append_element(ScratchFiles& scratch, const char* file, const int* values, int nrows, int cols)
{
    ScratchRows f(scratch, file, "a");
    for (int r = 0; r < nrows; ++r) {
        std::fprintf(f.fp(), rows::element_value, r + 1);
        for (int c = 0; c < cols; ++c) std::fprintf(f.fp(), rows::element_value, values[r * cols + c]);
        std::fprintf(f.fp(), "\n");
    }
    f.close();
}

void append_node(ScratchFiles& scratch, int number, const char* file, const double* values, int nrows, int cols)
{
    ScratchRows f(scratch, file, "a");
    // Unlike append_element, every row is led by the same number rather than a row count.
    for (int r = 0; r < nrows; ++r) {
        std::fprintf(f.fp(), rows::node_number, number);
        for (int c = 0; c < cols; ++c) std::fprintf(f.fp(), rows::node_value, values[r * cols + c]);
        std::fprintf(f.fp(), "\n");
    }
    f.close();
}

void append_bound(ScratchFiles& scratch, int node, const char* file, int ix, int iy, double u, double v)
{
    ScratchRows f(scratch, file, "a");
    std::fprintf(f.fp(), rows::bound, node, ix, iy, u, v);
    f.close();
}

void append_force(ScratchFiles& scratch, int node, const char* file, double fx, double fy)
{
    ScratchRows f(scratch, file, "a");
    std::fprintf(f.fp(), rows::force, node, fx, fy);
    f.close();
}

}  // namespace mesher
