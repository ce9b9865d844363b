// Result rows: the text of every kind of double as printf's "%e" writes it,
// which the files have always held and the readers of the suite expect.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <random>
#include <string>

#include "kit/outfile.h"

using namespace kit;

namespace {

// Captures the exact bytes put_row writes: open_memstream grows a heap buffer whose text and size
// are only settled by fclose, so the string is built after the close and the buffer is freed here.
std::string row_text(int number, const double* values, int n)
{
    char* text = nullptr;
    size_t size = 0;
    FILE* fp = open_memstream(&text, &size);
    put_row(fp, number, values, n);
    std::fclose(fp);
    std::string row(text, size);
    std::free(text);
    return row;
}

// The reference row, built with snprintf as "%d " then "%e " per value and a newline, for example
// "7 1.000000e+01 \n"; 64 bytes hold any int or any "%e" of a double.
std::string printf_row(int number, const double* values, int n)
{
    char field[64];
    std::snprintf(field, sizeof field, "%d ", number);
    std::string row = field;
    for (int i = 0; i < n; ++i) {
        std::snprintf(field, sizeof field, "%e ", values[i]);
        row += field;
    }
    return row + "\n";
}

}  // namespace

TEST(ResultRows, EveryKindOfDoubleAsPrintfWritesIt)
{
    using lim = std::numeric_limits<double>;
    struct Case { const char* what; double value; const char* text; };
    const Case cases[] = {
        {"zero", 0.0, "0.000000e+00"},
        {"negative zero keeps its sign", -0.0, "-0.000000e+00"},
        {"smallest subnormal", lim::denorm_min(), "4.940656e-324"},
        {"negative subnormal", -lim::denorm_min(), "-4.940656e-324"},
        {"smallest normal", lim::min(), "2.225074e-308"},
        {"largest double", lim::max(), "1.797693e+308"},
        {"lowest double", lim::lowest(), "-1.797693e+308"},
        {"rounds up into the next power of ten", 9.9999996, "1.000000e+01"},
        {"stays below the power of ten", 9.9999994, "9.999999e+00"},
        {"an exact tie (2^-11) rounds to the even digit", 0.00048828125, "4.882812e-04"},
        {"an exact tie rounds up to the even digit", 1234567.5, "1.234568e+06"},
        {"three-digit negative exponent", 1e-100, "1.000000e-100"},
        {"infinity", lim::infinity(), "inf"},
        {"negative infinity", -lim::infinity(), "-inf"},
        {"not a number", lim::quiet_NaN(), "nan"},
        {"not a number with its sign", -lim::quiet_NaN(), "-nan"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(row_text(7, &c.value, 1), std::string("7 ") + c.text + " \n") << c.what;

    // powers of ten and their neighbours, and random bit patterns, row by row
    std::mt19937_64 bits(21);
    double row[6];
    // Every power of ten a double reaches, from the subnormal 10^-323 to 10^308, beside its
    // neighbours one step either way, its negation and values near 9.9999995 times it, where
    // six-digit rounding may carry into the next exponent.
    for (int e = -323; e <= 308; ++e) {
        const double p = std::pow(10.0, e);
        const double near[6] = {p, std::nextafter(p, 0.0), std::nextafter(p, lim::infinity()), -p, 9.9999995 * p,
                                std::nextafter(9.9999995 * p, 0.0)};
        ASSERT_EQ(row_text(e, near, 6), printf_row(e, near, 6)) << "10^" << e;
    }
    // Random 64-bit patterns reach NaNs, infinities and subnormals; the fixed seed 21 makes any
    // failure repeat.
    for (int r = 0; r < 20000; ++r) {
        for (double& v : row) {
            std::uint64_t u = bits();
            std::memcpy(&v, &u, sizeof v);
        }
        ASSERT_EQ(row_text(r, row, 6), printf_row(r, row, 6));
    }
    const int extremes[] = {0, -1, std::numeric_limits<int>::max(), std::numeric_limits<int>::min()};
    // With n = 0 the values are never read, so only the number and the newline are compared, down
    // to INT_MIN.
    for (int number : extremes) EXPECT_EQ(row_text(number, row, 0), printf_row(number, row, 0));
}
