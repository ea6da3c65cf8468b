// SPDX-License-Identifier: MIT
#include "play_driver.h"

#include "fakes.h"
#include "game.h"
#include "invariants.h"
#include "play.h"
#include "report_check.h"
#include "show_run.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <ostream>
#include <sstream>

namespace zf::random_play {

namespace {

// clang-format off
constexpr std::array<std::string_view, kMoveKindCount> kMoveNames = {
    "bringItOn",   "quitGame",     "tryAgain",   "chooseVenue", "toggleHire",
    "sortRows",    "confirmHires", "backToVenues", "openSlot",  "pickPerformer",
    "markWinner",  "clearMatch",   "backToHiring", "confirmShow",
};
// clang-format on

Side sideOf(int b)
{
    // Any value other than 0 counts as side B, so callers pass 0 or 1.
    return b == 0 ? Side::A : Side::B;
}

// --- what a move must do, worked out from the state before it -------------------------------

struct Expected {
    // What apply() has to return. A move can show a message and still count as not happening, as
    // when the back question is answered No.
    bool happens = false;
    Phase phase = Phase::Title;
    // A view and not a copy, so the text it points at has to outlive the move; expect() fills it
    // from named constants.
    std::string_view message; // the box the move shows, empty for none
};

// An open picker blocks the card's own moves: until a performer is picked, opening a slot,
// marking, clearing, going back and confirming are all expected to be refused.
bool cardReady(const GameState& g)
{
    return g.phase == Phase::Card && !g.card.pickerOpen;
}

// Must run before the move is applied, since it judges the move from the state it starts in. The
// starting value describes a silent refusal: nothing happens, the phase stays and no box is shown.
// Each case changes only what differs from that, so a wrong phase or an argument out of range
// needs no branch of its own.
Expected expect(const GameState& g, const Move& m)
{
    Expected e{false, g.phase, {}};
    const int rows = static_cast<int>(g.ledger.rows.size());
    switch (m.kind) {
    case MoveKind::BringItOn:
        if (g.phase == Phase::Title)
            e = {true, Phase::VenueChoice, {}};
        break;
    case MoveKind::QuitGame:
        // Quitting is accepted in two phases and leaves the phase as it was; the end of the
        // program shows only in the message, which play() checks separately.
        if (g.phase == Phase::Title || g.phase == Phase::Results)
            e = {true, g.phase, kMerryChristmas};
        break;
    case MoveKind::TryAgain:
        if (g.phase == Phase::Results)
            e = {true, Phase::Title, {}};
        break;
    case MoveKind::ChooseVenue:
        // Venue rows count from 1, unlike the ledger rows and picker entries, which count from 0.
        if (g.phase == Phase::VenueChoice && m.a >= 1 && m.a <= kVenueCount)
            e = {true, Phase::Hiring, {}};
        break;
    case MoveKind::ToggleHire:
        if (g.phase == Phase::Hiring && m.a >= 0 && m.a < rows) {
            const bool hired = g.ledger.rows[static_cast<std::size_t>(m.a)].hired;
            // A full table refuses only a new hire. Clicking a row already hired still releases
            // it, whatever the count.
            if (!hired && g.ledger.numbooked == kShowSize)
                e.message = kAlreadyChosen14;
            else
                e.happens = true;
        }
        break;
    case MoveKind::SortRows: e.happens = g.phase == Phase::Hiring; break;
    case MoveKind::ConfirmHires:
        if (g.phase == Phase::Hiring) {
            // The count is tested before the money, so a table that is both short and overspent is
            // expected to show kNeed14. A balance of exactly 0 passes the money test.
            if (g.ledger.numbooked != kShowSize)
                e.message = kNeed14;
            else if (g.ledger.moneyleft < 0)
                e.message = kCantAfford;
            else
                e = {true, Phase::Card, {}};
        }
        break;
    case MoveKind::BackToVenues:
        if (g.phase == Phase::Hiring)
            e = {true, Phase::VenueChoice, {}};
        break;
    case MoveKind::OpenSlot:
        // The range test comes first so that slot() is not asked about a match that does not
        // exist. A slot already booked gives a silent refusal.
        if (cardReady(g) && m.a >= 1 && m.a <= kMatchCount)
            e.happens = g.card.slot(m.a, sideOf(m.b)) == kEmptySlot;
        break;
    case MoveKind::PickPerformer:
        e.happens = g.phase == Phase::Card && g.card.pickerOpen && m.a >= 0
            && m.a < static_cast<int>(g.card.List1.size());
        break;
    case MoveKind::MarkWinner:
    // Neither move looks at what the match holds: marking or clearing an empty match is still
    // carried out.
    case MoveKind::ClearMatch: e.happens = cardReady(g) && m.a >= 1 && m.a <= kMatchCount; break;
    case MoveKind::BackToHiring:
        if (cardReady(g)) {
            // The question appears for either answer, so the message is set first. Only Yes (m.b
            // == 1) also makes the move happen and changes the phase.
            e.message = kBackToHiringQuestion;
            if (m.b == 1)
                e = {true, Phase::Hiring, kBackToHiringQuestion};
        }
        break;
    case MoveKind::ConfirmShow:
        if (cardReady(g)) {
            if (g.card.isComplete())
                e = {true, Phase::Results, {}};
            else
                e.message = kCardNotFinished;
        }
        break;
    }
    return e;
}

// --- choosing a move: mostly what a player heading for the show would click ------------------

class Chooser {
public:
    explicit Chooser(std::uint64_t seed) : m_rng(seed) {}

