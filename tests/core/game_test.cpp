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

// What a move may touch besides the state: a scripted source that no draw may find empty, and
// the messages the move has for the player.
struct Ports {
    // Starts with an empty script, so a test must queue the draws it expects before it runs a
    // move.
    test::ScriptedRandom random;
    test::MessageLog messages;
};

// Where the player is, as far as the moves care: the card counts twice, with the picker
// closed and open.
enum class Place { Title, VenueChoice, Hiring, Card, CardPicker, Results };

// Folds the stages that differ only in their history or progress into one place, so that a move's
// allowed list need not name each of them. HiringFresh, HiringFourteen and HiringBack, for
// example, are all Hiring.
Place placeOf(Stage stage)
{
    // There is no default label, so a compiler that warns about unhandled enumerators points out a
    // stage added later.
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
    // Reached only by a stage without a case above. Such a stage would count as the title, and
    // refusedCases would then leave out bringItOn and quitGame for it.
    return Place::Title;
}

struct Move {
    std::string name;
    // The places where the move is accepted; refusedCases makes a refusal test from the stages in
    // other places.
    std::vector<Place> allowed;
    // Returns whether the move was accepted, which brings moves with different result types down
    // to one answer.
    std::function<bool(GameState&, Ports&)> run;
};

// Every move of the player with arguments that its own place would accept.
const std::vector<Move>& moves()
{
    // clang-format off
    static const std::vector<Move> all = {
        {"bringItOn", {Place::Title}, [](GameState& g, Ports& p) { return bringItOn(g, p.random); }},
        {"quitGame", {Place::Title, Place::Results},
         [](GameState& g, Ports& p) { return p.messages.take(quitGame(g)); }},
        {"tryAgain", {Place::Results}, [](GameState& g, Ports&) { return tryAgain(g); }},
        {"chooseVenue", {Place::VenueChoice}, [](GameState& g, Ports&) { return chooseVenue(g, 2); }},
        {"toggleHire", {Place::Hiring},
         [](GameState& g, Ports& p) {
             // toggleHire answers with more than yes or no. Hiring and releasing both count as
             // accepted here; only Refused is a refusal.
             return p.messages.take(toggleHire(g, 0)) != ToggleOutcome::Refused;
         }},
        {"sortRows", {Place::Hiring}, [](GameState& g, Ports&) { return sortRows(g, SortKey::Fee); }},
        {"confirmHires", {Place::Hiring},
         [](GameState& g, Ports& p) { return p.messages.take(confirmHires(g)); }},
        {"backToVenues", {Place::Hiring}, [](GameState& g, Ports&) { return backToVenues(g); }},
        {"openSlot", {Place::Card}, [](GameState& g, Ports&) { return openSlot(g, {7, Side::B}); }},
        {"markWinner", {Place::Card}, [](GameState& g, Ports&) { return markWinner(g, 5, Side::B); }},
        {"clearMatch", {Place::Card}, [](GameState& g, Ports&) { return clearMatch(g, 1); }},
        {"pickPerformer", {Place::CardPicker},
         [](GameState& g, Ports&) { return pickPerformer(g, 0); }},
        // The question is all the card's "Back" does: accepted means asked.
        {"askBackToHiring", {Place::Card},
         [](GameState& g, Ports& p) {
             // The outcome is not used here: a message in the log is the sign of acceptance. This
             // relies on the log being empty beforehand, as it is in a new Ports.
             p.messages.take(askBackToHiring(g));
             return !p.messages.shown.empty();
         }},
        {"answerBackToHiringYes", {Place::Card},
         [](GameState& g, Ports&) { return answerBackToHiring(g, Answer::Yes); }},
        {"confirmShow", {Place::Card},
         [](GameState& g, Ports& p) { return p.messages.take(confirmShow(g, p.random)); }},
    };
    // clang-format on
    return all;
}

