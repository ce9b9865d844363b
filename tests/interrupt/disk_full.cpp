// A full disk under one output, for a program started with this library in
// LD_PRELOAD: every file the program creates whose name starts with the name in
// SUITE_DISK_FULL_UNDER and a dot (the output's temporary files) is created as
// asked and then made to write to /dev/full, so that its writes fail with
// ENOSPC while every other file is written as usual; reading it back finds it
// empty. (The programs create their temporary files exclusively, so a link to
// /dev/full planted at the name would not be followed.)
#undef _FORTIFY_SOURCE
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/types.h>
#include <unistd.h>

#include <cstdarg>
#include <cstdlib>
#include <cstring>

namespace {

using OpenFn = int (*)(const char*, int, ...);
using OpenAtFn = int (*)(int, const char*, int, ...);
using PreadFn = ssize_t (*)(int, void*, size_t, off_t);

template <class F>
F next(const char* name)
{
    return reinterpret_cast<F>(dlsym(RTLD_NEXT, name));
}

bool under_full_disk(const char* path)
{
    const char* output = std::getenv("SUITE_DISK_FULL_UNDER");
    if (!output || !*output || !path) return false;
    const char* slash = std::strrchr(path, '/');
    const char* base = slash ? slash + 1 : path;
    const size_t n = std::strlen(output);
    return std::strncmp(base, output, n) == 0 && base[n] == '.';
}

// The descriptor of a file just created under the full disk now writes to /dev/full.
int fill(const char* path, int flags, int fd)
{
    if (fd < 0 || !(flags & O_CREAT) || !under_full_disk(path)) return fd;
    static const OpenFn real_open = next<OpenFn>("open");
    const int full = real_open("/dev/full", O_RDWR | O_CLOEXEC);
    if (full >= 0) {
        dup3(full, fd, (flags & O_CLOEXEC) ? O_CLOEXEC : 0);
        close(full);
    }
    return fd;
}

bool is_dev_full(int fd)
{
    struct stat st;
    return fstat(fd, &st) == 0 && S_ISCHR(st.st_mode) && major(st.st_rdev) == 1 && minor(st.st_rdev) == 7;
}

mode_t mode_of(int flags, va_list ap)
{
    return (flags & (O_CREAT | O_TMPFILE)) ? static_cast<mode_t>(va_arg(ap, int)) : 0;
}

}  // namespace

extern "C" {

int open(const char* path, int flags, ...)
{
    static const OpenFn real = next<OpenFn>("open");
    va_list ap;
    va_start(ap, flags);
    const mode_t mode = mode_of(flags, ap);
    va_end(ap);
    return fill(path, flags, real(path, flags, mode));
}

int openat(int dir, const char* path, int flags, ...)
{
    static const OpenAtFn real = next<OpenAtFn>("openat");
    va_list ap;
    va_start(ap, flags);
    const mode_t mode = mode_of(flags, ap);
    va_end(ap);
    return fill(path, flags, real(dir, path, flags, mode));
}

// /dev/full reads as endless zeros; a file under the full disk holds nothing
ssize_t pread(int fd, void* buf, size_t n, off_t at)
{
    static const PreadFn real = next<PreadFn>("pread");
    return is_dev_full(fd) ? 0 : real(fd, buf, n, at);
}

// the 64-bit names are the same calls on x86-64
int open64(const char* path, int flags, ...) __attribute__((alias("open")));
int openat64(int dir, const char* path, int flags, ...) __attribute__((alias("openat")));
ssize_t pread64(int fd, void* buf, size_t n, off_t at) __attribute__((alias("pread")));

}  // extern "C"