    // The draws depend only on the generator and on the state passed in, which is what makes a
    // seed replayable. Adding, dropping or reordering a draw gives every existing seed a different
    // run.
    Move next(const GameState& g)
    {
        if (m_rng.percent(8))
            return anyMove(g);
        switch (g.phase) {
        case Phase::Title:
            return m_rng.percent(3) ? Move{MoveKind::QuitGame} : Move{MoveKind::BringItOn};
        case Phase::VenueChoice: return {MoveKind::ChooseVenue, 1 + m_rng.below(kVenueCount)};
        case Phase::Hiring: return hiringMove(g);
        case Phase::Card: return g.card.pickerOpen ? pickerMove(g) : cardMove(g);
        case Phase::Results:
            return m_rng.percent(12) ? Move{MoveKind::QuitGame} : Move{MoveKind::TryAgain};
        }
        return anyMove(g);
    }

private:
    // Any click at all, whatever the phase, with arguments a little beyond the valid ones.
    Move anyMove(const GameState& g)
    {
        const auto kind = static_cast<MoveKind>(m_rng.below(kMoveKindCount));
        Move m{kind};
        // The ledger can have no rows before a venue is chosen, so the bound is held at 1 to keep
        // below() from being given 0.
        const int rows = std::max<int>(1, static_cast<int>(g.ledger.rows.size()));
        switch (kind) {
        // Draws 0 to kVenueCount + 1, which takes in one row below the first venue and one past
        // the last.
        case MoveKind::ChooseVenue: m.a = m_rng.below(kVenueCount + 2); break;
        case MoveKind::ToggleHire: m.a = m_rng.below(rows); break;
        case MoveKind::SortRows: m.a = m_rng.below(4); break;
        case MoveKind::OpenSlot:
        case MoveKind::MarkWinner:
        case MoveKind::ClearMatch:
            m.a = 1 + m_rng.below(kMatchCount);
            m.b = m_rng.below(2);
            break;
        // Draws 0 to kShowSize. A fresh card lists kShowSize performers, so the top value lies one
        // past even a full list, and more values fall outside when the list is shorter.
        case MoveKind::PickPerformer: m.a = m_rng.below(kShowSize + 1); break;
        case MoveKind::BackToHiring: m.b = m_rng.below(2); break;
        default: break;
        }
        return m;
    }

