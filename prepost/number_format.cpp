// korvanta's number format and its digit routines.
#include "prepost/number_format.h"

#include <cassert>
#include <cmath>
#include <cstdio>

namespace prepost {

int digit_count(int n)
{
    // Example: 1234 becomes 123, 12 and then 1 in three passes, so the count is 4. Zero never
    // enters the loop and gives 1.
    assert(n >= 0);
    int count = 1;
    while (n >= 10) {
        n /= 10;
        ++count;
    }
    return count;
}

void split_digits(int n, int count, int* out)
{
    assert(n >= 0 && count == digit_count(n));
    // Digits are filled from the last slot backward, so the most significant comes first. For
    // example, 305 with count 3 gives 3, 0, 5.
    for (int j = count - 1; j >= 0; --j) {
        out[j] = n % 10;
        n /= 10;
    }
}

void split_digits_after_first(int n, int count, int* out)
{
    // Ten slots hold every digit of any non-negative int. For example, f = 25000 (count 5) gives
    // 2,5,0,0,0 here and 5,0,0,0,0 in out.
    int all[10];
    split_digits(n, count, all);
    for (int j = 1; j < count; ++j) out[j - 1] = all[j];
    out[count - 1] = 0;
}

namespace {

constexpr int max_exponent = 14;
// The exponent searches reach at most 14, so from 1e15 upward no e brings the leading part below
// 10.
constexpr double plain_limit = 1e15;

void append_digits(std::string& s, int n)
{
    int d[10];
    const int count = digit_count(n);
    split_digits(n, count, d);
    for (int j = 0; j < count; ++j) s += static_cast<char>('0' + d[j]);
}

std::string plain(float value)
{
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.4e", value);
    return buf;
}

}  // namespace

std::string number_text(float value)
{
    const double v = std::fabs(static_cast<double>(value));
    if (!std::isfinite(v) || v >= plain_limit) return plain(value);

    // leading part d, fraction code f (d's digit and four decimals) and exponent e
    int e = 0;
    double scaled = v;
    char sign = 0;
    if (v >= 10) {
        // This takes the smallest e whose quotient has one digit before the point. For example,
        // 250 gives 25 at e = 1 and 2.5 at e = 2, so scaled is 2.5.
        for (e = 1; e < max_exponent && std::floor(v / std::pow(10.0, e)) >= 10; ++e) {}
        scaled = v / std::pow(10.0, e);
        sign = '+';
    } else if (v < 1) {
        // This takes the smallest e that lifts v to 1 or more. For example, 0.5 needs e = 1 to
        // give 5. Without such an e, the loop ends with e at 15.
        for (e = 1; e <= max_exponent && std::floor(v * std::pow(10.0, e)) < 1; ++e) {}
        if (e > max_exponent) {
            // below every exponent: zero keeps its short form, anything else is plain
            if (v != 0) return plain(value);
            // With e = 0, zero goes on to "0.0 E-0": d and f are 0, and count 1 yields a single 0
            // after the point.
            e = 0;
        }
        scaled = v * std::pow(10.0, e);
        sign = '-';
    }
    const int d = static_cast<int>(std::floor(scaled));
    // f holds d's digit and four decimals, so 2.5 gives 25000 and prints "50000" after the point.
    const int f = static_cast<int>(std::floor(scaled * 10000));

    std::string s;
    // The sign comes from value, because v and everything derived from it are magnitudes.
    if (value < 0) s += '-';
    append_digits(s, d);
    s += '.';
    int after[10];
    const int count = digit_count(f);
    split_digits_after_first(f, count, after);
    for (int j = 0; j < count; ++j) s += static_cast<char>('0' + after[j]);
    // A value in [1, 10) leaves sign at 0 and gets no exponent part.
    if (sign) {
        s += " E";
        s += sign;
        append_digits(s, e);
    }
    return s;
}

}  // namespace prepost
