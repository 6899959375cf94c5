#include "calc/command_arguments.h"

#include <gtest/gtest.h>

namespace {

struct ArgumentsCase {
    std::vector<std::string> Arguments; // without the program
    std::vector<std::string> Positional;
    std::optional<std::string> Double;
    std::optional<std::string> Plates;
    std::string Error;
};

CommandArguments Parse(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), "zelmora-calc");
    return ParseCommandArguments(arguments);
}

TEST(ParseCommandArguments, ReadsOptionsAnywhereAndNamesWhatIsWrong) {
    const ArgumentsCase cases[] = {
        { { "--plates", "30x1", "IPE", "300" }, { "IPE", "300" }, {}, "30x1", "" },
        { { "IPE", "--plates=30x1", "300" }, { "IPE", "300" }, {}, "30x1", "" },
        { { "IPE", "300", "--plates", "30x1" }, { "IPE", "300" }, {}, "30x1", "" },
        // A value may look like an option; an empty one is left for the case's own check.
        { { "--plates", "--sides", "IPE" }, { "IPE" }, {}, "--sides", "" },
        { { "--plates=", "IPE" }, { "IPE" }, {}, "", "" },
        // A bare --double never takes the next argument as its value.
        { { "IPE", "--double", "300" }, { "IPE", "300" }, "", {}, "" },
        { { "IPE", "300", "--double=25" }, { "IPE", "300" }, "25", {}, "" },
        { { "--double=25", "--double" }, {}, "", {}, "--double: given twice" },
        { { "--double=" }, {}, "", {},
            "--double=: expected an axis distance in cm after '=', like --double=25" },
        { { "--sides", "1", "--sides", "2" }, {}, {}, {}, "--sides: given twice" },
        { { "IPE", "300", "--plates" }, { "IPE", "300" }, {}, {},
            "Missing value after '--plates'." },
        { { "--help=1" }, {}, {}, {}, "Unexpected value after '--help'." },
        { { "--foo=1", "IPE" }, { "IPE" }, {}, {}, "Unknown option 'foo'." },
        { { "--foo", "-x" }, {}, {}, {}, "Unknown options: foo, x." },
        { { "-double" }, {}, {}, {}, "Unknown options: d, o, u, b, l, e." },
        // Ambiguous (--plates, --plate-dist) or not, an abbreviation is no option, and
        // what it would have swallowed stays an argument of its own.
        { { "--plate", "30x1" }, { "30x1" }, {}, {}, "Unknown option 'plate'." },
        { { "--plat", "30x1", "--doub" }, { "30x1" }, {}, {}, "Unknown options: plat, doub." },
        { { "--plat" }, {}, {}, {}, "Unknown option 'plat'." },
        // A wrong value outranks unknown options; both outrank a repeat.
        { { "--foo", "--plates" }, {}, {}, {}, "Missing value after '--plates'." },
        { { "--double", "--double", "--bar" }, {}, "", {}, "Unknown option 'bar'." },
        // "--" ends the options; "-" is an argument.
        { { "IPE", "--", "--double", "-" }, { "IPE", "--double", "-" }, {}, {}, "" },
    };
    for (const ArgumentsCase& c : cases) {
        const std::string where = ::testing::PrintToString(c.Arguments);
        const CommandArguments parsed = Parse(c.Arguments);
        EXPECT_EQ(parsed.Error, c.Error) << where;
        if (!c.Error.empty())
            continue;
        EXPECT_EQ(parsed.Positional, c.Positional) << where;
        EXPECT_EQ(parsed.Double, c.Double) << where;
        EXPECT_EQ(parsed.Plates, c.Plates) << where;
    }
}

TEST(ParseCommandArguments, HelpAndVersionWinOverARepeatButNotOverAnUnknownOption) {
    EXPECT_TRUE(Parse({ "-h" }).Help);
    EXPECT_TRUE(Parse({ "IPE", "--version" }).Version);
    const CommandArguments repeated = Parse({ "--top", "1", "--top", "2", "--help" });
    EXPECT_TRUE(repeated.Help);
    EXPECT_EQ(repeated.Error, "");
    EXPECT_EQ(Parse({ "--help", "--foo" }).Error, "Unknown option 'foo'.");
}

TEST(ParseCommandArguments, ReadsEveryValueOptionIntoItsOwnField) {
    const CommandArguments parsed = Parse({ "--table=t", "--batch", "b", "--top", "1", "--bottom",
        "2", "--plate-dist", "3", "--sides", "4", "--side-dist", "5", "--last-edited", "hor",
        "--format", "csv", "--sheet", "s.pdf", "--dxf", "d.dxf" });
    ASSERT_EQ(parsed.Error, "");
    EXPECT_EQ(parsed.Table, "t");
    EXPECT_EQ(parsed.Batch, "b");
    EXPECT_EQ(parsed.Top, "1");
    EXPECT_EQ(parsed.Bottom, "2");
    EXPECT_EQ(parsed.PlateDist, "3");
    EXPECT_EQ(parsed.Sides, "4");
    EXPECT_EQ(parsed.SideDist, "5");
    EXPECT_EQ(parsed.LastEdited, "hor");
    EXPECT_EQ(parsed.Format, "csv");
    EXPECT_EQ(parsed.Sheet, "s.pdf");
    EXPECT_EQ(parsed.Dxf, "d.dxf");
    EXPECT_FALSE(parsed.Plates);
}

} // namespace