    // One roll decides among the ordinary moves, with cumulative limits. With two or more places
    // open, 0 to 3 confirms too early, 4 to 8 sorts, 9 goes back, 10 to 24 clicks a random row and
    // the remaining 75 look for an affordable one. Inserting a branch shifts the share of those
    // after it.
    Move hiringMove(const GameState& g)
    {
        const HireLedger& l = g.ledger;
        const int rows = static_cast<int>(l.rows.size());
        const int roll = m_rng.below(100);
        // Now and then a player hires the dearest performers until the money runs out.
        if (l.numbooked == 0)
            m_spendthrift = m_rng.percent(10);
        // The spree ends once the table is full and overspent. If the flag stayed set, releasing
        // the dearest performer would open a place and the next move would hire the dearest again,
        // so the table could keep swinging between the two.
        if (l.numbooked == kShowSize && l.moneyleft < 0)
            m_spendthrift = false;
        if (m_spendthrift && l.numbooked < kShowSize)
            return {MoveKind::ToggleHire, priciestRow(l, false)};
        if (l.numbooked == kShowSize) {
            // A table that can be confirmed is confirmed three times in four; otherwise a random
            // row is clicked, which may release a hire or meet the refusal for a full table.
            if (l.moneyleft >= 0)
                return roll < 75 ? Move{MoveKind::ConfirmHires}
                                 : Move{MoveKind::ToggleHire, m_rng.below(rows)};
            // An overspent table is still confirmed one time in five to meet the money refusal.
            // Otherwise the dearest hire is released, which frees the most money in one click.
            if (roll < 20)
                return {MoveKind::ConfirmHires};
            return {MoveKind::ToggleHire, priciestRow(l, true)};
        }
        // With one place left, rolls 0 to 14 try to overspend and 15 to 29 try to fit. Rolls from
        // 30 up pass the other limits below and end at affordableRow().
        if (l.numbooked == kShowSize - 1 && roll < 30)
            return {MoveKind::ToggleHire, edgeRow(l, roll < 15)};
        if (roll < 4)
            return {MoveKind::ConfirmHires};
        if (roll < 9)
            return {MoveKind::SortRows, m_rng.below(4)};
        if (roll < 10)
            return {MoveKind::BackToVenues};
        if (roll < 25)
            return {MoveKind::ToggleHire, m_rng.below(rows)};
        return {MoveKind::ToggleHire, affordableRow(l)};
    }

    // A row not hired whose fee fits the money left per place still open, else the cheapest.
    int affordableRow(const HireLedger& l)
    {
        const int open = kShowSize - l.numbooked;
        // Integer division: 1000 left with 4 places open gives a share of 250. The lower bound of
        // 1 on the divisor rules out dividing by zero.
        const int share = l.moneyleft / std::max(1, open);
        std::vector<int> fits;
        int cheapest = -1;
        for (int i = 0; i < static_cast<int>(l.rows.size()); ++i) {
            const HireRow& r = l.rows[static_cast<std::size_t>(i)];
            if (r.hired)
                continue;
            if (r.wage <= share)
                fits.push_back(i);
            // Tracked for unhired rows even when some fit, because it is the fallback once no fee
            // is within the share. On equal wages the earlier row stays.
            if (cheapest < 0 || r.wage < l.rows[static_cast<std::size_t>(cheapest)].wage)
                cheapest = i;
        }
        if (!fits.empty())
            return fits[static_cast<std::size_t>(m_rng.below(static_cast<int>(fits.size())))];
        // With no unhired row the search ends at -1, and 0 is returned so that the result can
        // still be used as a row number.
        return std::max(cheapest, 0);
    }

