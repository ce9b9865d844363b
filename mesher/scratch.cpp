// The scratch rows, appended one call at a time.
#include "mesher/scratch.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cassert>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "kit/failure.h"
#include "kit/outfile.h"
#include "mesher/texts.h"

namespace mesher {
using namespace kit;

namespace {

constexpr const char* scratch_files[] = {files::node, files::element, files::bound, files::force, files::init};
static_assert(sizeof scratch_files / sizeof scratch_files[0] == ScratchFiles::count);

// The files of the run now making its mesh, for the row writers.
const ScratchFiles* this_run = nullptr;

int which(const char* file)
{
    for (int i = 0; i < ScratchFiles::count; ++i)
        if (std::strcmp(scratch_files[i], file) == 0) return i;
    assert(!"a scratch file of the mesher");
    return 0;
}

// A scratch file's rows of this run, open for one call through a descriptor of
// its own on the run's temporary file; closing checks that every byte got out.
class Scratch {
public:
    // "w" starts the file again, "a" appends to it
    Scratch(const char* file, const char* mode) : file_(file)
    {
        assert(this_run);
        const int fd = this_run->temp(file).fd();
        const bool again = mode[0] == 'w';
        struct stat st;
        if (::fstat(fd, &st) != 0 || (again && st.st_size > 0 && ::ftruncate(fd, 0) != 0) ||
            ::lseek(fd, 0, again ? SEEK_SET : SEEK_END) < 0)
            cannot_write(file_, errno);
        const int own = ::dup(fd);
        if (own >= 0) fp_ = ::fdopen(own, "w");
        if (!fp_) {
            const int err = errno;
            if (own >= 0) ::close(own);
            cannot_write(file_, err);
        }
    }
    ~Scratch()
    {
        if (fp_) std::fclose(fp_);
    }
    Scratch(const Scratch&) = delete;
    Scratch& operator=(const Scratch&) = delete;

    FILE* fp() { return fp_; }

    void close()
    {
        int err = close_checked(fp_);
        fp_ = nullptr;
        if (err) cannot_write(file_, err);
    }

private:
    const char* file_;
    FILE* fp_ = nullptr;
};

}  // namespace

ScratchFiles::ScratchFiles()
    : files_{TempFile(scratch_files[0]), TempFile(scratch_files[1]), TempFile(scratch_files[2]),
             TempFile(scratch_files[3]), TempFile(scratch_files[4])}
{
    this_run = this;
}

ScratchFiles::~ScratchFiles()
{
    if (this_run == this) this_run = nullptr;
}

const TempFile& ScratchFiles::temp(const char* file) const { return files_[which(file)]; }

Scanner ScratchFiles::read_back(const char* file) const { return temp(file).read_back(); }

void ScratchFiles::commit()
{
    for (TempFile& f : files_) f.move_into_place();
}

void nwrite(const char* file)
{
    Scratch f(file, "w");
    f.close();
}

void write_init(const char* file, int nodes, int materials, int elements, int bc_rows, int force_rows)
{
    Scratch f(file, "w");
    std::fprintf(f.fp(), rows::init, nodes, materials, elements, bc_rows, force_rows);
    f.close();
}

void write_materials(const char* file, int count, const double* ee, const double* pp, const double* hh)
{
    Scratch f(file, "w");
    for (int i = 0; i < count; ++i) std::fprintf(f.fp(), rows::material, i + 1, ee[i], pp[i], hh[i]);
    f.close();
}

void append_element(const char* file, const int* values, int nrows, int cols)
{
    Scratch f(file, "a");
    for (int r = 0; r < nrows; ++r) {
        std::fprintf(f.fp(), rows::element_value, r + 1);
        for (int c = 0; c < cols; ++c) std::fprintf(f.fp(), rows::element_value, values[r * cols + c]);
        std::fprintf(f.fp(), "\n");
    }
    f.close();
}

void append_node(int number, const char* file, const double* values, int nrows, int cols)
{
    Scratch f(file, "a");
    for (int r = 0; r < nrows; ++r) {
        std::fprintf(f.fp(), rows::node_number, number);
        for (int c = 0; c < cols; ++c) std::fprintf(f.fp(), rows::node_value, values[r * cols + c]);
        std::fprintf(f.fp(), "\n");
    }
    f.close();
}

void append_bound(int node, const char* file, int ix, int iy, double u, double v)
{
    Scratch f(file, "a");
    std::fprintf(f.fp(), rows::bound, node, ix, iy, u, v);
    f.close();
}

void append_force(int node, const char* file, double fx, double fy)
{
    Scratch f(file, "a");
    std::fprintf(f.fp(), rows::force, node, fx, fy);
    f.close();
}

}  // namespace mesher
