/*
 * Brings a game to a known point for the tests by playing it through the same functions a player's
 * clicks would call. rollKnown scripts the random numbers, hire and book make single moves and
 * check that they succeed, and reach chains these moves up to a named stage. Each step depends on
 * the one before: a roll, then a venue, fourteen hires, their confirmation, bookings and the show.
 * snapshot turns a whole state into text. The checks are GoogleTest assertions, so a failed step
 * is reported in the test that called the helper.
 */
#include "play.h"

#include <gtest/gtest.h>

#include <iomanip>
#include <sstream>

namespace zf::test {

// Draws run from 20 to 59 and repeat after 40 performers, so performers 0 and 40 both get 20.
// Tests of tied keys rely on the repeat.
int knownDraw(int i)
{
    return 20 + i % 40;
}

// Abilities run from 20 to 99. As 7 and 80 have no common factor, the first 80 performers all
// differ: performer 12 gets 20 + 84 % 80 = 24.
int knownAbility(int i)
{
    return 20 + (7 * i) % 80;
}

void rollKnown(GameState& game)
{
    ScriptedRandom random;
    // The values are queued in the order the roll is to use them, draw and then ability for one
    // performer after another.
    for (int i = 0; i < kRosterSize; ++i) {
        random.addInt(knownDraw(i), 80, 20);
        random.addInt(knownAbility(i), 80, 20);
    }
    EXPECT_TRUE(bringItOn(game, random));
}

// Matches the exact name, with case, and returns -1 if it isn't there. The result holds until the
// table is next sorted.
int rowOf(const HireLedger& ledger, std::string_view name)
{
    for (std::size_t i = 0; i < ledger.rows.size(); ++i) {
        if (ledger.rows[i].name == name)
            return static_cast<int>(i);
    }
    return -1;
}

void hire(GameState& game, const std::vector<std::string_view>& names)
{
    FakeMessageBox messages;
    for (std::string_view name : names) {
        const int row = rowOf(game.ledger, name);
        // An ASSERT leaves this helper but not the test that called it, so after a failure the
        // test goes on with fewer hires than it asked for.
        ASSERT_GE(row, 0) << name;
        ASSERT_EQ(toggleHire(game, row, messages), ToggleOutcome::Hired) << name;
    }
    EXPECT_TRUE(messages.shown.empty());
}

void hireFourteen(GameState& game)
{
    hire(game, {kFourteen.begin(), kFourteen.end()});
}

// The names come in the table's present order, not the order of hiring, so a sort changes the
// result.
std::vector<std::string> hiredNames(const HireLedger& ledger)
{
    std::vector<std::string> names;
    for (const HireRow& row : ledger.rows) {
        if (row.hired)
            names.push_back(row.name);
    }
    return names;
}

// index counts from 0 in the picker as it is now; each booking removes an entry and shifts the
// later ones down by one.
void book(GameState& game, std::string_view code, int index)
{
    ASSERT_TRUE(openSlot(game, code)) << code;
    ASSERT_TRUE(pickPerformer(game, index)) << code;
}

// Slots that are already booked are skipped, because openSlot refuses them and book would fail.
// The picker needs an entry for each empty slot, which holds when fourteen are hired and
// confirmed.
void bookAll(GameState& game)
{
    for (int n = 1; n <= kMatchCount; ++n) {
        for (Side side : {Side::A, Side::B}) {
            if (game.card.slot(n, side) == kEmptySlot)
                book(game, slotCode(n, side), 0);
        }
    }
}

std::string_view stageName(Stage stage)
{
    switch (stage) {
    case Stage::TitleFresh: return "TitleFresh";
    case Stage::VenueFirst: return "VenueFirst";
    case Stage::HiringFourteen: return "HiringFourteen";
    case Stage::VenueAgain: return "VenueAgain";
    case Stage::CardPart: return "CardPart";
    case Stage::CardPicker: return "CardPicker";
    case Stage::HiringBack: return "HiringBack";
    case Stage::CardComplete: return "CardComplete";
    case Stage::Results: return "Results";
    case Stage::TitleAgain: return "TitleAgain";
    }
    // Reached for a value outside the enumerators. Without a default label, compilers can warn
    // when a new stage has no case.
    return "?";
}

// The stages share one path, and each returns as soon as its point is reached. A new stage has to
// branch off where its state first exists, ahead of any later moves.
GameState reach(Stage stage)
{
    GameState game;
    if (stage == Stage::TitleFresh)
        return game;
    rollKnown(game);
    if (stage == Stage::VenueFirst)
        return game;
    EXPECT_TRUE(chooseVenue(game, 4));
    hireFourteen(game);
    if (stage == Stage::HiringFourteen)
        return game;
    if (stage == Stage::VenueAgain) {
        EXPECT_TRUE(backToVenues(game));
        return game;
    }
    FakeMessageBox messages;
    EXPECT_TRUE(confirmHires(game, messages));
    // These three need a full card, so they leave before the partial bookings below.
    if (stage == Stage::CardComplete || stage == Stage::Results || stage == Stage::TitleAgain) {
        bookAll(game);
        if (stage == Stage::CardComplete)
            return game;
        ClockRandomSource random;
        EXPECT_TRUE(confirmShow(game, random, messages));
        if (stage == Stage::TitleAgain) {
            EXPECT_TRUE(tryAgain(game));
        }
        return game;
    }
    // The two bookings leave 12 entries in the picker, and match 2 is marked while its slots are
    // empty. CardPart, CardPicker and HiringBack all start from this card, and tests depend on
    // those details.
    book(game, "1a", 3);
    book(game, "1b", 0);
    EXPECT_TRUE(markWinner(game, 2, Side::A));
    if (stage == Stage::CardPicker) {
        EXPECT_TRUE(openSlot(game, "2a"));
    }
    if (stage == Stage::HiringBack) {
        messages.answer(Answer::Yes);
        EXPECT_TRUE(backToHiring(game, messages));
    }
    return game;
}

std::string snapshot(const GameState& game)
{
    std::ostringstream out;
    // Seventeen significant digits are enough to tell any two different doubles apart, so a small
    // change in a figure shows in the text.
    out << std::setprecision(17);
    // Brackets around each value make empty strings and spaces at the ends visible and keep
    // neighbouring values apart.
    const auto list = [&out](std::string_view label, const auto& values) {
        out << label;
        for (const auto& v : values)
            out << " [" << v << ']';
        out << '\n';
    };
    out << "phase " << static_cast<int>(game.phase) << '\n';
    list("names", game.roster.names);
    list("drawval", game.roster.drawval);
    list("ability", game.roster.ability);
    list("wages", game.roster.wages);
    if (game.venue)
        out << "venue " << game.venue->venuename << ' ' << game.venue->capacity << ' '
            << game.venue->hirecost << '\n';
    else
        out << "no venue\n";
    for (const HireRow& r : game.ledger.rows)
        out << "row " << r.performer << " [" << r.name << "] " << r.drawval << ' ' << r.ability
            << ' ' << r.wage << ' ' << r.hired << '\n';
    out << "counters " << game.ledger.numbooked << ' ' << game.ledger.costing << ' '
        << game.ledger.moneyleft << '\n';
    for (int n = 1; n <= kMatchCount; ++n) {
        out << "match " << n << " [" << game.card.slot(n, Side::A) << "] ["
            << game.card.slot(n, Side::B) << "] mark " << static_cast<int>(game.card.mark(n))
            << '\n';
    }
    out << "bookwhich [" << game.card.bookwhich << "] pickerOpen " << game.card.pickerOpen << '\n';
    list("List1", game.card.List1);
    const ShowFigures& f = game.figures;
    out << "runInMatch " << game.runInMatch << "\nfigures " << f.avedraw << ' ' << f.aveability
        << ' ' << f.maineventdraw << ' ' << f.maineventability << ' ' << f.drawpower << ' '
        << f.attendance << " [" << f.winner << "] [" << f.loser << "] " << f.matchability << ' '
        << f.titlewinner << ' ' << f.showrating << '\n';
    out << "report [" << game.report.text << "]\n";
    list("matchtypes", game.matchtypes);
    out << "matchTypeText [" << game.matchTypeText << "]\n";
    list("runins", game.runins);
    out << "verdict [" << game.verdictText << "]\n";
    return out.str();
}

} // namespace zf::test