    // For the last place: the cheapest row that overspends the money left, or the dearest
    // that still fits, so that the money check meets its edge at 0.
    static int edgeRow(const HireLedger& l, bool overspend)
    {
        int best = -1;
        for (int i = 0; i < static_cast<int>(l.rows.size()); ++i) {
            const HireRow& r = l.rows[static_cast<std::size_t>(i)];
            // Skips hired rows and rows on the wrong side of the limit. With 50 left and wages 40,
            // 50, 60 and 90, overspending keeps 60 and 90 and settles on 60; fitting keeps 40 and
            // 50 and settles on 50, which uses up the money exactly.
            if (r.hired || (r.wage > l.moneyleft) != overspend)
                continue;
            const HireRow* b = best < 0 ? nullptr : &l.rows[static_cast<std::size_t>(best)];
            if (!b || (overspend ? r.wage < b->wage : r.wage > b->wage))
                best = i;
        }
        // If no row lies on the wanted side of the limit, the dearest unhired row is clicked
        // instead.
        return best < 0 ? priciestRow(l, false) : best;
    }

    // The dearest row that is (or is not) hired.
    static int priciestRow(const HireLedger& l, bool hired)
    {
        int best = -1;
        for (int i = 0; i < static_cast<int>(l.rows.size()); ++i) {
            const HireRow& r = l.rows[static_cast<std::size_t>(i)];
            if (r.hired == hired
                && (best < 0 || r.wage > l.rows[static_cast<std::size_t>(best)].wage))
                best = i;
        }
        // Falls back to row 0 when no row has the wanted hired state, so callers never receive -1.
        return std::max(best, 0);
    }

    // The roll, match and side are all drawn before the card is looked at, so these three draws
    // are used up whichever move results. On a complete card the limits give 75 confirms, 13
    // marks, 6 clears, 3 slot clicks and 3 questions in 100.
    Move cardMove(const GameState& g)
    {
        const int roll = m_rng.below(100);
        const int n = 1 + m_rng.below(kMatchCount);
        const int side = m_rng.below(2);
        if (g.card.isComplete()) {
            if (roll < 75)
                return {MoveKind::ConfirmShow};
            if (roll < 88)
                return {MoveKind::MarkWinner, n, side};
            if (roll < 94)
                return {MoveKind::ClearMatch, n};
            if (roll < 97)
                return {MoveKind::OpenSlot, n, side};
            return {MoveKind::BackToHiring, 0, m_rng.below(2)};
        }
        if (roll < 60) {
            // Random probing for an empty slot, given up after 14 tries so that a nearly full card
            // cannot hold up the run. The number t packs match and side together: t = 5 gives
            // match 1 + 5 / 2 = 3 and side 5 % 2 = 1, which is B.
            for (int tries = 0; tries < 14; ++tries) {
                const int t = m_rng.below(kSlotCount);
                if (g.card.slot(1 + t / 2, sideOf(t % 2)) == kEmptySlot)
                    return {MoveKind::OpenSlot, 1 + t / 2, t % 2};
            }
        }
        // Also catches the rolls below 60 whose probing found no empty slot. The slot is taken
        // unchecked, so this may be a click on a booked one.
        if (roll < 72)
            return {MoveKind::OpenSlot, n, side};
        if (roll < 84)
            return {MoveKind::MarkWinner, n, side};
        if (roll < 89)
            return {MoveKind::ClearMatch, n};
        if (roll < 95)
            return {MoveKind::ConfirmShow};
        return {MoveKind::BackToHiring, 0, m_rng.below(2)};
    }

    Move pickerMove(const GameState& g)
    {
        const int entries = static_cast<int>(g.card.List1.size());
        // The entry count is tested as well so that below() is not called with 0. The remaining
        // one in ten goes to anyMove(), where most kinds are refused while the picker is open.
        if (m_rng.percent(90) && entries > 0)
            return {MoveKind::PickPerformer, m_rng.below(entries)};
        return anyMove(g);
    }

    test::SeededRandom m_rng;
    // Kept between calls so that a spree lasts over many hires. It is drawn afresh on each hiring
    // move made while nobody is booked.
    bool m_spendthrift = false;
};

// --- making a move and checking what it did --------------------------------------------------

class Session {
public:
    // The choice of moves and the game's own rolls use separate generators, both derived from the
    // one seed. How many values the game draws therefore does not shift the chooser's sequence.
    explicit Session(std::uint64_t seed) : m_chooser(seed), m_random(seed ^ 0xD1CE5EED0000ULL) {}

