// SPDX-License-Identifier: MIT
#include "invariants.h"

#include <algorithm>
#include <set>

namespace zf::test {

namespace {

// Recomputes the totals from the rows and returns the first rule that is broken. It reads the
// venue's hire cost, so the caller must have made sure that a venue is chosen.
std::string ledgerProblem(const GameState& game)
{
    const HireLedger& ledger = game.ledger;
    if (ledger.rows.size() != game.roster.names.size())
        return "the hiring table does not have one row per performer";
    std::set<int> seen;
    int hired = 0;
    int costing = 0;
    for (const HireRow& row : ledger.rows) {
        // A negative performer number turns into a huge index here, so the at() calls below throw
        // instead of reading outside the roster.
        const auto i = static_cast<std::size_t>(row.performer);
        // With as many rows as names and no performer twice, the rows cover the whole roster in
        // whatever order they are sorted.
        if (!seen.insert(row.performer).second)
            return "a performer has two rows in the hiring table";
        if (row.name != game.roster.names.at(i) || row.drawval != game.roster.drawval.at(i)
            || row.ability != game.roster.ability.at(i) || row.wage != game.roster.wages.at(i))
            return "a hiring row differs from the roster: " + row.name;
        if (row.hired) {
            ++hired;
            costing += row.wage;
        }
    }
    if (ledger.numbooked != hired)
        return "numbooked is not the number of hired rows";
    if (ledger.numbooked > kShowSize)
        return "more than 14 are hired";
    if (ledger.costing != costing)
        return "costing is not the sum of the hired fees";
    if (ledger.moneyleft != yourbudget - game.venue->hirecost - ledger.costing)
        return "moneyleft is not the budget less hire cost and costing";
    return {};
}

std::string cardProblem(const GameState& game)
{
    const MatchCard& card = game.card;
    std::vector<HireRow> hired;
    for (const HireRow& row : game.ledger.rows) {
        if (row.hired)
            hired.push_back(row);
    }
    // The picker is compared element by element further down, so the expected list needs its name
    // order from here; the ledger may be sorted by something else.
    std::sort(hired.begin(), hired.end(),
              [](const HireRow& a, const HireRow& b) { return nameBefore(a.name, b.name); });

    std::set<std::string> booked;
    int empty = 0;
    for (int n = 1; n <= kMatchCount; ++n) {
        for (Side side : {Side::A, Side::B}) {
            const CardSlot& s = card.slot(n, side);
            if (s == kEmptySlot) {
                ++empty;
                continue;
            }
            const bool isHired = std::any_of(hired.begin(), hired.end(),
                                             [&](const HireRow& r) { return r.name == s; });
            if (!isHired)
                return "the card names a performer who is not hired: " + s;
            // Slots hold names, so a name that is already in the set means a double booking.
            if (!booked.insert(s).second)
                return "a performer stands in two slots: " + s;
        }
    }
    std::vector<HireRow> expected;
    for (const HireRow& row : hired) {
        if (!booked.count(row.name))
            expected.push_back(row);
    }
    if (card.List1 != expected)
        return "the picker is not the unbooked hired performers in name order";
    // This holds only when there are as many hired performers as slots: of 14 hired, 3 booked
    // leave 11 in the picker and 11 empty slots.
    if (static_cast<int>(card.List1.size()) != empty)
        return "the picker's size is not the number of empty slots";
    if (card.pickerOpen) {
        const SlotRef target = card.bookwhich;
        // The range is checked first, so that slot() is asked only for a match that exists.
        if (target.match < 1 || target.match > kMatchCount)
            return "the open picker fills no slot";
        if (card.slot(target.match, target.side) != kEmptySlot)
            return "the open picker fills a booked slot";
    }
    return {};
}

} // namespace

std::string brokenInvariant(const GameState& game)
{
    const bool tableSetUp =
        game.phase == Phase::Hiring || game.phase == Phase::Card || game.phase == Phase::Results;
    if (!tableSetUp)
        return {};
    // Must come before ledgerProblem, which dereferences the venue.
    if (!game.venue)
        return "no venue is chosen";
    if (std::string problem = ledgerProblem(game); !problem.empty())
        return problem;
    if (game.phase == Phase::Hiring && game.card.pickerOpen)
        return "the picker is open off the card";
    // While hiring is open there may be fewer than the full number of hires, so the rules of the
    // card are not applied yet.
    if (game.phase == Phase::Hiring)
        return {};
    // Checked before cardProblem because its comparison of picker size and empty slots relies on a
    // full set of hires.
    if (game.ledger.numbooked != kShowSize)
        return "the card is in use without 14 hired";
    return cardProblem(game);
}

} // namespace zf::test
