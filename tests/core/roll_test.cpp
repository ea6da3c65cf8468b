// SPDX-License-Identifier: MIT
// Which texts are rolls, the instant each names, and that a roll replays the roster.

#include "game.h"
#include "named_case.h"
#include "random_source.h"
#include "roll.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>

namespace zf {
namespace {

// Feeds texts to readRoll and checks the refusal and the instant that come back, first through a
// table of accepted and refused texts, then through fixed hash values and pairs of nearly equal
// texts. The last test carries the instant further: rosterOf holds a random source at it, rolls a
// new game and hands back the roster for comparison.
struct RollCase : test::NamedCase<RollCase> {
    std::string text;
    std::string_view refusal; // empty for a roll
};

class ReadRoll : public testing::TestWithParam<RollCase> {};

TEST_P(ReadRoll, takesPrintableTextOfOneTo64BytesAndRefusesAnythingElseWithItsReason)
{
    const RollCase& c = GetParam();
    const RollReading reading = readRoll(c.text);
    EXPECT_EQ(reading.refusal, c.refusal);
    // A reading carries either an instant or a reason, not both and not neither: "x" must have an
    // instant, while 65 bytes must come back without one.
    EXPECT_EQ(reading.instant.has_value(), c.refusal.empty());
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Texts, ReadRoll,
    testing::Values(
        RollCase{"ascii", "xmas2026", {}},
        RollCase{"withSpacesAndSigns", " Merry Christmas, all! ~", {}},
        RollCase{"unicode", "Frohe Weihnachten \U0001F384", {}},
        RollCase{"twoThreeAndFourByteForms", "\u00e9\u20ac\U0001F384", {}},
        RollCase{"theFirstAfterTheControls", "\u00a0", {}},
        RollCase{"theLastCodePoint", "\xf4\x8f\xbf\xbf", {}},
        RollCase{"oneByte", "x", {}},
        RollCase{"64Bytes", std::string(64, 'a'), {}},
        RollCase{"64BytesOfTrees", [] {
                     // The tree takes four bytes in UTF-8, so 16 of them fill the 64 bytes
                     // exactly. With the case of 63 letters plus a two-byte letter, which is
                     // refused, this pins the limit to bytes, not characters.
                     std::string trees;
                     for (int i = 0; i < 16; ++i)
                         trees += "\U0001F384";
                     return trees;
                 }(), {}},
        RollCase{"empty", "", kRollEmpty},
        RollCase{"65Bytes", std::string(65, 'a'), kRollTooLong},
        RollCase{"64CharactersOf65Bytes", std::string(63, 'a') + "\u00e9", kRollTooLong},
        RollCase{"aLoneContinuationByte", "ab\x80", kRollNotText},
        RollCase{"anOverlongSlash", "\xc0\xaf", kRollNotText},
        RollCase{"anOverlongThreeByteForm", "\xe0\x80\xaf", kRollNotText},
        RollCase{"anOverlongFourByteForm", "\xf0\x82\x82\xac", kRollNotText},
        RollCase{"aSurrogate", "\xed\xa0\x80", kRollNotText},
        RollCase{"aboveU10FFFF", "\xf4\x90\x80\x80", kRollNotText},
        RollCase{"aLeadByteThatNoFormHas", "\xf8\x88\x80\x80\x80", kRollNotText},
        RollCase{"truncatedAtTheEnd", "euro \xe2\x82", kRollNotText},
        RollCase{"truncatedBeforeALetter", "\xe2\x82" "a", kRollNotText},
        RollCase{"nul", std::string("a\0b", 3), kRollNotText},
        RollCase{"tab", "a\tb", kRollNotText},
        RollCase{"lineFeed", "xmas\n", kRollNotText},
        RollCase{"del", "a\x7f", kRollNotText},
        RollCase{"nextLine", "a\u0085", kRollNotText},
        RollCase{"theLastC1Control", "\xc2\x9f", kRollNotText}),
    test::CaseName{});
// clang-format on

// FNV-1a of the text's bytes, so that a roll names the same instant on every platform and in
// every build: the published check values, and the rolls of the shared scenarios.
TEST(ReadRoll, namesTheFnv1aOfItsBytes)
{
    // An empty optional equals no number, so a refused text fails here too.
    EXPECT_EQ(readRoll("a").instant, 0xaf63dc4c8601ec8cULL);
    EXPECT_EQ(readRoll("foobar").instant, 0x85944171f73967e8ULL);
    EXPECT_EQ(readRoll("xmas2026").instant, 0xb5717eeccdf67538ULL);
    EXPECT_EQ(readRoll("Frohe Weihnachten \U0001F384").instant, 0xfe0c07aaebda0016ULL);
}

TEST(ReadRoll, theSameTextNamesTheSameInstantAndTextsAlikeButOneByteDiffer)
{
    // The second text lives in a buffer of its own, so only its bytes can make the instants equal.
    EXPECT_EQ(readRoll("xmas2026").instant, readRoll(std::string("xmas2026")).instant);
    EXPECT_NE(readRoll("xmas2026").instant, readRoll("xmas2027").instant);
    // Neither letter case nor, below, a trailing space is folded away before hashing.
    EXPECT_NE(readRoll("xmas2026").instant, readRoll("Xmas2026").instant);
    EXPECT_NE(readRoll("xmas2026").instant, readRoll("xmas2026 ").instant);
}

// The roll must be one that readRoll accepts, because its instant is dereferenced unchecked.
Roster rosterOf(std::string_view roll)
{
    GameState game;
    ClockRandomSource random(ClockRandomSource::heldAt(*readRoll(roll).instant));
    // An ASSERT cannot stand here, since it returns nothing and this function returns a roster.
    EXPECT_TRUE(bringItOn(game, random));
    return game.roster;
}

TEST(Roll, theSameRollGivesTheSameRosterAndAnotherRollAnother)
{
    const Roster first = rosterOf("xmas2026");
    // This call starts from a new game and a new source, so the roll alone carries the roster
    // over.
    EXPECT_EQ(rosterOf("xmas2026"), first);
    EXPECT_NE(rosterOf("xmas2027"), first);
}

} // namespace
} // namespace zf