    // Makes the move; returns the problem it showed, or empty.
    std::string play(const Move& m)
    {
        // The expectation, the copy of the state and the tally all have to be taken before
        // apply(), which changes m_game in place.
        const Expected e = expect(m_game, m);
        const GameState before = m_game;
        tallyBefore(m, e);

        // A fresh log for each move, so that what it holds afterwards was shown by this move
        // alone.
        m_messages = test::MessageLog();
        const bool happened = apply(m);

        const std::vector<Message>& shown = m_messages.shown;
        // The checks run from the coarse to the detailed and the first mismatch is returned, so a
        // later rule may be broken too without being named.
        if (happened != e.happens)
            return e.happens ? "the move was refused" : "the move was carried out";
        if (m_game.phase != e.phase)
            return "the phase is not the one the move leads to";
        // Exactly one message is allowed when one is expected and none otherwise, so a repeated or
        // extra box fails even if its text is right.
        if (shown.size() != (e.message.empty() ? 0u : 1u)
            || (!e.message.empty() && shown.back().text != e.message))
            return "the move showed the wrong message: \""
                + (shown.empty() ? std::string() : std::string(shown.back().text)) + "\"";
        // Ending the program is tied to the message's follow-up, and is accepted only for a quit
        // that was expected to happen.
        const bool ends = !shown.empty() && shown.back().then == Then::EndProgram;
        if (ends != (m.kind == MoveKind::QuitGame && e.happens))
            return ends ? "the program ends after a move that is no quit"
                        : "the program does not end after the quit's message";
        m_ended = m_ended || ends;
        // Checked after refused moves as well as accepted ones.
        if (std::string broken = test::brokenInvariant(m_game); !broken.empty())
            return "broken rule: " + broken;
        // Compares the whole state, so a No to the back question also proves that merely asking it
        // changed nothing.
        if (!e.happens && m_game != before)
            return "a refused move changed the state";
        if (e.happens)
            return afterwards(m, before);
        return {};
    }

    // Advances the chooser's generator but leaves the game alone; the move takes effect when it is
    // handed to play().
    Move choose() { return m_chooser.next(m_game); }
    bool quit() const { return m_ended; }
    Tally tally;

private:
    // Counts what the move is expected to do and reads m_game as it stands before the move, so a
    // move that then fails its checks is still counted.
    void tallyBefore(const Move& m, const Expected& e)
    {
        ++tally.moves;
        if (m.kind == MoveKind::BringItOn && e.happens)
            ++tally.playThroughs;
        if (m.kind == MoveKind::QuitGame && e.happens)
            ++tally.quits;
        if (e.message == kAlreadyChosen14)
            ++tally.fifteenthHires;
        if (e.message == kNeed14)
            ++tally.shortHires;
        if (e.message == kCantAfford)
            ++tally.overBudget;
        if (e.message == kCardNotFinished)
            ++tally.unfinishedCards;
        // A message here means the question was due. That separates a No from a move made when the
        // card was not ready, since neither of them happens.
        if (m.kind == MoveKind::BackToHiring && !e.message.empty())
            ++(e.happens ? tally.backYes : tally.backNo);
        if (m.kind == MoveKind::ConfirmShow && e.happens)
            ++tally.shows;
        // Takes in every silent refusal, including a click on a booked slot or a venue row out of
        // range in the right phase.
        if (e.message.empty() && !e.happens)
            ++tally.wrongPhaseMoves;
        // m.a means different things for different moves and may be 0, so it is checked before any
        // slot is read.
        if (cardReady(m_game) && m.a >= 1 && m.a <= kMatchCount) {
            const bool emptyMatch = m_game.card.slot(m.a, Side::A) == kEmptySlot
                && m_game.card.slot(m.a, Side::B) == kEmptySlot;
            if (m.kind == MoveKind::OpenSlot && m_game.card.slot(m.a, sideOf(m.b)) != kEmptySlot)
                ++tally.bookedSlotClicks;
            if (m.kind == MoveKind::MarkWinner && emptyMatch)
                ++tally.emptyMatchMarks;
            if (m.kind == MoveKind::ClearMatch && emptyMatch)
                ++tally.emptyMatchClears;
        }
    }

