// Output files that appear whole or not at all.
#pragma once
#include <cstdio>
#include <initializer_list>
#include <string>

#include "kit/scan.h"

namespace kit {

// The new text of a file, under a temporary name of its own beside it. The name
// is the file's name, this process's id and ".tmp" (a count after the id when
// that is taken), and the file is created there exclusively: whatever already
// stands at a name (a file, a link, a FIFO) is never opened, the next name is
// tried. It is read back through the descriptor it was made with and moved into
// place by move_into_place(); destroyed before that, it removes itself, so that
// a failed run leaves the earlier file as it was. Any failure to create or move
// it is an output Failure naming the file.
class TempFile {
public:
    // Refuses a directory in the way of `name` (it would only show at the move,
    // after other files had moved) and clears away the temporary files of `name`
    // that runs no longer alive left (a killed run's).
    explicit TempFile(std::string name);
    ~TempFile();
    TempFile(const TempFile&) = delete;
    TempFile& operator=(const TempFile&) = delete;

    int fd() const { return fd_; }
    const std::string& name() const { return name_; }
    const std::string& path() const { return path_; }

    // Everything written so far, named `name` in refusals.
    Scanner read_back() const;
    void move_into_place();

private:
    std::string name_, path_;
    int fd_ = -1;
    bool placed_ = false;
};

// A result file written through a stream into its TempFile and moved into place
// by commit(). Any failure to create, write or move it is an output Failure.
class OutFile {
public:
    explicit OutFile(std::string name);
    ~OutFile();  // an uncommitted file is removed
    OutFile(const OutFile&) = delete;
    OutFile& operator=(const OutFile&) = delete;

    FILE* fp() { return fp_; }
    const std::string& name() const { return temp_.name(); }

    void finish();  // flushes and closes; the rows can then be read back
    Scanner read_back() const { return temp_.read_back(); }
    void commit();  // finishes and moves the file into place under its name

private:
    TempFile temp_;
    FILE* fp_ = nullptr;
    bool committed_ = false;
};

// A file's text held in memory, for a run whose outputs are left out (a fuzz
// target's): it touches no file of the working directory, yet the steps that
// read an output back read what was written. Memory running out is the run's
// out-of-memory end, as anywhere else.
class HeldText {
public:
    explicit HeldText(const char* name);  // empty, open for writing
    ~HeldText();
    HeldText(const HeldText&) = delete;
    HeldText& operator=(const HeldText&) = delete;

    FILE* fp() { return fp_; }
    void restart();  // empty again
    void check();    // flushes what was written so far
    // Everything written so far, named as the file in refusals.
    Scanner read_back();

private:
    void open();

    const char* name_;
    FILE* fp_ = nullptr;
    char* bytes_ = nullptr;
    size_t size_ = 0;
};

// Finishes every file, then moves them all into place: a failure to write any
// one leaves the earlier versions of all of them.
void commit_together(std::initializer_list<OutFile*> files);

// The output Failure of a file that cannot be created, written or moved.
[[noreturn]] void cannot_write(const std::string& name, int err);

// Refuses a file whose place a directory takes: its temporary file would be
// written in full and only its move fail, after other files had moved.
void refuse_directory_in_the_way(const std::string& name);

// Flushes and closes a stream that was written; returns 0, or the errno of what
// went wrong with any of its writes (EIO when nothing tells).
int close_checked(FILE* fp);

// One result row: "%d " with the number, "%e " for each of n values, then "\n".
void put_row(FILE* fp, int number, const double* values, int n);

}  // namespace kit
