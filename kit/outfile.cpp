// Whole-or-nothing output files and the shared result row form.
#include "kit/outfile.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <new>
#include <set>

#include "kit/failure.h"

namespace kit {

namespace {

// A run that finds its first names taken tries the next ones; so many taken
// names are no leftover but someone's doing.
constexpr int temp_names = 100;

// Temporary name k of `name` for process pid: name.<pid>.tmp, then name.<pid>.<k>.tmp.
std::string temp_candidate(const std::string& name, long pid, int k)
{
    return k == 0 ? strf("%s.%ld.tmp", name.c_str(), pid) : strf("%s.%ld.%d.tmp", name.c_str(), pid, k);
}

// The process id in a temporary name of `base` ("<base>.<pid>.tmp" or
// "<base>.<pid>.<k>.tmp"), or 0 when the entry is no such name.
long temp_owner(const char* entry, const std::string& base)
{
    if (std::strncmp(entry, base.c_str(), base.size()) != 0 || entry[base.size()] != '.') return 0;
    const char* s = entry + base.size() + 1;
    const char* end = s + std::strlen(s);
    if (*s < '0' || *s > '9') return 0;
    long pid = 0;
    auto [after, ec] = std::from_chars(s, end, pid);
    if (ec != std::errc() || pid <= 0 || pid > INT_MAX) return 0;
    s = after;
    if (*s == '.' && s[1] >= '0' && s[1] <= '9') {
        int k = 0;
        auto [k_end, k_ec] = std::from_chars(s + 1, end, k);
        if (k_ec != std::errc()) return 0;
        s = k_end;
    }
    return std::strcmp(s, ".tmp") == 0 ? pid : 0;
}

// Removes the temporary files of `name` whose process has ended: a run killed
// while it wrote leaves them, and nobody else will. Files of live processes
// stay (korvanta's save may be writing one), and so does anything that is not a
// file of this process's kind to remove (a directory); a process of another
// PID namespace, which kill cannot see, would look ended. Once per name and
// process: a batch program holds its directory, so no run ends there meanwhile
// to leave more, and gresolt_tri rewrites its two files a thousand times.
void clear_stale_temps(const std::string& name)
{
    static std::set<std::string> cleared;
    if (!cleared.insert(name).second) return;
    const size_t slash = name.rfind('/');
    const std::string dir = slash == std::string::npos ? "." : name.substr(0, slash + 1);
    const std::string base = slash == std::string::npos ? name : name.substr(slash + 1);
    DIR* d = opendir(dir.c_str());
    if (!d) return;  // a directory that cannot be listed leaves its leftovers
    const long self = static_cast<long>(getpid());
    while (dirent* e = readdir(d)) {
        const long pid = temp_owner(e->d_name, base);
        if (pid == 0 || pid == self) continue;
        if (kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH) continue;
        (void)unlinkat(dirfd(d), e->d_name, 0);
    }
    closedir(d);
}

}  // namespace

void cannot_write(const std::string& name, int err)
{
    fail(Status::output, name, strf("cannot be written: %s", std::strerror(err)));
}

void refuse_directory_in_the_way(const std::string& name)
{
    struct stat st;
    if (stat(name.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) cannot_write(name, EISDIR);
}

TempFile::TempFile(std::string name) : name_(std::move(name))
{
    refuse_directory_in_the_way(name_);
    clear_stale_temps(name_);
    const long pid = static_cast<long>(getpid());
    for (int k = 0; k < temp_names; ++k) {
        std::string path = temp_candidate(name_, pid, k);
        // O_EXCL: a link there is not followed, a FIFO not opened, a file not reused
        int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd >= 0) {
            fd_ = fd;
            path_ = std::move(path);
            return;
        }
        if (errno != EEXIST) cannot_write(name_, errno);
    }
    cannot_write(name_, EEXIST);
}

TempFile::~TempFile()
{
    if (fd_ >= 0) ::close(fd_);
    if (!placed_) ::unlink(path_.c_str());
}

Scanner TempFile::read_back() const
{
    std::string text;
    char buf[65536];
    off_t at = 0;
    for (;;) {
        ssize_t got = ::pread(fd_, buf, sizeof buf, at);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) fail(Status::input, name_, strf("cannot be read: %s", std::strerror(errno)));
        if (got == 0) break;
        text.append(buf, static_cast<size_t>(got));
        at += got;
    }
    return Scanner(name_, std::move(text));
}

void TempFile::move_into_place()
{
    if (placed_) return;
    if (std::rename(path_.c_str(), name_.c_str()) != 0) cannot_write(name_, errno);
    placed_ = true;
}

OutFile::OutFile(std::string name) : temp_(std::move(name))
{
    int fd = ::dup(temp_.fd());
    if (fd >= 0) fp_ = ::fdopen(fd, "w");
    if (!fp_) {
        int err = errno;
        if (fd >= 0) ::close(fd);
        cannot_write(temp_.name(), err);
    }
}

OutFile::~OutFile()
{
    if (fp_) std::fclose(fp_);
}

void OutFile::finish()
{
    if (!fp_) return;
    int err = close_checked(fp_);
    fp_ = nullptr;
    if (err) cannot_write(temp_.name(), err);
}

void OutFile::commit()
{
    finish();
    if (committed_) return;
    temp_.move_into_place();
    committed_ = true;
}

void commit_together(std::initializer_list<OutFile*> files)
{
    // every file is known whole before the first one replaces its earlier version
    for (OutFile* f : files) f->finish();
    for (OutFile* f : files) f->commit();
}

int close_checked(FILE* fp)
{
    // a row that failed to go out left the stream's error mark and its bytes in the
    // buffer: the flush tries them again and says why (a full disk, say)
    bool broken = std::ferror(fp) != 0;
    int err = 0;
    if (std::fflush(fp) != 0) {
        broken = true;
        err = errno;
    }
    if (std::fclose(fp) != 0 && !err) {
        broken = true;
        err = errno;
    }
    return broken ? (err ? err : EIO) : 0;
}

void put_row(FILE* fp, int number, const double* values, int n)
{
    // to_chars in scientific form with six digits gives printf's "%e" text, without
    // its format parser, which took most of the time of writing the result files
    char text[40];
    char* end = std::to_chars(text, text + sizeof text, number).ptr;
    *end++ = ' ';
    std::fwrite(text, 1, end - text, fp);
    for (int i = 0; i < n; ++i) {
        end = std::to_chars(text, text + sizeof text, values[i], std::chars_format::scientific, 6).ptr;
        *end++ = ' ';
        std::fwrite(text, 1, end - text, fp);
    }
    std::fputc('\n', fp);
}

HeldText::HeldText(const char* name) : name_(name) { open(); }

HeldText::~HeldText()
{
    if (fp_) std::fclose(fp_);
    std::free(bytes_);
}

void HeldText::open()
{
    fp_ = open_memstream(&bytes_, &size_);
    if (!fp_) throw std::bad_alloc();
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
    if (std::fflush(fp_) != 0 || std::ferror(fp_)) throw std::bad_alloc();
}

Scanner HeldText::read_back()
{
    check();
    return Scanner(name_, std::string(bytes_, size_));
}

}  // namespace kit
