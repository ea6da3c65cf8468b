// SPDX-License-Identifier: MIT
#include "fakes.h"
#include "game.h"
#include "invariants.h"
#include "named_case.h"
#include "play.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace zf {
namespace {

using test::Stage;

// What a move may touch besides the state: every port, scripted so that a move that should
// have been refused but went ahead would show it (the Yes would take the card's "Back").
struct Ports {
    test::ScriptedRandom random;
    test::FakeMessageBox messages;
    test::FakeProgramEnd end;
};

// Where the player is, as far as the moves care: the card counts twice, with the picker
// closed and open.
enum class Place { Title, VenueChoice, Hiring, Card, CardPicker, Results };

Place placeOf(Stage stage)
{
    switch (stage) {
    case Stage::TitleFresh:
    case Stage::TitleAgain: return Place::Title;
    case Stage::VenueFirst:
    case Stage::VenueAgain: return Place::VenueChoice;
    case Stage::HiringFresh:
    case Stage::HiringFourteen:
    case Stage::HiringBack: return Place::Hiring;
    case Stage::CardFresh:
    case Stage::CardPart:
    case Stage::CardComplete: return Place::Card;
    case Stage::CardPicker: return Place::CardPicker;
    case Stage::Results: return Place::Results;
    }
    return Place::Title;
}

struct Move {
    std::string name;
    std::vector<Place> allowed;
    std::function<bool(GameState&, Ports&)> run;
};

// Every move of the player with arguments that its own place would accept.
const std::vector<Move>& moves()
{
    // clang-format off
    static const std::vector<Move> all = {
        {"bringItOn", {Place::Title}, [](GameState& g, Ports& p) { return bringItOn(g, p.random); }},
        {"quitGame", {Place::Title, Place::Results},
         [](GameState& g, Ports& p) { return quitGame(g, p.messages, p.end); }},
        {"tryAgain", {Place::Results}, [](GameState& g, Ports&) { return tryAgain(g); }},
        {"chooseVenue", {Place::VenueChoice}, [](GameState& g, Ports&) { return chooseVenue(g, 2); }},
        {"toggleHire", {Place::Hiring},
         [](GameState& g, Ports& p) {
             return toggleHire(g, 0, p.messages) != ToggleOutcome::Refused;
         }},
        {"sortRows", {Place::Hiring}, [](GameState& g, Ports&) { return sortRows(g, SortKey::Fee); }},
        {"confirmHires", {Place::Hiring},
         [](GameState& g, Ports& p) { return confirmHires(g, p.messages); }},
        {"backToVenues", {Place::Hiring}, [](GameState& g, Ports&) { return backToVenues(g); }},
        {"openSlot", {Place::Card}, [](GameState& g, Ports&) { return openSlot(g, {7, Side::B}); }},
        {"markWinner", {Place::Card}, [](GameState& g, Ports&) { return markWinner(g, 5, Side::B); }},
        {"clearMatch", {Place::Card}, [](GameState& g, Ports&) { return clearMatch(g, 1); }},
        {"pickPerformer", {Place::CardPicker},
         [](GameState& g, Ports&) { return pickPerformer(g, 0); }},
        {"backToHiring", {Place::Card},
         [](GameState& g, Ports& p) { return backToHiring(g, p.messages); }},
        {"confirmShow", {Place::Card},
         [](GameState& g, Ports& p) { return confirmShow(g, p.random, p.messages); }},
    };
    // clang-format on
    return all;
}

struct RefusedCase {
    const Move* move;
    Stage stage;
};

std::vector<RefusedCase> refusedCases()
{
    std::vector<RefusedCase> cases;
    for (const Move& move : moves()) {
        for (Stage stage : test::kStages) {
            if (std::find(move.allowed.begin(), move.allowed.end(), placeOf(stage))
                == move.allowed.end())
                cases.push_back({&move, stage});
        }
    }
    return cases;
}

void PrintTo(const RefusedCase& c, std::ostream* out)
{
    *out << c.move->name << " in " << test::stageName(c.stage);
}

class RefusedMove : public testing::TestWithParam<RefusedCase> {};

TEST_P(RefusedMove, changesNothingAndTouchesNoPort)
{
    GameState game = test::reach(GetParam().stage);
    const GameState before = game;
    Ports ports;
    ports.messages.answer(Answer::Yes);

    EXPECT_FALSE(GetParam().move->run(game, ports));

    EXPECT_EQ(game, before);
    EXPECT_TRUE(ports.messages.shown.empty());
    EXPECT_EQ(ports.end.calls, 0);
    EXPECT_EQ(ports.random.drawn(), 0u);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(EveryMoveOutOfItsPlace, RefusedMove, testing::ValuesIn(refusedCases()),
                         [](const testing::TestParamInfo<RefusedCase>& info) {
                             return info.param.move->name + "_in"
                                 + std::string(test::stageName(info.param.stage));
                         });
// clang-format on

// The moves that change the phase, each from a state where it is accepted.
struct TransitionCase : test::NamedCase<TransitionCase> {
    Stage from;
    std::function<bool(GameState&, Ports&)> run;
    Phase to;
    int draws; // how many fractions the move takes from the scripted source
};

class Transition : public testing::TestWithParam<TransitionCase> {};

TEST_P(Transition, leadsToItsPhase)
{
    const TransitionCase& c = GetParam();
    GameState game = test::reach(c.from);
    Ports ports;
    for (int i = 0; i < c.draws; ++i)
        ports.random.add(0.5);
    ports.messages.answer(Answer::Yes);

    EXPECT_TRUE(c.run(game, ports));

    EXPECT_EQ(game.phase, c.to);
    EXPECT_EQ(ports.random.remaining(), 0u);
    EXPECT_EQ(test::brokenInvariant(game), "");
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    TheTransitionTable, Transition,
    testing::Values(
        TransitionCase{"bringItOnFromTheTitle", Stage::TitleFresh,
                       [](GameState& g, Ports& p) { return bringItOn(g, p.random); },
                       Phase::VenueChoice, 138},
        TransitionCase{"bringItOnAfterTryAgain", Stage::TitleAgain,
                       [](GameState& g, Ports& p) { return bringItOn(g, p.random); },
                       Phase::VenueChoice, 138},
        TransitionCase{"chooseVenue", Stage::VenueFirst,
                       [](GameState& g, Ports&) { return chooseVenue(g, 5); }, Phase::Hiring, 0},
        TransitionCase{"chooseVenueAfterTheHiringBack", Stage::VenueAgain,
                       [](GameState& g, Ports&) { return chooseVenue(g, 1); }, Phase::Hiring, 0},
        TransitionCase{"confirmHires", Stage::HiringFourteen,
                       [](GameState& g, Ports& p) { return confirmHires(g, p.messages); },
                       Phase::Card, 0},
        TransitionCase{"confirmHiresAfterTheCardBack", Stage::HiringBack,
                       [](GameState& g, Ports& p) { return confirmHires(g, p.messages); },
                       Phase::Card, 0},
        TransitionCase{"hiringBack", Stage::HiringFourteen,
                       [](GameState& g, Ports&) { return backToVenues(g); }, Phase::VenueChoice,
                       0},
        TransitionCase{"cardBackAnsweredYes", Stage::CardPart,
                       [](GameState& g, Ports& p) { return backToHiring(g, p.messages); },
                       Phase::Hiring, 0},
        TransitionCase{"tryAgain", Stage::Results, [](GameState& g, Ports&) { return tryAgain(g); },
                       Phase::Title, 0}),
    test::CaseName{});
// clang-format on

TEST(ConfirmShow, onACompleteCardRunsTheShowAndLeadsToTheResults)
{
    GameState game = test::reach(Stage::CardComplete);
    test::SeededRandom random(test::kFixtureSeed);
    test::FakeMessageBox messages;

    EXPECT_TRUE(confirmShow(game, random, messages));

    EXPECT_EQ(game.phase, Phase::Results);
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_FALSE(game.report.text.empty());
}

TEST(TryAgain, changesNothingButThePhase)
{
    GameState game = test::reach(Stage::Results);
    GameState expected = game;
    expected.phase = Phase::Title;

    ASSERT_TRUE(tryAgain(game));

    EXPECT_EQ(game, expected);
}

TEST(BringItOn, afterTryAgainRollsNewRatingsForEveryPerformer)
{
    GameState game = test::reach(Stage::TitleAgain);
    test::ScriptedRandom random;
    for (int i = 0; i < kRosterSize; ++i) {
        random.addInt(99 - test::knownDraw(i), 80, 20);
        random.addInt(119 - test::knownAbility(i), 80, 20);
    }

    ASSERT_TRUE(bringItOn(game, random));

    for (int i = 0; i < kRosterSize; ++i) {
        const auto k = static_cast<std::size_t>(i);
        EXPECT_EQ(game.roster.drawval[k], 99 - test::knownDraw(i));
        EXPECT_EQ(game.roster.ability[k], 119 - test::knownAbility(i));
    }
}

} // namespace
} // namespace zf

