// SPDX-License-Identifier: MIT
#include "fakes.h"
#include "game.h"
#include "show_fixture.h"
#include "show_run.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zf {
namespace {

TEST(LargestFraction, rollsEveryPerformerAtTheTopOfTheRatings)
{
    GameState game;
    test::ConstantRandom random(kLargestFraction);
    ASSERT_TRUE(bringItOn(game, random));
    for (std::size_t i = 0; i < kRosterSize; ++i) {
        EXPECT_EQ(game.roster.drawval[i], 99) << game.roster.names[i];
        EXPECT_EQ(game.roster.ability[i], 99) << game.roster.names[i];
        EXPECT_EQ(game.roster.wages[i], feeFor(99, 99)) << game.roster.names[i];
    }
}

// Every draw of a show takes the last of its choices: run-in in match 6, the band's top
// attendance, side b in every unmarked match, the last story of the pool and run-in
// template 13, whose Osric Pelling is on no match here.
TEST(LargestFraction, keepsEveryDrawOfAShowInItsRange)
{
    test::ShowSetup setup{3, {}, {}}; // Tesco's Car Park: room for 500
    const std::array<std::string_view, kSlotCount> names = {
        "Drumble2", "Plain QT", "Voltrax",  "Ilvor", "Pilk",  "Smooth Vin", "Gus",
        "Trundo",   "Poltis",   "Sentinel", "Tavo",  "Brenk", "Yorrick",    "KLW"};
    for (std::size_t i = 0; i < kSlotCount; ++i)
        setup.card[i] = {names[i], 50, 50}; // drawing power 50: the band 300 to 400
    GameState game = test::bookedGame(setup);
    test::ConstantRandom random(kLargestFraction);
    test::MessageLog messages;
    ASSERT_TRUE(messages.take(confirmShow(game, random)));

    EXPECT_EQ(game.runInMatch, 6);
    EXPECT_EQ(game.figures.attendance, attendanceBand(50).highest);
    const std::vector<std::string> lines = test::crlfLines(game.report.text);
    ASSERT_EQ(lines.size(), 36u) << game.report.text;
    EXPECT_EQ(lines[3], "Attendence: 400");
    std::size_t at = 5;
    for (int n = 1; n <= kMatchCount; ++n) {
        const std::string& a = game.card.slot(n, Side::A);
        const std::string& b = game.card.slot(n, Side::B);
        std::string story = fillInStory(kMatchTypes[kMatchTypeCount - n], b, a);
        if (n == kMatchCount) {
            const TitleReactionRow& reaction = titleReactionFor(50);
            story += std::string(reaction.opening) + b + std::string(reaction.closing);
        }
        EXPECT_EQ(lines[at + 1], story) << "match " << n;
        at += 2;
        if (n == 6) {
            EXPECT_EQ(lines[at++], kRunIns[kRunInCount - 1]);
        }
        EXPECT_EQ(lines[at], "(Match Quality = 50%)");
        at += 2;
    }
    EXPECT_EQ(game.figures.winner, game.card.slot(kMatchCount, Side::B));
}

} // namespace
} // namespace zf
