#include "about/credits.h"

#include <gtest/gtest.h>
#include <string_view>
#include <vector>

namespace {

TEST(CreditRandom, DrawsMatchTheGeneratorWorkedOutIndependently) {
    // s = (s × 6364136223846793005 + 1) mod 2^64, draw = (s >> 32) & 0x7FFFFFFF, computed
    // with arbitrary-precision integers from the same seed.
    CreditRandom random(CreditSeed);
    for (const std::uint32_t expected :
        { 2117963841u, 1588900692u, 1155515226u, 694761029u, 787828643u })
        EXPECT_EQ(random.Next(), expected);

    // The high half of the seed's state starts clear, and the top bit of a draw is dropped.
    CreditRandom top(0xFFFFFFFFu);
    EXPECT_EQ(top.Next(), 0x74438AFFu);
    EXPECT_EQ(top.Next(), 0x71820974u);
}

TEST(Credits, StoredLinesUnscrambleToTheCreditText) {
    EXPECT_EQ(UnscrambleCredit(NameBytes, CreditSeed),
        "Designed and written by the Norvask structural team");
    EXPECT_EQ(UnscrambleCredit(EMailBytes, CreditSeed), "info@norvask.example");
}

TEST(Credits, BothLinesUseTheKeyStreamFromItsStart) {
    // The same clear byte at the same index is stored alike in both lines, since each is
    // unscrambled with a freshly seeded stream.
    const auto name = ScrambleCredit("Zelmora credits", NameBytes.size(), CreditSeed);
    const auto email = ScrambleCredit("Zelmora@x", EMailBytes.size(), CreditSeed);
    for (std::size_t i = 0; i < 7; ++i)
        EXPECT_EQ(name[i], email[i]) << i;
    EXPECT_NE(name[7], email[7]);
}

TEST(Credits, ScrambleCutsOrPadsToTheFieldAndAZeroByteEndsTheText) {
    const auto cut = ScrambleCredit("abcdef", 4, CreditSeed);
    ASSERT_EQ(cut.size(), 4u);
    EXPECT_EQ(UnscrambleCredit(cut, CreditSeed), "abcd");

    const auto padded = ScrambleCredit("ab", 6, CreditSeed);
    ASSERT_EQ(padded.size(), 6u);
    EXPECT_EQ(UnscrambleCredit(padded, CreditSeed), "ab");

    const auto inner = ScrambleCredit(std::string_view("ab\0cd", 5), 5, CreditSeed);
    EXPECT_EQ(UnscrambleCredit(inner, CreditSeed), "ab");

    // Another seed gives another stream.
    EXPECT_NE(UnscrambleCredit(NameBytes, CreditSeed + 1), UnscrambleCredit(NameBytes, CreditSeed));
}

TEST(Cp1256ToUtf8, AsciiStaysAndHighBytesMapThroughTheCodePage) {
    const struct {
        std::string_view cp1256;
        std::string_view utf8;
    } cases[] = {
        { "Ix = 12", "Ix = 12" },
        { "\xC7", "\u0627" }, // alef
        { "\x81\x8D\x8E\x90\x98", "\u067E\u0686\u0698\u06AF\u06A9" }, // Persian letters
        { "\xED\xEC\xFF", "\u064A\u0649\u06D2" },
        { "\x80\xA0\xD7\xF7", "\u20AC\u00A0\u00D7\u00F7" },
        { "\x9D\xFD\xFE", "\u200C\u200E\u200F" }, // joiner and direction marks
        // "درباره ما", the about button's caption.
        { "\xCF\xD1\xC8\xC7\xD1\xE5 \xE3\xC7",
            "\u062F\u0631\u0628\u0627\u0631\u0647 \u0645\u0627" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.utf8);
        EXPECT_EQ(Cp1256ToUtf8(c.cp1256), c.utf8);
    }
}

} // namespace