namespace zf::test {
void PrintTo(Stage stage, std::ostream* out)
{
    *out << stageName(stage);
}
} // namespace zf::test

namespace zf {
namespace {

class QuitGame : public testing::TestWithParam<Stage> {};

TEST_P(QuitGame, saysMerryChristmasThenEndsTheProgramOnceAndChangesNothing)
{
    GameState game = test::reach(GetParam());
    const GameState before = game;
    test::FakeMessageBox messages;
    test::RecordingEnd end(messages);

    EXPECT_TRUE(quitGame(game, messages, end));

    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, "Merry Christmas!");
    EXPECT_EQ(messages.shown[0].buttons, Buttons::Ok);
    EXPECT_EQ(end.messagesBeforeEnd, std::vector<std::size_t>{1}) << "once, after the message";
    EXPECT_EQ(game, before);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(FromTitleAndResults, QuitGame,
                         testing::Values(Stage::TitleFresh, Stage::TitleAgain, Stage::Results),
                         [](const testing::TestParamInfo<Stage>& info) {
                             return std::string(test::stageName(info.param));
                         });
// clang-format on

TEST(QuitGame, onTheFirstScreenNeverRollsARating)
{
    GameState game;
    test::FakeMessageBox messages;
    test::FakeProgramEnd end;
    ASSERT_TRUE(quitGame(game, messages, end));
    EXPECT_TRUE(game.roster.drawval.empty());
    EXPECT_TRUE(game.roster.wages.empty());
}

// Each of the six triggers of a message and the exact box it shows. Every box carries the
// title; a box changes nothing but, for the card's "Back" answered Yes, the phase.
struct BoxCase : test::NamedCase<BoxCase> {
    GameState (*setUp)();
    bool (*trigger)(GameState&, test::FakeMessageBox&);
    std::optional<Answer> answer;
    std::string_view text;
    std::string_view title;
    Buttons buttons;
    Phase phaseAfter;
};

GameState reachHiringFourteen()
{
    return test::reach(Stage::HiringFourteen);
}

GameState reachCardPart()
{
    return test::reach(Stage::CardPart);
}

bool confirmHiresMove(GameState& g, test::FakeMessageBox& m)
{
    return confirmHires(g, m);
}

bool backToHiringMove(GameState& g, test::FakeMessageBox& m)
{
    return backToHiring(g, m);
}

// clang-format off
const BoxCase kBoxCases[] = {
    {"quitOnTheTitle", [] { return test::reach(Stage::TitleFresh); },
     [](GameState& g, test::FakeMessageBox& m) {
         test::FakeProgramEnd end;
         return quitGame(g, m, end);
     },
     {}, "Merry Christmas!", "Santa Folbert Says...", Buttons::Ok, Phase::Title},
    {"quitOnTheResults", [] { return test::reach(Stage::Results); },
     [](GameState& g, test::FakeMessageBox& m) {
         test::FakeProgramEnd end;
         return quitGame(g, m, end);
     },
     {}, "Merry Christmas!", "Santa Folbert Says...", Buttons::Ok, Phase::Results},
    {"aFifteenthHire", reachHiringFourteen,
     [](GameState& g, test::FakeMessageBox& m) {
         return toggleHire(g, test::rowOf(g.ledger.rows, "Voltrax"), m) != ToggleOutcome::Refused;
     },
     {}, "You have already chosen 14 members!", "Santa Folbert Says...", Buttons::Ok,
     Phase::Hiring},
    {"okWithThirteen",
     [] {
         GameState game = test::reach(Stage::HiringFourteen);
         test::FakeMessageBox messages;
         EXPECT_EQ(toggleHire(game, test::rowOf(game.ledger.rows, "Pilk"), messages),
                   ToggleOutcome::Released);
         return game;
     },
     confirmHiresMove, {}, "You need 14 people for for the show!", "Santa Folbert Says...",
     Buttons::Ok, Phase::Hiring},
    {"okOverBudget",
     [] {
         GameState game;
         test::rollKnown(game);
         game.roster.wages.assign(kRosterSize, 9000);
         EXPECT_TRUE(chooseVenue(game, 5));
         test::hireFourteen(game);
         return game;
     },
     confirmHiresMove, {}, "You can't afford all these people!", "Santa Folbert Says...",
     Buttons::Ok, Phase::Hiring},
    {"cardBackAnsweredNo", reachCardPart, backToHiringMove, Answer::No,
     "All matches booked so far will be cleared.\r\n\r\nAre you sure you want to go back?",
     "Santa Folbert Says...", Buttons::YesNo, Phase::Card},
    {"cardBackAnsweredYes", reachCardPart, backToHiringMove, Answer::Yes,
     "All matches booked so far will be cleared.\r\n\r\nAre you sure you want to go back?",
     "Santa Folbert Says...", Buttons::YesNo, Phase::Hiring},
    {"confirmShowOnAnUnfinishedCard", reachCardPart,
     [](GameState& g, test::FakeMessageBox& m) {
         test::ScriptedRandom noDraws;
         return confirmShow(g, noDraws, m);
     },
     {}, "You haven't finished booking the card yet!", "Santa Folbert Says...", Buttons::Ok,
     Phase::Card},
};
// clang-format on

class MessageBoxShown : public testing::TestWithParam<BoxCase> {};

TEST_P(MessageBoxShown, isTheGamesOwnBoxWordForWordAndChangesNothingElse)
{
    const BoxCase& c = GetParam();
    GameState game = c.setUp();
    GameState expected = game;
    expected.phase = c.phaseAfter;
    test::FakeMessageBox messages;
    if (c.answer)
        messages.answer(*c.answer);

    c.trigger(game, messages);

    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, c.text);
    EXPECT_EQ(kMessageTitle, c.title);
    EXPECT_EQ(messages.shown[0].buttons, c.buttons);
    EXPECT_EQ(game, expected);
}

INSTANTIATE_TEST_SUITE_P(EveryTrigger, MessageBoxShown, testing::ValuesIn(kBoxCases),
                         test::CaseName{});

} // namespace
} // namespace zf
