// The tables of lindrove_tri01 with a run whose console and warnings go to memory, for
// the unit tests.
#pragma once
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "kit/run.h"
#include "kit/scan.h"
#include "outline/records.h"
#include "outline/tables.h"

class Captured {
public:
    Captured() : d_(std::make_unique<outline::Drawing>())
    {
        run_.console = open_memstream(&out_, &out_size_);
        run_.warnings = open_memstream(&err_, &err_size_);
    }
    ~Captured()
    {
        std::fclose(run_.console);
        std::fclose(run_.warnings);
        std::free(out_);
        std::free(err_);
    }
    Captured(const Captured&) = delete;
    Captured& operator=(const Captured&) = delete;

    outline::Drawing& d() { return *d_; }
    const kit::Run& run() const { return run_; }
    std::string out()
    {
        std::fflush(run_.console);
        return std::string(out_, out_size_);
    }
    std::string err()
    {
        std::fflush(run_.warnings);
        return std::string(err_, err_size_);
    }

private:
    std::unique_ptr<outline::Drawing> d_;
    kit::Run run_;
    char* out_ = nullptr;
    size_t out_size_ = 0;
    char* err_ = nullptr;
    size_t err_size_ = 0;
};

// Console text written to a memory stream by f(FILE*); the stream is closed also when
// f throws.
template <class F>
std::string written(F f)
{
    struct Stream {
        char* buf = nullptr;
        size_t size = 0;
        FILE* fp = open_memstream(&buf, &size);
        ~Stream()
        {
            if (fp) std::fclose(fp);
            std::free(buf);
        }
    } s;
    f(s.fp);
    std::fclose(s.fp);
    s.fp = nullptr;
    return std::string(s.buf, s.size);
}

// Reads entity records, one per line, as out.txt would hold them.
inline void load_records(outline::Drawing& d, const kit::Run& run, const std::string& records)
{
    int count = 0;
    for (char c : records) count += c == '\n';
    kit::Scanner out("out.txt", records);
    outline::read_records(d, run, out, count);
}
