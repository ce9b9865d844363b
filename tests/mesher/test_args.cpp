// The conversion of the mesher's arguments.
#include <gtest/gtest.h>

#include <climits>

#include "mesher/args.h"

using namespace kit;
using namespace mesher;

TEST(Arguments, ConvertLikeADecimalPrefixAndSaturate)
{
    // Each case gives the text, the int expected and whether digits were seen. "20abc" stops at
    // the first letter. "- 4" has no digit right after its sign. Values past int saturate to
    // INT_MAX or INT_MIN and still count as digits.
    const struct { const char* text; int value; bool digits; } cases[] = {
        {"5", 5, true},
        {"  \t12", 12, true},
        {"+7", 7, true},
        {"-3", -3, true},
        {"20abc", 20, true},
        {"0", 0, true},
        {"abc", 0, false},
        {"", 0, false},
        {"- 4", 0, false},
        {"2147483647", INT_MAX, true},
        {"99999999999999999999999", INT_MAX, true},
        {"-99999999999999999999999", INT_MIN, true},
    };
    for (const auto& c : cases) {
        // The flag starts opposite to the expected value, so each case proves that
        // convert_argument writes it.
        bool digits = !c.digits;
        EXPECT_EQ(convert_argument(c.text, &digits), c.value) << "'" << c.text << "'";
        EXPECT_EQ(digits, c.digits) << "'" << c.text << "'";
    }
}
