// SPDX-License-Identifier: MIT
#include "hire_ledger.h"

#include <algorithm>
#include <cstddef>

namespace zf {

namespace {

// ASCII case folding by hand: std::tolower follows the C locale, which Qt takes from the
// player's environment, and a Turkish locale folds 'I' elsewhere.
unsigned char folded(char c)
{
    return static_cast<unsigned char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
}

int keyOf(const HireRow& row, SortKey key)
{
    switch (key) {
    case SortKey::Draw: return row.drawval;
    case SortKey::Ability: return row.ability;
    case SortKey::Fee: return row.wage;
    case SortKey::Name: break;
    }
    return 0;
}

} // namespace

bool nameBefore(std::string_view a, std::string_view b)
{
    // Upper and lower case sort together, as a player reads a list: "BarnesTull",
    // "bkz_rules", "Brenk". No two roster names are equal when case is ignored, so the
    // plain comparison only settles names outside the roster.
    // A plain loop: not every standard library of the game's builds has
    // std::lexicographical_compare_three_way.
    const std::size_t common = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < common; ++i) {
        if (folded(a[i]) != folded(b[i]))
            return folded(a[i]) < folded(b[i]);
    }
    return a.size() != b.size() ? a.size() < b.size() : a < b;
}

void HireLedger::setupgrid(const Roster& roster, const Venue& venue)
{
    rows.clear();
    for (std::size_t i = 0; i < roster.names.size(); ++i) {
        rows.push_back({static_cast<int>(i), roster.names[i], roster.drawval.at(i),
                        roster.ability.at(i), roster.wages.at(i), false});
    }
    sortRows(SortKey::Name);
    numbooked = 0;
    costing = 0;
    moneyleft = yourbudget - venue.hirecost;
}

ToggleOutcome HireLedger::toggleHire(int row)
{
    HireRow& r = rows.at(static_cast<std::size_t>(row));
    if (r.hired) {
        --numbooked;
        costing -= r.wage;
        moneyleft += r.wage;
        r.hired = false;
        return ToggleOutcome::Released;
    }
    if (numbooked == kShowSize)
        return ToggleOutcome::Refused;
    ++numbooked;
    costing += r.wage;
    moneyleft -= r.wage;
    r.hired = true;
    return ToggleOutcome::Hired;
}

void HireLedger::sortRows(SortKey key)
{
    // Rows with equal draws, abilities or fees stand in name order, so a sorted table reads
    // the same whatever order it had before.
    std::sort(rows.begin(), rows.end(), [key](const HireRow& a, const HireRow& b) {
        if (key != SortKey::Name) {
            const int ka = keyOf(a, key);
            const int kb = keyOf(b, key);
            if (ka != kb)
                return ka < kb;
        }
        return nameBefore(a.name, b.name);
    });
}

HireCheck HireLedger::confirmHires() const
{
    if (numbooked != kShowSize)
        return HireCheck::RefusedCount;
    if (moneyleft < 0)
        return HireCheck::RefusedMoney;
    return HireCheck::Accepted;
}

std::vector<HireRow> HireLedger::hiredInNameOrder()
{
    sortRows(SortKey::Name);
    std::vector<HireRow> hired;
    for (const HireRow& row : rows) {
        if (row.hired)
            hired.push_back(row);
    }
    return hired;
}

} // namespace zf
