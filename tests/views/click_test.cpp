// SPDX-License-Identifier: MIT
// Every kind of click through the one dispatch, from a game brought to the window's state by
// the rules: what it returns, where the game is then, and which messages it put up; how a
// message is answered, how the program ends, and what a front end is told to draw.

#include "fakes.h"
#include "form1_view.h"
#include "form2_view.h"
#include "form3_view.h"
#include "form4_view.h"
#include "form5_view.h"
#include "game.h"
#include "named_case.h"
#include "play.h"
#include "window_view.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace zf {
namespace {

using test::SeededRandom;
using test::Stage;

// Builds the click from the control's name alone, since the dispatch finds controls by name and
// not by object. The index matters for controls with rows or entries, such as the grid and the
// picker; the others are clicked with the default 0.
Click at(const Control& control, int index = 0)
{
    return {control.name, index};
}

// The control of a message's button that gives the answer.
std::string_view buttonFor(const Message& message, Answer answer)
{
    // Only the buttons of the message's own kind are searched, so asking for an answer that kind
    // does not offer fails the test here. The failure does not stop the test, which is why a name
    // still has to be returned.
    for (const MessageButton& button : messageButtonsOf(message.buttons)) {
        if (button.answer == answer)
            return button.name;
    }
    ADD_FAILURE() << "no button answers the message " << message.text;
    return {};
}

// One click from one stage and all that must follow from it. The rows fill the fields by position
// after the case's name, so the order of the fields is part of every row.
struct ClickCase : test::NamedCase<ClickCase> {
    Stage stage;
    // The window the click is sent to, which need not be the one of the game's phase: one row
    // sends a title click while the game is in the hiring.
    Phase window;
    Click click;
    std::vector<Answer> answers; // to the Yes/No messages the click puts up; an OK one gets Ok
    Outcome outcome;             // of the last click: the click, or the last answer
    Phase phaseAfter;
    // The whole list is compared, so a message too many fails as surely as a missing one. Its
    // length also limits the answering loop of the test.
    std::vector<std::string_view> messages; // put up, in order
    // What the move changed; a click that comes to Unchanged must change nothing at all.
    bool (*changed)(const GameState& game) = nullptr;
};

class ClickTest : public testing::TestWithParam<ClickCase> {};

// Plays the click, then answers messages until none is up, and checks the last response together
// with the game and the session. The outcome compared is therefore that of the last answer when
// the click asked something: the back question answered Yes ends in Moved, though the click itself
// returned Unchanged.
TEST_P(ClickTest, aClickCallsItsRuleAndSaysWhatToRedraw)
{
    const ClickCase& c = GetParam();
    GameState game = test::reach(c.stage);
    SeededRandom random(test::kFixtureSeed);
    // The session works on game itself and not on a copy, so the state to compare with has to be
    // taken before the first click.
    const GameState before = game;
    Session session{game, random};

    Response response = click(session, c.window, c.click);
    std::vector<std::string_view> shown;
    std::size_t answered = 0;
    // The bound lets in one message more than expected and then stops. With one expected message
    // at most two are collected, which is enough to fail the comparison below, and a message that
    // kept coming back could not hold the test forever.
    while (response.message && shown.size() <= c.messages.size()) {
        shown.push_back(response.message->text);
        // Scripted answers are used up in order, and after the last one each message gets Ok. A
        // row with only OK messages can so leave its answers empty.
        const Answer answer = answered < c.answers.size() ? c.answers[answered++] : Answer::Ok;
        // The answer is a click like any other, sent by the button's name to the window the last
        // response named.
        response = click(session, response.window, {buttonFor(*response.message, answer)});
    }

    EXPECT_EQ(response.outcome, c.outcome);
    EXPECT_EQ(game.phase, c.phaseAfter);
    EXPECT_EQ(shown, c.messages);
    // Catches a question that was never put: without this a row scripted with Yes would pass its
    // answer by unnoticed.
    EXPECT_EQ(answered, c.answers.size()) << "a scripted answer was not asked for";
    EXPECT_EQ(session.ended, c.outcome == Outcome::Ended);
    // These two outcomes promise an untouched game, so the whole state is compared. After Moved or
    // Redraw the state is expected to differ, and the row's own check looks at the part that
    // matters.
    if (c.outcome == Outcome::Unchanged || c.outcome == Outcome::Ended) {
        EXPECT_TRUE(game == before) << "the click changed the game";
    }
    if (c.changed) {
        EXPECT_TRUE(c.changed(game)) << "the click did not make its change";
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Windows, ClickTest,
    testing::Values(
        ClickCase{"bringItOnRollsTheRoster", Stage::TitleFresh, Phase::Title, at(Form1View::bringItOn), {},
                  Outcome::Moved, Phase::VenueChoice, {},
                  [](const GameState& g) { return g.roster.wages.size() == kRosterSize; }},
        ClickCase{"notUpToItSaysGoodbyeAndEnds", Stage::TitleFresh, Phase::Title, at(Form1View::notUpToIt), {},
                  Outcome::Ended, Phase::Title, {kMerryChristmas}},
        ClickCase{"theIntroTakesNoClick", Stage::TitleFresh, Phase::Title, at(Form1View::intro), {},
                  Outcome::Unchanged, Phase::Title, {}},
        ClickCase{"aZoneChoosesItsVenue", Stage::VenueFirst, Phase::VenueChoice,
                  at(Form2View::zone(5)), {}, Outcome::Moved, Phase::Hiring, {},
                  [](const GameState& g) { return g.venue == kVenues[4]; }},
        ClickCase{"theBudgetCaptionTakesNoClick", Stage::VenueFirst, Phase::VenueChoice,
                  at(Form2View::budget), {}, Outcome::Unchanged, Phase::VenueChoice, {}},
        ClickCase{"aGridRowHires", Stage::HiringFresh, Phase::Hiring, at(Form3View::grid, 3), {},
                  Outcome::Redraw, Phase::Hiring, {},
                  [](const GameState& g) {
                      // Rows count from 0, so index 3 is the fourth row. The count of 1 shows that
                      // no other row was hired along with it.
                      return g.ledger.rows[3].hired && g.ledger.numbooked == 1;
                  }},
        ClickCase{"aFifteenthHireIsRefusedWithItsMessage", Stage::HiringFourteen, Phase::Hiring,
                  at(Form3View::grid, 20), {}, Outcome::Unchanged, Phase::Hiring,
                  {kAlreadyChosen14}},
        ClickCase{"goSortsByTheChosenEntry", Stage::HiringFresh, Phase::Hiring, at(Form3View::go, 1),
                  {}, Outcome::Redraw, Phase::Hiring, {},
                  [](const GameState& g) {
                      // Entry 1 of the sort list orders by draw, lowest first. Performers with
                      // equal draws may stand in either order, since is_sorted only rejects a row
                      // that is lower than the one before it.
                      return std::is_sorted(g.ledger.rows.begin(), g.ledger.rows.end(),
                                            [](const HireRow& a, const HireRow& b) {
                                                return a.drawval < b.drawval;
                                            });
                  }},
        ClickCase{"goWithoutAnEntryChangesNothing", Stage::HiringFresh, Phase::Hiring,
                  at(Form3View::go, 4), {}, Outcome::Unchanged, Phase::Hiring, {}},
        ClickCase{"okWithTooFewIsRefused", Stage::HiringFresh, Phase::Hiring, at(Form3View::ok), {},
                  Outcome::Unchanged, Phase::Hiring, {kNeed14}},
        ClickCase{"okWithFourteenMovesToTheCard", Stage::HiringFourteen, Phase::Hiring,
                  at(Form3View::ok), {}, Outcome::Moved, Phase::Card, {},
                  [](const GameState& g) { return g.card.List1.size() == kShowSize; }},
        ClickCase{"backGoesToTheVenues", Stage::HiringFourteen, Phase::Hiring,
                  at(Form3View::back), {}, Outcome::Moved, Phase::VenueChoice, {}},
        ClickCase{"aSlotOpensThePicker", Stage::CardFresh, Phase::Card,
                  at(Form4View::slot(4, Side::B)), {}, Outcome::Redraw, Phase::Card, {},
                  [](const GameState& g) {
                      // Both parts are needed: the picker is open, and the slot it will fill is
                      // the one clicked, match 4 side B.
                      return g.card.pickerOpen && g.card.bookwhich == SlotRef{4, Side::B};
                  }},
        ClickCase{"aPickerEntryWhileClosedChangesNothing", Stage::CardFresh, Phase::Card,
                  at(Form4View::picker, 0), {}, Outcome::Unchanged, Phase::Card, {}},
        ClickCase{"anArrowMarksItsSide", Stage::CardFresh, Phase::Card,
                  at(Form4View::arrow(6, Side::A)), {}, Outcome::Redraw, Phase::Card, {},
                  [](const GameState& g) { return g.card.mark(6) == WinnerMark::SideA; }},
        ClickCase{"clearEmptiesItsMatch", Stage::CardComplete, Phase::Card, at(Form4View::clear(2)),
                  {}, Outcome::Redraw, Phase::Card, {},
                  [](const GameState& g) {
                      // A complete card has all 14 performers booked and List1 empty. Clearing
                      // match 2 empties its two slots and puts their two performers back, hence
                      // the size of 2.
                      return g.card.slot(2, Side::A) == kEmptySlot
                          && g.card.slot(2, Side::B) == kEmptySlot && g.card.List1.size() == 2;
                  }},
        ClickCase{"confirmOnAnUnfinishedCardIsRefused", Stage::CardFresh, Phase::Card,
                  at(Form4View::confirm), {}, Outcome::Unchanged, Phase::Card,
                  {kCardNotFinished}},
        ClickCase{"confirmOnAFullCardRunsTheShow", Stage::CardComplete, Phase::Card,
                  at(Form4View::confirm), {}, Outcome::Moved, Phase::Results, {},
                  [](const GameState& g) {
                      // Running the show must leave both texts the results window needs, the
                      // report and the verdict; their wording is not checked here.
                      return !g.report.text.empty() && !g.verdictText.empty();
                  }},
        ClickCase{"backAnsweredNoStaysOnTheCard", Stage::CardComplete, Phase::Card,
                  at(Form4View::back), {Answer::No}, Outcome::Unchanged, Phase::Card,
                  {kBackToHiringQuestion}},
        ClickCase{"backAnsweredYesGoesToTheHiring", Stage::CardComplete, Phase::Card,
                  at(Form4View::back), {Answer::Yes}, Outcome::Moved, Phase::Hiring,
                  {kBackToHiringQuestion},
                  [](const GameState& g) { return g.ledger.numbooked == kShowSize; }},
        ClickCase{"tryAgainGoesToTheTitle", Stage::Results, Phase::Results, at(Form5View::tryAgain), {},
                  Outcome::Moved, Phase::Title, {}},
        ClickCase{"quitterSaysGoodbyeAndEnds", Stage::Results, Phase::Results, at(Form5View::quitter), {},
                  Outcome::Ended, Phase::Results, {kMerryChristmas}},
        // A click on a window that is not the game's phase (one still on its way to a hidden
        // window) is refused by the rules.
        ClickCase{"aTitleClickDuringTheHiringChangesNothing", Stage::HiringFresh, Phase::Title,
                  at(Form1View::bringItOn), {}, Outcome::Unchanged, Phase::Hiring, {}},
        ClickCase{"aNameTheWindowHasNotChangesNothing", Stage::CardFresh, Phase::Card, at(Form3View::grid),
                  {}, Outcome::Unchanged, Phase::Card, {}}),
    test::CaseName{});
// clang-format on

// A click on every control of the window, at index 0 and at a row or entry most windows have,
// the close box, and the buttons of both kinds of message.
std::vector<Click> everyClickOn(Phase window)
{
    // The list holds two clicks for each control of the window, one for the close box and one for
    // each message button. It is built from the window's own description, so a control added there
    // is covered without a change here.
    std::vector<Click> clicks;
    for (const Control& control : controlsOf(window)) {
        clicks.push_back({control.name, 0});
        // Index 3 reaches past the first row or entry, so that a grid or a picker is not tried at
        // its first line only.
        clicks.push_back({control.name, 3});
    }
    clicks.push_back({kCloseBox});
    // Both kinds of button are included whatever message is up, so that an OK sent to a Yes/No
    // question, or a Yes sent to an OK message, is tried too.
    for (Buttons buttons : {Buttons::Ok, Buttons::YesNo}) {
        for (const MessageButton& button : messageButtonsOf(buttons))
            clicks.push_back({button.name});
    }
    return clicks;
}

// The sweep below goes through all of these, so that clicks are also sent to windows that are not
// on screen.
constexpr std::array<Phase, 5> kWindows = {Phase::Title, Phase::VenueChoice, Phase::Hiring,
                                           Phase::Card, Phase::Results};

// Tells whether the click is on a button of this message. Only the name is compared and the index
// is ignored; the window is left for the caller to check.
bool answers(const Message& message, const Click& c)
{
    const auto buttons = messageButtonsOf(message.buttons);
    return std::any_of(buttons.begin(), buttons.end(),
                       [&](const MessageButton& b) { return b.name == c.control; });
}

// Every click on every window is refused, but for the buttons of a message up on the window on
// screen: nothing changes, nothing is said or drawn.
void expectNoClickActs(Session& session)
{
    // The state, the message up and the end flag are copied before the sweep, and each click is
    // measured against these copies. The game must stay equal to the copy throughout, or the later
    // clicks would be judged from another starting point.
    const GameState before = session.game;
    const std::optional<Message> asking = session.asking;
    const bool ended = session.ended;
    for (Phase window : kWindows) {
        for (const Click& c : everyClickOn(window)) {
            // The one kind of click that may act is left out: a button of the message that is up,
            // on the window of the game's phase, while the program runs. The same button on
            // another window is still tried, and once the session has ended nothing is skipped.
            if (asking && !ended && window == before.phase && answers(*asking, c))
                continue;
            const Response response = click(session, window, c);
            // A refused click returns Unchanged, puts up no message, hands over nothing to draw,
            // and leaves the message up, the end flag and the game as they were. All of these must
            // hold, since a click could leave the game alone and still take the message down.
            if (response.outcome == Outcome::Unchanged && !response.message
                && std::holds_alternative<std::monostate>(response.shown)
                && session.asking == asking && session.ended == ended && session.game == before)
                continue;
            // The first click that acts is reported by window, control and index, and the sweep
            // stops there, because the clicks after it would start from a changed session.
            ADD_FAILURE() << windowName(window) << " " << c.control << " " << c.index << " acted";
            return;
        }
    }
}

// The messages a click puts up, each over its window.
struct AskCase : test::NamedCase<AskCase> {
    Stage stage;
    // Here this is the window of the stage's own phase, as the message can only be answered where
    // it is up.
    Phase window;
    Click click;
    // Compared as a whole: text, kind of buttons and what follows the answer. Rows that give only
    // the text expect the defaults for the rest.
    Message message;
};

// clang-format off
const AskCase kAskCases[] = {
    {"merryChristmas", Stage::TitleFresh, Phase::Title, at(Form1View::notUpToIt),
     {kMerryChristmas, Buttons::Ok, Then::EndProgram}},
    {"aFifteenthHire", Stage::HiringFourteen, Phase::Hiring, at(Form3View::grid, 20), {kAlreadyChosen14}},
    {"tooFewHires", Stage::HiringFresh, Phase::Hiring, at(Form3View::ok), {kNeed14}},
    {"anUnfinishedCard", Stage::CardFresh, Phase::Card, at(Form4View::confirm), {kCardNotFinished}},
    {"theBackQuestion", Stage::CardComplete, Phase::Card, at(Form4View::back),
     {kBackToHiringQuestion, Buttons::YesNo}},
};
// clang-format on

class MessageUp : public testing::TestWithParam<AskCase> {};

// Puts the message up, sweeps all windows for clicks that act while it waits, then answers it by
// its first button. The sweep has to come before the answer, while the session is still asking.
TEST_P(MessageUp, onlyItsButtonsOnItsWindowActAndTheFirstTakesItDown)
{
    const AskCase& c = GetParam();
    GameState game = test::reach(c.stage);
    // The source is given no draws, as neither asking nor answering these messages has to roll
    // anything.
    test::ScriptedRandom noDraws;
    Session session{game, noDraws};
    const GameState before = game;

    const Response asked = click(session, c.window, c.click);

    // Asking counts as Unchanged, so the outcome alone does not tell a refusal that says something
    // from one that says nothing; the message in the response does.
    EXPECT_EQ(asked.outcome, Outcome::Unchanged);
    EXPECT_EQ(asked.message, c.message);
    // The message is held in two places: the response hands it to the front end, and the session
    // keeps it so that the next click is taken as its answer.
    EXPECT_EQ(session.asking, c.message);
    EXPECT_EQ(game, before) << "putting the message up changed the game";
    // A control, the close box, the other kind's buttons, and its own buttons on a window
    // not on screen.
    expectNoClickActs(session);

    // Any button takes the message down, so the first will do for both kinds. The outcome is not
    // checked, because it differs: Merry Christmas ends the program, while the others do not.
    const MessageButton first = messageButtonsOf(c.message.buttons).front();
    const Response answered = click(session, c.window, {first.name});
    EXPECT_FALSE(session.asking);
    EXPECT_FALSE(answered.message);
}

INSTANTIATE_TEST_SUITE_P(EveryMessage, MessageUp, testing::ValuesIn(kAskCases), test::CaseName{});

// Asks the back question twice over one session, answering No and then Yes, and compares with the
// same starting state both times. That the second round starts from an unchanged game is what the
// checks after No establish.
TEST(BackQuestion, isTwoMovesNoLeavesEverythingAndYesGoesToTheHiresAsTheyWere)
{
    GameState game = test::reach(Stage::CardPart);
    test::ScriptedRandom noDraws;
    Session session{game, noDraws};
    const GameState before = game;

    // This must stop the test on failure, since without a message up the "No" below would be an
    // ordinary refused click and would seem to pass.
    ASSERT_TRUE(click(session, Phase::Card, at(Form4View::back)).message);
    EXPECT_EQ(game, before) << "asking changed the game";
    const Response no = click(session, Phase::Card, {"No"});
    EXPECT_EQ(no.outcome, Outcome::Unchanged);
    EXPECT_EQ(no.window, Phase::Card);
    EXPECT_EQ(game, before) << "No changed the game";

    // The question has to be asked again, because No took it down.
    ASSERT_TRUE(click(session, Phase::Card, at(Form4View::back)).message);
    const Response yes = click(session, Phase::Card, {"Yes"});

    EXPECT_EQ(yes.outcome, Outcome::Moved);
    EXPECT_EQ(yes.window, Phase::Hiring);
    EXPECT_EQ(yes.reset, ShowReset{}) << "the sort key and the grid stay as the player left them";
    const auto* hiring = std::get_if<Form3View::Shown>(&yes.shown);
    // The pointer is null when the response carries another window's contents or none, so the test
    // must stop before reading through it.
    ASSERT_NE(hiring, nullptr);
    // Hired performers stay hired whether booked or not: the card was only partly filled, yet the
    // count is the full 14.
    EXPECT_EQ(hiring->numbooked, "14");
    EXPECT_EQ(hiring->costing, std::to_string(before.ledger.costing));
    EXPECT_EQ(test::hiredNames(game.ledger), test::hiredNames(before.ledger));
    EXPECT_FALSE(session.asking);
}

class CloseBox : public testing::TestWithParam<Stage> {};

// The parameter is a stage for each of the five windows, and the close box is clicked on whichever
// window the stage's phase names. The sweep afterwards runs on an ended session, so even the
// message buttons must do nothing.
TEST_P(CloseBox, endsTheProgramFromEveryWindowAfterWhichNoClickActs)
{
    GameState game = test::reach(GetParam());
    test::ScriptedRandom noDraws;
    Session session{game, noDraws};
    const GameState before = game;

    const Response response = click(session, game.phase, {kCloseBox});

    EXPECT_EQ(response.outcome, Outcome::Ended);
    EXPECT_FALSE(response.message) << "the close box asks nothing";
    EXPECT_TRUE(session.ended);
    EXPECT_EQ(game, before);
    expectNoClickActs(session);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(EveryWindow, CloseBox,
                         testing::Values(Stage::TitleFresh, Stage::VenueFirst, Stage::HiringFresh,
                                         Stage::CardPicker, Stage::Results),
                         [](const testing::TestParamInfo<Stage>& info) {
                             // The stage's name becomes part of the test's name, so the names must
                             // differ from one another and hold only characters that GoogleTest
                             // accepts there.
                             return std::string(test::stageName(info.param));
                         });
// clang-format on

TEST(MerryChristmas, answeredEndsTheProgramAfterWhichNoClickActs)
{
    // The end comes in two moves: the click only puts the message up, and the OK carries it out.
    // Unlike the close box, which ends at once, this route must also leave no message behind.
    GameState game = test::reach(Stage::Results);
    test::ScriptedRandom noDraws;
    Session session{game, noDraws};
    ASSERT_TRUE(click(session, Phase::Results, at(Form5View::quitter)).message);

    EXPECT_EQ(click(session, Phase::Results, {"OK"}).outcome, Outcome::Ended);

    EXPECT_TRUE(session.ended);
    EXPECT_FALSE(session.asking);
    expectNoClickActs(session);
}

// What a click tells the front end to put on screen.
struct ResponseCase : test::NamedCase<ResponseCase> {
    // The fields follow the order of the rows below: where the game starts, the click, and then
    // what the response must say.
    Stage stage;
    Phase window;
    Click click;
    Outcome outcome;
    Phase shows; // the window to show
    // Empty braces mean that nothing is reset and the window keeps its sort key and scroll
    // positions as the player left them.
    ShowReset reset;
    // False for a refusal and for a move to the title or the venues, where the response holds
    // std::monostate.
    bool drawn; // whether it has something to draw: what that window shows now
};

class ResponseTest : public testing::TestWithParam<ResponseCase> {};

// Checks the response alone, which is all a front end gets to draw from. The clicks of these rows
// put up no question that needs answering, so one call is enough.
TEST_P(ResponseTest, namesTheWindowToShowWhatItResetsAndWhatItShowsAfterTheClick)
{
    const ResponseCase& c = GetParam();
    GameState game = test::reach(c.stage);
    SeededRandom random(test::kFixtureSeed);
    Session session{game, random};
    // Taken before the click, to prove later that the response was made from the new state and not
    // from the old one.
    const Shown before = shownOf(game);

    const Response response = click(session, c.window, c.click);

    EXPECT_EQ(response.outcome, c.outcome);
    // Compared as text, so that a failure prints the two windows' names.
    EXPECT_EQ(windowName(response.window), std::string_view(windowName(c.shows)));
    EXPECT_EQ(response.reset, c.reset);
    EXPECT_EQ(!std::holds_alternative<std::monostate>(response.shown), c.drawn);
    // Two checks are needed: equality with the present state shows that the contents are right,
    // and the difference from the earlier one shows that the click had an effect to draw.
    if (c.drawn) {
        EXPECT_TRUE(response.shown == shownOf(game)) << "not what the window shows now";
        EXPECT_FALSE(response.shown == before) << "what the window showed before the click";
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Windows, ResponseTest,
    testing::Values(
        ResponseCase{"theVenuesDrawNothing", Stage::TitleFresh, Phase::Title, at(Form1View::bringItOn),
                     Outcome::Moved, Phase::VenueChoice, {}, false},
        ResponseCase{"aFreshHiringTable", Stage::VenueFirst, Phase::VenueChoice, at(Form2View::zone(2)),
                     Outcome::Moved, Phase::Hiring, {.sortKeyToFirst = true, .gridToTop = true}, true},
        ResponseCase{"aHireRedraws", Stage::HiringFresh, Phase::Hiring, at(Form3View::grid, 7),
                     Outcome::Redraw, Phase::Hiring, {}, true},
        ResponseCase{"aRefusalDrawsNothing", Stage::HiringFourteen, Phase::Hiring, at(Form3View::grid, 20),
                     Outcome::Unchanged, Phase::Hiring, {}, false},
        ResponseCase{"backToTheVenues", Stage::HiringFourteen, Phase::Hiring, at(Form3View::back),
                     Outcome::Moved, Phase::VenueChoice, {}, false},
        ResponseCase{"aFreshCard", Stage::HiringFourteen, Phase::Hiring, at(Form3View::ok),
                     Outcome::Moved, Phase::Card, {}, true},
        ResponseCase{"aBookingRedraws", Stage::CardPicker, Phase::Card, at(Form4View::picker, 2),
                     Outcome::Redraw, Phase::Card, {}, true},
        ResponseCase{"theResultsFromTheirTop", Stage::CardComplete, Phase::Card, at(Form4View::confirm),
                     Outcome::Moved, Phase::Results, {.reportToTop = true}, true},
        ResponseCase{"theTitleDrawsNothing", Stage::Results, Phase::Results, at(Form5View::tryAgain),
                     Outcome::Moved, Phase::Title, {}, false}),
    test::CaseName{});
// clang-format on

} // namespace
} // namespace zf
