// The scratch rows, appended one call at a time.
#include "mesher/scratch.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cassert>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "kit/failure.h"
#include "kit/outfile.h"
#include "mesher/texts.h"

namespace mesher {
using namespace kit;

namespace {

constexpr const char* scratch_files[] = {files::node, files::element, files::bound, files::force, files::init};
static_assert(sizeof scratch_files / sizeof scratch_files[0] == ScratchFiles::count);

// The files of the run now making its mesh, for the row writers.
ScratchFiles* this_run = nullptr;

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
    ScratchRows(const char* file, const char* mode) : file_(file)
    {
        assert(this_run);
        const int i = which(file);
        const bool again = mode[0] == 'w';
        if (this_run->memory_[i]) {
            held_ = &*this_run->memory_[i];
            if (again) held_->restart();
            fp_ = held_->fp();
            return;
        }
        const int fd = this_run->disk_[i]->fd();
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
    ~ScratchRows()
    {
        if (fp_ && !held_) std::fclose(fp_);
    }
    ScratchRows(const ScratchRows&) = delete;
    ScratchRows& operator=(const ScratchRows&) = delete;

    FILE* fp() { return fp_; }

    void close()
    {
        if (held_) {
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

HeldText::HeldText(const char* name) : name_(name) { open(); }

HeldText::~HeldText()
{
    if (fp_) std::fclose(fp_);
    std::free(bytes_);
}

void HeldText::open()
{
    fp_ = open_memstream(&bytes_, &size_);
    if (!fp_) cannot_write(name_, errno);
}

void HeldText::restart()
{
    std::fclose(fp_);
    fp_ = nullptr;
    std::free(bytes_);
    bytes_ = nullptr;
    size_ = 0;
    open();
}

void HeldText::check()
{
    // a stream in memory fails only when the memory runs out
    if (std::fflush(fp_) != 0 || std::ferror(fp_)) cannot_write(name_, ENOMEM);
}

Scanner HeldText::read_back()
{
    check();
    return Scanner(name_, std::string(bytes_, size_));
}

ScratchFiles::ScratchFiles(Outputs outputs)
{
    for (int i = 0; i < count; ++i) {
        if (outputs == Outputs::written)
            disk_[i].emplace(scratch_files[i]);
        else
            memory_[i].emplace(scratch_files[i]);
    }
    this_run = this;
}

ScratchFiles::~ScratchFiles()
{
    if (this_run == this) this_run = nullptr;
}

Scanner ScratchFiles::read_back(const char* file)
{
    const int i = which(file);
    return memory_[i] ? memory_[i]->read_back() : disk_[i]->read_back();
}

void ScratchFiles::commit()
{
    for (std::optional<TempFile>& f : disk_)
        if (f) f->move_into_place();
}

void nwrite(const char* file)
{
    ScratchRows f(file, "w");
    f.close();
}

void write_init(const char* file, int nodes, int materials, int elements, int bc_rows, int force_rows)
{
    ScratchRows f(file, "w");
    std::fprintf(f.fp(), rows::init, nodes, materials, elements, bc_rows, force_rows);
    f.close();
}

void write_materials(const char* file, int count, const double* ee, const double* pp, const double* hh)
{
    ScratchRows f(file, "w");
    for (int i = 0; i < count; ++i) std::fprintf(f.fp(), rows::material, i + 1, ee[i], pp[i], hh[i]);
    f.close();
}

void append_element(const char* file, const int* values, int nrows, int cols)
{
    ScratchRows f(file, "a");
    for (int r = 0; r < nrows; ++r) {
        std::fprintf(f.fp(), rows::element_value, r + 1);
        for (int c = 0; c < cols; ++c) std::fprintf(f.fp(), rows::element_value, values[r * cols + c]);
        std::fprintf(f.fp(), "\n");
    }
    f.close();
}

void append_node(int number, const char* file, const double* values, int nrows, int cols)
{
    ScratchRows f(file, "a");
    for (int r = 0; r < nrows; ++r) {
        std::fprintf(f.fp(), rows::node_number, number);
        for (int c = 0; c < cols; ++c) std::fprintf(f.fp(), rows::node_value, values[r * cols + c]);
        std::fprintf(f.fp(), "\n");
    }
    f.close();
}

void append_bound(int node, const char* file, int ix, int iy, double u, double v)
{
    ScratchRows f(file, "a");
    std::fprintf(f.fp(), rows::bound, node, ix, iy, u, v);
    f.close();
}

void append_force(int node, const char* file, double fx, double fy)
{
    ScratchRows f(file, "a");
    std::fprintf(f.fp(), rows::force, node, fx, fy);
    f.close();
}

}  // namespace mesher