    // The returned value is what play() compares with Expected::happens. Calls that may show
    // something go through the log's take(), so their messages can be checked afterwards.
    bool apply(const Move& m)
    {
        switch (m.kind) {
        case MoveKind::BringItOn: return bringItOn(m_game, m_random);
        case MoveKind::QuitGame: return m_messages.take(quitGame(m_game));
        case MoveKind::TryAgain: return tryAgain(m_game);
        case MoveKind::ChooseVenue: return chooseVenue(m_game, m.a);
        case MoveKind::ToggleHire:
            return m_messages.take(toggleHire(m_game, m.a)) != ToggleOutcome::Refused;
        // The cast relies on the chooser drawing sort keys from 0 to 3.
        case MoveKind::SortRows: return sortRows(m_game, static_cast<SortKey>(m.a));
        case MoveKind::ConfirmHires: return m_messages.take(confirmHires(m_game));
        case MoveKind::BackToVenues: return backToVenues(m_game);
        case MoveKind::OpenSlot: return openSlot(m_game, {m.a, sideOf(m.b)});
        case MoveKind::PickPerformer: return pickPerformer(m_game, m.a);
        case MoveKind::MarkWinner: return markWinner(m_game, m.a, sideOf(m.b));
        case MoveKind::ClearMatch: return clearMatch(m_game, m.a);
        case MoveKind::BackToHiring:
            // The question, then the answer as a move of its own.
            m_messages.take(askBackToHiring(m_game));
            // The answer is sent only if the question really appeared. If it did not, the move
            // counts as refused, as expected when the card is not ready.
            return !m_messages.shown.empty()
                && answerBackToHiring(m_game, m.b == 1 ? Answer::Yes : Answer::No);
        case MoveKind::ConfirmShow: return m_messages.take(confirmShow(m_game, m_random));
        }
        return false;
    }

