// Token rules of the model-file family, with refusals that name file and record.
#include "kit/scan.h"

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace kit {

namespace {

bool is_space(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// Runs of digits from i; returns how many.
size_t digits(const char* s, size_t n, size_t i)
{
    size_t k = i;
    while (k < n && is_digit(s[k])) ++k;
    return k - i;
}

}  // namespace

bool is_integer_token(const char* s, size_t n)
{
    // An optional sign, then digits that must reach the end: "-12" gives i = 1 and d = 2, so 1 + 2
    // == 3 is true. "12a" fails because 2 != 3, and "-" or an empty token fails because d is 0.
    size_t i = (n > 0 && (s[0] == '+' || s[0] == '-')) ? 1 : 0;
    size_t d = digits(s, n, i);
    return d > 0 && i + d == n;
}

bool is_real_token(const char* s, size_t n)
{
    size_t i = (n > 0 && (s[0] == '+' || s[0] == '-')) ? 1 : 0;
    size_t whole = digits(s, n, i);
    i += whole;
    size_t frac = 0;
    // The fraction's digits may be absent, so "5." has whole = 1, frac = 0 and is accepted, and
    // ".5" has whole = 0, frac = 1 and is accepted too.
    if (i < n && s[i] == '.') {
        frac = digits(s, n, i + 1);
        i += 1 + frac;
    }
    // A sign or a point with no digit on either side, such as "-" or ".", is not a number.
    if (whole == 0 && frac == 0) return false;
    if (i < n && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        if (i < n && (s[i] == '+' || s[i] == '-')) ++i;
        size_t ex = digits(s, n, i);
        // An exponent marker must be followed by digits, so "1e" and "1e+" are refused.
        if (ex == 0) return false;
        i += ex;
    }
    // Any character left over, such as the "x" in "1.5x", refuses the whole token.
    return i == n;
}

Scanner Scanner::open(const std::string& file) { return open(file, file); }

Scanner Scanner::open(const std::string& file, const std::string& path)
{
    FILE* fp = std::fopen(path.c_str(), "rb");
    if (!fp) fail(Status::input, file, strf("cannot be opened: %s", std::strerror(errno)));
    std::string text;
    char buf[65536];
    size_t got;
    while ((got = std::fread(buf, 1, sizeof buf, fp)) > 0) text.append(buf, got);
    // errno is saved before fclose, which may change it, so the message names the read error.
    bool broken = std::ferror(fp);
    int err = errno;
    std::fclose(fp);
    if (broken) fail(Status::input, file, strf("cannot be read: %s", std::strerror(err)));
    return Scanner(file, std::move(text));
}

void Scanner::at(const char* record, long number)
{
    record_ = record;
    number_ = number;
}

std::string Scanner::where() const
{
    if (!record_) return "";
    // The default number 0 means a record without a number: at("header") gives "header", and
    // at("node record", 12) gives "node record 12".
    return number_ > 0 ? strf("%s %ld", record_, number_) : std::string(record_);
}

void Scanner::refuse(const std::string& what, Status status) const
{
    std::string w = where();
    fail(status, file_, w.empty() ? what : w + ": " + what);
}

bool Scanner::separator(char c) const { return is_space(c) || (commas_ && c == ','); }

void Scanner::next(const char* field, size_t& b, size_t& e)
{
    size_t n = text_.size();
    while (pos_ < n && separator(text_[pos_])) ++pos_;
    // The end is checked before b is set, so a file holding only separators from here on is
    // refused with the field that was wanted.
    if (pos_ == n) refuse(strf("the file ends before %s", field));
    b = pos_;
    while (pos_ < n && !separator(text_[pos_])) ++pos_;
    e = pos_;
}

void Scanner::bad(const char* kind, const char* field, size_t b, size_t e) const
{
    // show the token as a user would see it, cut short and without control bytes
    std::string shown;
    for (size_t i = b; i < e && shown.size() < 40; ++i) {
        unsigned char c = static_cast<unsigned char>(text_[i]);
        // At most 40 characters are shown, with control bytes as '?'. A 50-byte token shows its
        // first 40 followed by "...".
        shown += (c < 32 || c == 127) ? '?' : static_cast<char>(c);
    }
    if (e - b > 40) shown += "...";
    refuse(strf("expected %s for %s, found '%s'", kind, field, shown.c_str()));
}

int Scanner::integer(const char* field)
{
    size_t b, e;
    next(field, b, e);
    const char* s = text_.data() + b;
    if (!is_integer_token(s, e - b)) bad("an integer", field, b, e);
    // strtoll sets errno only on overflow, so a stale value must be cleared first. The token has
    // already passed is_integer_token, so strtoll reads it whole.
    errno = 0;
    char* end;
    long long v = std::strtoll(s, &end, 10);
    // "3000000000" fits a long long but is over INT_MAX, so it is refused here rather than cut
    // down by the cast.
    if (errno == ERANGE || v < INT_MIN || v > INT_MAX) bad("an integer in range", field, b, e);
    return static_cast<int>(v);
}

double Scanner::real(const char* field)
{
    size_t b, e;
    next(field, b, e);
    const char* s = text_.data() + b;
    if (!is_real_token(s, e - b)) bad("a real", field, b, e);
    // the token ends at white space or at the end of text_, which std::string keeps NUL-terminated
    double v = std::strtod(s, nullptr);
    // Overflow such as "1e999" gives an infinity and is refused. Underflow such as "1e-999" gives
    // a finite value and passes.
    if (!std::isfinite(v)) bad("a finite real", field, b, e);
    return v;
}

std::string Scanner::word(const char* field)
{
    size_t b, e;
    next(field, b, e);
    // When commas separate, a comma ends the word as a blank does.
    return text_.substr(b, e - b);
}

bool Scanner::more()
{
    size_t n = text_.size();
    while (pos_ < n && separator(text_[pos_])) ++pos_;
    // The separators skipped here stay consumed, so the next read starts at the token found.
    return pos_ < n;
}

void Scanner::end_read()
{
    size_t n = text_.size();
    while (pos_ < n && text_[pos_] != '\n') ++pos_;
    // Used after a read leaves pos_ on the separator after its last token. In "1, 2, 3\n4",
    // end_read after 1 skips ", 2, 3\n", so the next read gets 4.
    if (pos_ < n) ++pos_;
}

}  // namespace kit