struct RefusedCase {
    // Points into the static vector inside moves(), which outlives the tests. If moves() returned
    // its vector by value, this would dangle.
    const Move* move;
    Stage stage;
};

// Pairs each move with each stage and keeps the pairs whose place is not in the allowed list.
// quitGame, allowed in Title and Results, gets no case for TitleFresh, TitleAgain or Results, but
// does get one for CardPart. markWinner is allowed in Card alone, so it is also tried with the
// picker open, where it must be refused.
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

TEST_P(RefusedMove, changesNothingSaysNothingAndDrawsNothing)
{
    // The copy is taken after the stage is reached, so that the comparison below covers the move
    // alone.
    GameState game = test::reach(GetParam().stage);
    const GameState before = game;
    Ports ports;

    EXPECT_FALSE(GetParam().move->run(game, ports));

    EXPECT_EQ(game, before);
    EXPECT_TRUE(ports.messages.shown.empty());
    // Checked apart from the state, because a draw whose result is thrown away would leave the
    // state equal and still shift later random results.
    EXPECT_EQ(ports.random.drawn(), 0u);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(EveryMoveOutOfItsPlace, RefusedMove, testing::ValuesIn(refusedCases()),
                         [](const testing::TestParamInfo<RefusedCase>& info) {
                             // The move and the stage together make the name unique; either one
                             // alone occurs in several cases.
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

// Queues exactly the draws the case names, runs the move once, then checks the phase, the script
// and the invariants of the resulting state.
TEST_P(Transition, leadsToItsPhase)
{
    const TransitionCase& c = GetParam();
    GameState game = test::reach(c.from);
    Ports ports;
    // No drawn value is compared afterwards, so one fraction serves for all draws; what matters is
    // how many there are.
    for (int i = 0; i < c.draws; ++i)
        ports.random.add(0.5);

    EXPECT_TRUE(c.run(game, ports));

    EXPECT_EQ(game.phase, c.to);
    // Catches a move that draws too little. One that draws too much finds the script empty, so the
    // two together pin the number in the table.
    EXPECT_EQ(ports.random.remaining(), 0u);
    // An empty text means that no invariant is broken; otherwise the failure prints the text
    // returned.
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
                       [](GameState& g, Ports& p) { return p.messages.take(confirmHires(g)); },
                       Phase::Card, 0},
        TransitionCase{"confirmHiresAfterTheCardBack", Stage::HiringBack,
                       [](GameState& g, Ports& p) { return p.messages.take(confirmHires(g)); },
                       Phase::Card, 0},
        TransitionCase{"hiringBack", Stage::HiringFourteen,
                       [](GameState& g, Ports&) { return backToVenues(g); }, Phase::VenueChoice,
                       0},
        TransitionCase{"cardBackAnsweredYes", Stage::CardPart,
                       [](GameState& g, Ports&) { return answerBackToHiring(g, Answer::Yes); },
                       Phase::Hiring, 0},
        TransitionCase{"tryAgain", Stage::Results, [](GameState& g, Ports&) { return tryAgain(g); },
                       Phase::Title, 0}),
    test::CaseName{});
// clang-format on

TEST(ConfirmShow, onACompleteCardRunsTheShowAndLeadsToTheResults)
{
    GameState game = test::reach(Stage::CardComplete);
    // A seeded source instead of a script, since this test does not fix how many draws a show
    // takes. The fixed seed keeps the run repeatable.
    test::SeededRandom random(test::kFixtureSeed);
    test::MessageLog messages;

    EXPECT_TRUE(messages.take(confirmShow(game, random)));

    EXPECT_EQ(game.phase, Phase::Results);
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_FALSE(game.report.text.empty());
}

TEST(TryAgain, changesNothingButThePhase)
{
    GameState game = test::reach(Stage::Results);
    // A full copy with one field altered, so the comparison also covers the roster, the ledger and
    // the report, which must survive the return to the title.
    GameState expected = game;
    expected.phase = Phase::Title;

    ASSERT_TRUE(tryAgain(game));

    EXPECT_EQ(game, expected);
}

TEST(BringItOn, afterTryAgainRollsNewRatingsForEveryPerformer)
{
    GameState game = test::reach(Stage::TitleAgain);
    test::ScriptedRandom random;
    // Queues two draws per performer, drawval before ability, and so relies on bringItOn drawing
    // in that order. 99 and 119 are odd, so a whole-number rating never maps to itself: a known
    // draw of 49 becomes 50, a known ability of 59 becomes 60. A rating left at its known value
    // therefore fails.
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
// Needs Stage's own namespace for googletest to find it, which is why zf is closed and opened
// again around it. The tests below take a bare Stage as their parameter.
void PrintTo(Stage stage, std::ostream* out)
{
    *out << stageName(stage);
}
} // namespace zf::test

namespace zf {
namespace {

// The plain TEST of the same name further down does not use this fixture. These cases run under
// the prefix FromTitleAndResults, which keeps the two suites apart.
class QuitGame : public testing::TestWithParam<Stage> {};

TEST_P(QuitGame, saysMerryChristmasAfterWhichTheProgramEndsAndChangesNothing)
{
    GameState game = test::reach(GetParam());
    const GameState before = game;

    const Said<> said = quitGame(game);

    EXPECT_TRUE(said.outcome);
    // Must be an ASSERT: the lines below dereference the message.
    ASSERT_TRUE(said.message);
    EXPECT_EQ(said.message->text, "Merry Christmas!");
    EXPECT_EQ(said.message->buttons, Buttons::Ok);
    // The move ends nothing itself; it only hands back what is to follow once the box is answered.
    EXPECT_EQ(said.message->then, Then::EndProgram);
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
    // Built directly instead of through test::reach, so that no rating has been rolled yet and the
    // empty vectors below mean something.
    GameState game;
    ASSERT_TRUE(quitGame(game).outcome);
    EXPECT_TRUE(game.roster.drawval.empty());
    EXPECT_TRUE(game.roster.wages.empty());
}

// Each of the six triggers of a message and the exact box it asks for. Every box carries the
// title; a box changes nothing but, for the card's "Back" answered Yes, the phase; only
// "Merry Christmas!" ends the program once answered.
struct BoxCase : test::NamedCase<BoxCase> {
    // A plain function pointer, so a lambda in the table may not capture anything.
    GameState (*setUp)();
    void (*trigger)(GameState&, test::MessageLog&);
    // Left empty where the box has only an OK button; the test then makes no second move.
    std::optional<Answer> answer; // to the card's question, by its own move
    std::string_view text;
    // Compared with kMessageTitle, the one title shared by all boxes, not with a field of the
    // message.
    std::string_view title;
    Buttons buttons;
    Then then;
    // The only part of the state that a case may expect to change.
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

// The three wrappers drop the outcome, since a trigger returns nothing; the test judges by the
// message log.
void quitMove(GameState& g, test::MessageLog& m)
{
    m.take(quitGame(g));
}

void confirmHiresMove(GameState& g, test::MessageLog& m)
{
    m.take(confirmHires(g));
}

// Only asks the question. The answer is a separate move, made by the test from the case's answer
// field.
void askBackMove(GameState& g, test::MessageLog& m)
{
    m.take(askBackToHiring(g));
}

// clang-format off
const BoxCase kBoxCases[] = {
    {"quitOnTheTitle", [] { return test::reach(Stage::TitleFresh); }, quitMove,
     {}, "Merry Christmas!", "Santa Folbert Says...", Buttons::Ok, Then::EndProgram, Phase::Title},
    {"quitOnTheResults", [] { return test::reach(Stage::Results); }, quitMove,
     {}, "Merry Christmas!", "Santa Folbert Says...", Buttons::Ok, Then::EndProgram, Phase::Results},
    {"aFifteenthHire", reachHiringFourteen,
     [](GameState& g, test::MessageLog& m) {
         // Looked up by name because toggleHire takes a row number, and sorting changes the rows.
         // The performer must not be among the fourteen already hired, or the toggle would release
         // instead of asking for a fifteenth.
         m.take(toggleHire(g, test::rowOf(g.ledger.rows, "Voltrax")));
     },
     {}, "You have already chosen 14 members!", "Santa Folbert Says...", Buttons::Ok,
     Then::Nothing, Phase::Hiring},
    {"okWithThirteen",
     [] {
         GameState game = test::reach(Stage::HiringFourteen);
         // Leaves 14 - 1 = 13 hired. The check makes sure that the toggle released someone; with a
         // performer who was not hired it would be refused and fourteen would remain.
         EXPECT_EQ(toggleHire(game, test::rowOf(game.ledger.rows, "Pilk")).outcome,
                   ToggleOutcome::Released);
         return game;
     },
     confirmHiresMove, {}, "You need 14 people for for the show!", "Santa Folbert Says...",
     Buttons::Ok, Then::Nothing, Phase::Hiring},
    {"okOverBudget",
     [] {
         GameState game;
         test::rollKnown(game);
         // Set before the venue is chosen and the hiring begins, so that both work with these
         // wages. Fourteen at 9000 come to 126000, more than the budget allows; the number hired
         // is right, so the only objection left is the money.
         game.roster.wages.assign(kRosterSize, 9000);
         EXPECT_TRUE(chooseVenue(game, 5));
         test::hireFourteen(game);
         return game;
     },
     confirmHiresMove, {}, "You can't afford all these people!", "Santa Folbert Says...",
     Buttons::Ok, Then::Nothing, Phase::Hiring},
    {"cardBackAnsweredNo", reachCardPart, askBackMove, Answer::No,
     "All matches booked so far will be cleared.\r\n\r\nAre you sure you want to go back?",
     "Santa Folbert Says...", Buttons::YesNo, Then::Nothing, Phase::Card},
    {"cardBackAnsweredYes", reachCardPart, askBackMove, Answer::Yes,
     "All matches booked so far will be cleared.\r\n\r\nAre you sure you want to go back?",
     "Santa Folbert Says...", Buttons::YesNo, Then::Nothing, Phase::Hiring},
    {"confirmShowOnAnUnfinishedCard", reachCardPart,
     [](GameState& g, test::MessageLog& m) {
         // An empty script: an unfinished card has to be turned down before the show draws
         // anything.
         test::ScriptedRandom noDraws;
         m.take(confirmShow(g, noDraws));
     },
     {}, "You haven't finished booking the card yet!", "Santa Folbert Says...", Buttons::Ok,
     Then::Nothing, Phase::Card},
};
// clang-format on

class MessageBoxShown : public testing::TestWithParam<BoxCase> {};

TEST_P(MessageBoxShown, isTheGamesOwnBoxWordForWordAndChangesNothingElse)
{
    const BoxCase& c = GetParam();
    GameState game = c.setUp();
    GameState expected = game;
    // For the Yes answer this is the whole difference: what was booked on the card is still in the
    // state straight after the move.
    expected.phase = c.phaseAfter;
    test::MessageLog messages;

    c.trigger(game, messages);
    if (c.answer) {
        // Yes is accepted and returns true; No returns false and leaves the phase at Card.
        EXPECT_EQ(answerBackToHiring(game, *c.answer), *c.answer == Answer::Yes);
    }

    // Exactly one box, and an ASSERT because the lines below read element 0.
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, c.text);
    EXPECT_EQ(kMessageTitle, c.title);
    EXPECT_EQ(messages.shown[0].buttons, c.buttons);
    EXPECT_EQ(messages.shown[0].then, c.then);
    EXPECT_EQ(game, expected);
}

INSTANTIATE_TEST_SUITE_P(EveryTrigger, MessageBoxShown, testing::ValuesIn(kBoxCases),
                         test::CaseName{});

} // namespace
} // namespace zf