    // What a carried-out move must have left behind.
    std::string afterwards(const Move& m, const GameState& before)
    {
        // Reached only when the move was both expected and carried out, so expect() has already
        // confirmed the range of every row, match and entry number it limits.
        const GameState& g = m_game;
        switch (m.kind) {
        case MoveKind::BringItOn:
            for (std::size_t i = 0; i < g.roster.names.size(); ++i) {
                const int d = g.roster.drawval.at(i);
                const int a = g.roster.ability.at(i);
                // Both ratings must lie within 20 to 99 inclusive, and the wage must equal the fee
                // worked out again from them, so a changed rating with a stale wage is caught.
                if (d < 20 || d > 99 || a < 20 || a > 99 || g.roster.wages.at(i) != feeFor(d, a))
                    return "a rolled performer is out of range: " + g.roster.names[i];
            }
            return {};
        case MoveKind::ChooseVenue:
            // The balance must be the full budget less the venue's cost, which shows that no hire
            // from an earlier table is still being charged.
            if (g.venue->venuename != venueOfRow(m.a).venuename || g.ledger.numbooked != 0
                || g.ledger.moneyleft != yourbudget - venueOfRow(m.a).hirecost)
                return "the venue choice did not start a fresh hiring table";
            return sortedBy(SortKey::Name) ? std::string() : "the fresh table is not in name order";
        case MoveKind::ToggleHire: {
            // Row numbers mean the same performer before and after only because a toggle is not
            // expected to reorder the table.
            const bool rowWasHired = before.ledger.rows[static_cast<std::size_t>(m.a)].hired;
            if (g.ledger.rows[static_cast<std::size_t>(m.a)].hired == rowWasHired
                || g.ledger.numbooked != before.ledger.numbooked + (rowWasHired ? -1 : 1))
                return "the toggled row or the count did not change";
            return {};
        }
        case MoveKind::SortRows:
            return sortedBy(static_cast<SortKey>(m.a)) ? std::string()
                                                       : "the rows are not in ascending order";
        case MoveKind::ConfirmHires:
            // Accepting the hires is also expected to leave the ledger in name order, whichever
            // sort the player used last.
            if (g.card.List1.size() != kShowSize || !sortedBy(SortKey::Name))
                return "the accepted hires did not start a fresh card";
            for (int n = 1; n <= kMatchCount; ++n) {
                if (g.card.mark(n) != WinnerMark::None || g.card.slot(n, Side::A) != kEmptySlot
                    || g.card.slot(n, Side::B) != kEmptySlot)
                    return "the fresh card is not empty";
            }
            return {};
        case MoveKind::OpenSlot:
            return g.card.pickerOpen && g.card.bookwhich == SlotRef{m.a, sideOf(m.b)}
                ? std::string()
                : "the picker did not open for the slot";
        case MoveKind::PickPerformer: {
            const SlotRef target = before.card.bookwhich;
            // The entry number refers to the list as it stood at the click, so both the name and
            // the target slot are read from the earlier state.
            const std::string& picked = before.card.List1[static_cast<std::size_t>(m.a)].name;
            return !g.card.pickerOpen && g.card.slot(target.match, target.side) == picked
                ? std::string()
                : "the picked performer is not in the slot";
        }
        case MoveKind::MarkWinner:
            return g.card.mark(m.a) == (m.b == 0 ? WinnerMark::SideA : WinnerMark::SideB)
                ? std::string()
                : "the mark is not on the clicked side";
        case MoveKind::ClearMatch:
            return g.card.mark(m.a) == WinnerMark::None && g.card.slot(m.a, Side::A) == kEmptySlot
                    && g.card.slot(m.a, Side::B) == kEmptySlot
                ? std::string()
                : "the cleared match is not empty";
        case MoveKind::BackToHiring:
        case MoveKind::BackToVenues:
        case MoveKind::TryAgain:
            // Nothing but the phase changes.
            return phaseOnlyChanged(before) ? std::string()
                                            : "the move changed more than the phase";
        case MoveKind::ConfirmShow:
            if (std::string problem = test::showProblem(g); !problem.empty())
                return "show: " + problem;
            if (std::count(g.report.text.begin(), g.report.text.end(), '\n') == 36)
                ++tally.runInLines;
            return {};
        case MoveKind::QuitGame: return {};
        }
        return {};
    }

    // Puts the old phase into a copy and compares it with the old state, so any other difference
    // shows up. The phase itself must have changed as well.
    bool phaseOnlyChanged(const GameState& before) const
    {
        GameState samePhase = m_game;
        samePhase.phase = before.phase;
        return m_game.phase != before.phase && samePhase == before;
    }

    // Compares neighbouring rows only, which is enough for a whole ordering. Equal keys are in
    // order: wages 30, 30, 45 pass, while 45, 30 fails. A table of no rows or one row counts as
    // sorted.
    bool sortedBy(SortKey key) const
    {
        const std::vector<HireRow>& rows = m_game.ledger.rows;
        for (std::size_t i = 1; i < rows.size(); ++i) {
            const HireRow& x = rows[i - 1];
            const HireRow& y = rows[i];
            // Names use the game's own comparison turned round: the pair is wrong only if the
            // later name belongs before the earlier one, so equal names pass.
            const bool ok = key == SortKey::Name ? !nameBefore(y.name, x.name)
                : key == SortKey::Draw           ? x.drawval <= y.drawval
                : key == SortKey::Ability        ? x.ability <= y.ability
                                                 : x.wage <= y.wage;
            if (!ok)
                return false;
        }
        return true;
    }

