#include "panel/number_text.h"

#include <clocale>
#include <cmath>
#include <cstdlib>
#include <gtest/gtest.h>
#include <limits>
#include <random>
#include <string>

namespace {

struct FormatCase {
    double value;
    const char* text;
};

TEST(FormatNumber, WritesTwoDecimalsWithoutBlanks) {
    const FormatCase cases[] = {
        { 0, "0.00" },
        { 7, "7.00" },
        { 12.5, "12.50" },
        { 0.004, "0.00" },
        { 0.006, "0.01" },
        { -2.5, "-2.50" },
        { -0.001, "-0.00" },
        { -0.0, "-0.00" },
        { 1000000, "1000000.00" },
        { 1234567.891, "1234567.89" },
        { 1.005, "1.00" }, // 1.005 is stored just below the half
        { 2.675, "2.67" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(FormatNumber(c.value), c.text);
    }
}

TEST(FormatNumber, IgnoresTheLocaleDecimalSeparator) {
    const char* previous = std::setlocale(LC_ALL, nullptr);
    const std::string saved = previous ? previous : "C";
    for (const char* name : { "de_DE.UTF-8", "fa_IR.UTF-8", "de_DE", "C.UTF-8" }) {
        if (!std::setlocale(LC_ALL, name))
            continue;
        SCOPED_TRACE(name);
        EXPECT_EQ(FormatNumber(12.5), "12.50");
        EXPECT_DOUBLE_EQ(ReadNumber("12.5"), 12.5);
        EXPECT_DOUBLE_EQ(ReadNumber("1,5"), 1.0);
    }
    std::setlocale(LC_ALL, saved.c_str());
}

TEST(FormatNumber, WritesNonFiniteValuesAsPrintfDoes) {
    EXPECT_EQ(FormatNumber(std::numeric_limits<double>::infinity()), "inf");
    EXPECT_EQ(FormatNumber(-std::numeric_limits<double>::infinity()), "-inf");
    EXPECT_NE(FormatNumber(std::nan("")).find("nan"), std::string::npos);
    EXPECT_EQ(FormatNumber(1e300).size(), 301u + 3u);
}

struct ReadCase {
    const char* text;
    double value;
};

TEST(ReadNumber, FollowsTheDecimalGrammar) {
    const ReadCase cases[] = {
        { "12.5", 12.5 }, { " 12.5cm", 12.5 }, { "\t-3", -3 }, { "+4.", 4 }, { ".5", 0.5 },
        { "1,5", 1 }, { "2e1", 20 }, { "2E+2x", 200 }, { "3e", 3 }, { "3e-", 3 },
        { "1.006", 1.006 }, { "abc", 0 }, { "", 0 }, { "-", 0 }, { ".", 0 }, { "nan", 0 },
        { "inf", 0 }, { "-infinity", 0 }, { "0x10", 0 }, { "1e-400", 0 },
        { "\xdb\xb1\xdb\xb2", 0 }, // Persian digits are not decimal digits here
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_DOUBLE_EQ(ReadNumber(c.text), c.value);
    }
}

// Bit for bit strtod's value, also for long digit strings, halfway cases and the edges of
// the range, where a reader that rounds twice would be one off, and for any text typed.
TEST(ReadNumber, RoundsAsStrtod) {
    std::vector<std::string> texts { "9007199254740993", "2.2250738585072011e-308",
        "4.9406564584124654e-324", "1.7976931348623157e308", "0.1000000000000000055511151231257827",
        "123456789012345678901234567890e-20", "-0", "+0.000001e-300" };
    std::mt19937 random(11);
    const auto pick = [&random](int count) {
        return static_cast<int>(random() % static_cast<unsigned>(count));
    };
    for (int i = 0; i < 20000; ++i) {
        std::string text = pick(2) != 0 ? "-" : "";
        const int digits = 1 + pick(25);
        for (int d = 0; d < digits; ++d)
            text += static_cast<char>('0' + pick(10));
        if (pick(2) != 0)
            text.insert(text.size() - static_cast<std::size_t>(pick(digits)), 1, '.');
        text += 'e';
        text += std::to_string(pick(640) - 330);
        texts.push_back(text);
    }
    // What a user may type: signs, points and exponents anywhere, leading blanks, exponents
    // beyond any int; strtod takes the same longest decimal prefix.
    const std::string typed = " 0123456789.eE+-09";
    for (int i = 0; i < 20000; ++i) {
        std::string text;
        for (int length = 1 + pick(16); length > 0; --length)
            text += typed[static_cast<std::size_t>(pick(static_cast<int>(typed.size())))];
        if (pick(20) == 0) {
            text += 'e';
            text += std::to_string(random());
            text += std::to_string(random());
        }
        texts.push_back(text);
    }
    for (const std::string& text : texts) {
        const double expected = std::strtod(text.c_str(), nullptr);
        const double read = ReadNumber(text);
        ASSERT_TRUE(read == expected && std::signbit(read) == std::signbit(expected)) << text;
    }
}

TEST(ReadNumber, OverflowGivesInfinityAsStrtodDoes) {
    EXPECT_EQ(ReadNumber("1e400"), std::numeric_limits<double>::infinity());
    EXPECT_EQ(ReadNumber("-1e400"), -std::numeric_limits<double>::infinity());
}

} // namespace
