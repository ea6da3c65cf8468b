// SPDX-License-Identifier: MIT
// Every kind of click through the one dispatch, from a game brought to the window's state by
// the rules: what it returns, where the game is then, and which messages it showed.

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
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace zf {
namespace {

using test::FakeMessageBox;
using test::FakeProgramEnd;
using test::SeededRandom;
using test::Stage;

Click at(const Control& control, int index = 0)
{
    return {control.name, index};
}

struct ClickCase : test::NamedCase<ClickCase> {
    Stage stage;
    Phase window;
    Click click;
    std::vector<Answer> answers; // to the Yes/No boxes the click opens
    Outcome outcome;
    Phase phaseAfter;
    std::vector<std::string_view> messages; // shown, in order
    bool endsProgram = false;
    // What the move changed; a click that returns Unchanged must change nothing at all.
    bool (*changed)(const GameState& game) = nullptr;
};

class ClickTest : public testing::TestWithParam<ClickCase> {};

TEST_P(ClickTest, aClickCallsItsRuleAndSaysWhatToRedraw)
{
    const ClickCase& c = GetParam();
    GameState game = test::reach(c.stage);
    SeededRandom random(test::kFixtureSeed);
    const GameState before = game;
    FakeMessageBox messages;
    for (Answer a : c.answers)
        messages.answer(a);
    FakeProgramEnd end;
    Session session{game, random, messages, end};

    EXPECT_EQ(click(session, c.window, c.click), c.outcome);
    EXPECT_EQ(game.phase, c.phaseAfter);
    std::vector<std::string_view> shown;
    for (const test::ShownMessage& m : messages.shown)
        shown.push_back(m.text);
    EXPECT_EQ(shown, c.messages);
    EXPECT_EQ(end.calls, c.endsProgram ? 1 : 0);
    if (c.outcome == Outcome::Unchanged) {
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
                  Outcome::Moved, Phase::VenueChoice, {}, false,
                  [](const GameState& g) { return g.roster.wages.size() == kRosterSize; }},
        ClickCase{"notUpToItSaysGoodbyeAndEnds", Stage::TitleFresh, Phase::Title, at(Form1View::notUpToIt), {},
                  Outcome::Unchanged, Phase::Title, {kMerryChristmas}, true},
        ClickCase{"theIntroTakesNoClick", Stage::TitleFresh, Phase::Title, at(Form1View::intro), {},
                  Outcome::Unchanged, Phase::Title, {}},
        ClickCase{"aZoneChoosesItsVenue", Stage::VenueFirst, Phase::VenueChoice,
                  at(Form2View::zone(5)), {}, Outcome::Moved, Phase::Hiring, {}, false,
                  [](const GameState& g) { return g.venue == kVenues[4]; }},
        ClickCase{"theBudgetCaptionTakesNoClick", Stage::VenueFirst, Phase::VenueChoice,
                  at(Form2View::budget), {}, Outcome::Unchanged, Phase::VenueChoice, {}},
        ClickCase{"aGridRowHires", Stage::HiringFresh, Phase::Hiring, at(Form3View::grid, 3), {},
                  Outcome::Redraw, Phase::Hiring, {}, false,
                  [](const GameState& g) {
                      return g.ledger.rows[3].hired && g.ledger.numbooked == 1;
                  }},
        ClickCase{"aFifteenthHireIsRefusedWithItsMessage", Stage::HiringFourteen, Phase::Hiring,
                  at(Form3View::grid, 20), {}, Outcome::Unchanged, Phase::Hiring,
                  {kAlreadyChosen14}},
        ClickCase{"goSortsByTheChosenEntry", Stage::HiringFresh, Phase::Hiring, at(Form3View::go, 1),
                  {}, Outcome::Redraw, Phase::Hiring, {}, false,
                  [](const GameState& g) {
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
                  at(Form3View::ok), {}, Outcome::Moved, Phase::Card, {}, false,
                  [](const GameState& g) { return g.card.List1.size() == kShowSize; }},
        ClickCase{"backGoesToTheVenues", Stage::HiringFourteen, Phase::Hiring,
                  at(Form3View::back), {}, Outcome::Moved, Phase::VenueChoice, {}},
        ClickCase{"aSlotOpensThePicker", Stage::CardFresh, Phase::Card,
                  at(Form4View::slot(4, Side::B)), {}, Outcome::Redraw, Phase::Card, {}, false,
                  [](const GameState& g) {
                      return g.card.pickerOpen && g.card.bookwhich == SlotRef{4, Side::B};
                  }},
        ClickCase{"aPickerEntryWhileClosedChangesNothing", Stage::CardFresh, Phase::Card,
                  at(Form4View::picker, 0), {}, Outcome::Unchanged, Phase::Card, {}},
        ClickCase{"anArrowMarksItsSide", Stage::CardFresh, Phase::Card,
                  at(Form4View::arrow(6, Side::A)), {}, Outcome::Redraw, Phase::Card, {}, false,
                  [](const GameState& g) { return g.card.mark(6) == WinnerMark::SideA; }},
        ClickCase{"clearEmptiesItsMatch", Stage::CardComplete, Phase::Card, at(Form4View::clear(2)),
                  {}, Outcome::Redraw, Phase::Card, {}, false,
                  [](const GameState& g) {
                      return g.card.slot(2, Side::A) == kEmptySlot
                          && g.card.slot(2, Side::B) == kEmptySlot && g.card.List1.size() == 2;
                  }},
        ClickCase{"confirmOnAnUnfinishedCardIsRefused", Stage::CardFresh, Phase::Card,
                  at(Form4View::confirm), {}, Outcome::Unchanged, Phase::Card,
                  {kCardNotFinished}},
        ClickCase{"confirmOnAFullCardRunsTheShow", Stage::CardComplete, Phase::Card,
                  at(Form4View::confirm), {}, Outcome::Moved, Phase::Results, {}, false,
                  [](const GameState& g) {
                      return !g.report.text.empty() && !g.verdictText.empty();
                  }},
        ClickCase{"backAnsweredNoStaysOnTheCard", Stage::CardComplete, Phase::Card,
                  at(Form4View::back), {Answer::No}, Outcome::Unchanged, Phase::Card,
                  {kBackToHiringQuestion}},
        ClickCase{"backAnsweredYesGoesToTheHiring", Stage::CardComplete, Phase::Card,
                  at(Form4View::back), {Answer::Yes}, Outcome::Moved, Phase::Hiring,
                  {kBackToHiringQuestion}, false,
                  [](const GameState& g) { return g.ledger.numbooked == kShowSize; }},
        ClickCase{"tryAgainGoesToTheTitle", Stage::Results, Phase::Results, at(Form5View::tryAgain), {},
                  Outcome::Moved, Phase::Title, {}},
        ClickCase{"quitterSaysGoodbyeAndEnds", Stage::Results, Phase::Results, at(Form5View::quitter), {},
                  Outcome::Unchanged, Phase::Results, {kMerryChristmas}, true},
        // A click on a window that is not the game's phase (one still on its way to a hidden
        // window) is refused by the rules.
        ClickCase{"aTitleClickDuringTheHiringChangesNothing", Stage::HiringFresh, Phase::Title,
                  at(Form1View::bringItOn), {}, Outcome::Unchanged, Phase::Hiring, {}},
        ClickCase{"aNameTheWindowHasNotChangesNothing", Stage::CardFresh, Phase::Card, at(Form3View::grid),
                  {}, Outcome::Unchanged, Phase::Card, {}}),
    test::CaseName{});
// clang-format on

} // namespace
} // namespace zf
