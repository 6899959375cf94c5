#include "panel/number_text.h"

#include <clocale>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>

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

TEST(ReadNumber, OverflowGivesInfinityAsStrtodDoes) {
    EXPECT_EQ(ReadNumber("1e400"), std::numeric_limits<double>::infinity());
    EXPECT_EQ(ReadNumber("-1e400"), -std::numeric_limits<double>::infinity());
}

} // namespace