    // The chooser reads this state and apply() changes it; it carries over from move to move for
    // the whole session.
    GameState m_game;
    Chooser m_chooser;
    test::SeededRandom m_random;
    test::MessageLog m_messages;
    bool m_ended = false; // the player answered "Merry Christmas!"
};

} // namespace

std::string describe(const Move& m)
{
    // The table is indexed by the enum's value, so kMoveNames has to stay in the order of
    // MoveKind.
    std::string text(kMoveNames[static_cast<std::size_t>(m.kind)]);
    switch (m.kind) {
    case MoveKind::ChooseVenue:
    case MoveKind::ToggleHire:
    case MoveKind::PickPerformer:
    case MoveKind::ClearMatch: return text + "(" + std::to_string(m.a) + ")";
    case MoveKind::SortRows:
        // A key outside 0 to 3 prints as "?" instead of reading past the names, so an odd move can
        // still be logged.
        return text + "("
            + (m.a >= 0 && m.a < 4 ? std::string(kSortKeyNames[static_cast<std::size_t>(m.a)])
                                   : "?")
            + ")";
    case MoveKind::OpenSlot:
        return text + "("
            + (m.a >= 1 && m.a <= kMatchCount ? test::slotCode(m.a, sideOf(m.b)) : "?") + ")";
    // Match 3 with m.b = 1 reads "markWinner(3,b)".
    case MoveKind::MarkWinner: return text + "(" + std::to_string(m.a) + (m.b == 0 ? ",a)" : ",b)");
    case MoveKind::BackToHiring: return text + (m.b == 1 ? "(Yes)" : "(No)");
    default: return text;
    }
}

Tally& Tally::operator+=(const Tally& o)
{
    // The fields are added one by one, so a new counter has to be added here too or it will be
    // missing from the totals.
    moves += o.moves;
    playThroughs += o.playThroughs;
    shows += o.shows;
    quits += o.quits;
    fifteenthHires += o.fifteenthHires;
    shortHires += o.shortHires;
    overBudget += o.overBudget;
    unfinishedCards += o.unfinishedCards;
    backYes += o.backYes;
    backNo += o.backNo;
    bookedSlotClicks += o.bookedSlotClicks;
    emptyMatchMarks += o.emptyMatchMarks;
    emptyMatchClears += o.emptyMatchClears;
    wrongPhaseMoves += o.wrongPhaseMoves;
    runInLines += o.runInLines;
    return *this;
}

SessionResult playSession(std::uint64_t seed, int maxMoves, std::ostream* log)
{
    SessionResult result;
    Session session(seed);
    // Stops at a quit, at the move limit or at the first failure. A limit of 0 or less plays
    // nothing and gives an empty result, which counts as a success.
    while (!session.quit() && static_cast<int>(result.moves.size()) < maxMoves) {
        const Move m = session.choose();
        // Recorded before it is played, so after a failure the last entry is the failing move and
        // the list's size is its number.
        result.moves.push_back(m);
        result.failure = session.play(m);
        if (log)
            *log << result.moves.size() << ": " << describe(m)
                 << (result.failure.empty() ? "" : "  <-- " + result.failure) << '\n';
        if (!result.failure.empty())
            break;
    }
    // Copied after the loop, so the counts include a move that failed.
    result.tally = session.tally;
    return result;
}

std::string failureReport(std::uint64_t seed, const SessionResult& result)
{
    std::ostringstream out;
    out << "session with seed " << seed << " failed at move " << result.moves.size() << ": "
        << result.failure << "\nmoves:";
    // Starts a new indented line before moves 0, 10, 20 and so on, which puts ten on each line.
    for (std::size_t i = 0; i < result.moves.size(); ++i)
        out << (i % 10 == 0 ? "\n  " : " ") << describe(result.moves[i]);
    out << "\nreplay with: random_play_tests --replay=" << seed << '\n';
    return out.str();
}

} // namespace zf::random_play
