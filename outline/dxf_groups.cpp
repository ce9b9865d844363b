// Splits the drawing into its group pairs, line by line.
#include "outline/dxf_groups.h"

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdlib>

#include "kit/failure.h"
#include "kit/scan.h"

namespace outline {
using namespace kit;

namespace {

// Tests the six C-locale white-space characters directly, so the result does not depend on the
// locale.
bool is_white(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f' || c == '\n'; }

// Trims both ends, which also drops a carriage return before the line end; a blank line becomes
// empty.
std::string_view trimmed(std::string_view t)
{
    while (!t.empty() && is_white(t.front())) t.remove_prefix(1);
    while (!t.empty() && is_white(t.back())) t.remove_suffix(1);
    return t;
}

}  // namespace

// Keeps a pointer to the text and a reference to the file name, so both must outlive the reader.
DxfGroups::DxfGroups(const char* s, size_t n, const std::string& file) : s_(s), n_(n), file_(file)
{
    // drawings in UTF-8 may begin with its byte order mark
    static constexpr char bom[] = "\xEF\xBB\xBF";
    if (n_ >= 3 && std::string_view(s_, 3) == bom) pos_ = 3;
}

// Returns false only when no text is left. A last line without a line end is still returned, and
// line_ becomes the 1-based number of the line returned.
bool DxfGroups::line(std::string_view& text)
{
    if (pos_ >= n_) return false;
    size_t b = pos_;
    while (pos_ < n_ && s_[pos_] != '\n') ++pos_;
    text = trimmed(std::string_view(s_ + b, pos_ - b));
    if (pos_ < n_) ++pos_;  // past the line end
    ++line_;
    return true;
}

bool DxfGroups::next(DxfGroup& g)
{
    // A pair that was put back is returned first, without reading.
    if (held_) {
        held_ = false;
        g = held_group_;
        return true;
    }
    std::string_view code;
    if (!line(code)) return false;
    // Taken before the value line is read, so the pair and any refusal name the code's line.
    long at = line_;
    std::string_view value;
    if (!line(value)) return false;
    if (!dxf_integer(code, g.code)) {
        // At most 40 characters of the bad code are quoted.
        std::string shown(code.substr(0, 40));
        refuse(at, "a group code must be a whole number, found '" + shown + "'");
    }
    g.value = value;
    g.line = at;
    return true;
}

void DxfGroups::put_back(const DxfGroup& g)
{
    held_ = true;
    held_group_ = g;
}

void DxfGroups::refuse(long line, const std::string& what) const
{
    fail(Status::input, file_, strf("line %ld: %s", line, what.c_str()));
}

bool dxf_real(std::string_view value, double& v)
{
    // Runs the token test first, then strtod on a copy, since a string_view has no terminating
    // null. A value too large for a double overflows and is rejected as not finite.
    if (!is_real_token(value.data(), value.size())) return false;
    v = std::strtod(std::string(value).c_str(), nullptr);
    return std::isfinite(v);
}

bool dxf_integer(std::string_view value, int& v)
{
    if (!is_integer_token(value.data(), value.size())) return false;
    // errno is cleared so that ERANGE can come only from this call. Example: 3000000000 fits a
    // long long but exceeds INT_MAX, so it is rejected.
    errno = 0;
    long long x = std::strtoll(std::string(value).c_str(), nullptr, 10);
    if (errno == ERANGE || x < INT_MIN || x > INT_MAX) return false;
    v = static_cast<int>(x);
    return true;
}

}  // namespace outline
