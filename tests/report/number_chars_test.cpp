#include "report/number_chars.h"

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <gtest/gtest.h>
#include <random>

namespace {

std::string ToChars(double value) {
    char text[64];
    return { text, std::to_chars(text, text + sizeof text, value).ptr };
}

std::string ToCharsFixed(double value, int decimals) {
    char text[400];
    return { text,
        std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, decimals).ptr };
}

// The page's build has no std::to_chars for doubles; its text must be the same bytes.
TEST(NumberChars, ShortestAndFixedAsToChars) {
    std::vector<double> values { 0.0, 1e5, 1e15, 1e16, 123456789012345678.0, 0.1, 5e-324,
        1.7976931348623157e308, 1e21, 1e22, -0.00012, 12345.678, 0.5, 100, 1200, 1e-5, 2.5e-7,
        -96885504201680683008.0 };
    std::mt19937_64 random(7);
    for (int i = 0; i < 20000; ++i) {
        const double any = std::bit_cast<double>(random());
        if (std::isfinite(any))
            values.push_back(any);
        values.push_back(static_cast<double>(random() % 1000000) / 1000.0);
    }
    for (const double value : values) {
        std::string shortest;
        AppendShortestDigits(shortest, value);
        ASSERT_EQ(shortest, ToChars(value));
        for (const int decimals : { 0, 1, 2, 5, 17 })
            ASSERT_EQ(FixedText(value, decimals), ToCharsFixed(value, decimals)) << value;
    }
}

TEST(NumberChars, ReadsWholeDecimalsOnly) {
    double value = 0;
    EXPECT_TRUE(ReadDouble("12.5e-1", value));
    EXPECT_EQ(value, 1.25);
    for (const char* bad : { "", "1.5x", " 2", "abc" })
        EXPECT_FALSE(ReadDouble(bad, value)) << bad;
}

} // namespace
