// SPDX-License-Identifier: MIT
#pragma once

#include "roster.h"
#include "venue.h"

#include <string>
#include <string_view>
#include <vector>

namespace zf {

inline constexpr int kShowSize = 14;

// One row of the hiring table: a copy of one performer's figures, taken when the table is
// built, and whether the performer is on the show.
struct HireRow {
    int performer = 0; // roster index
    std::string name;
    int drawval = 0;
    int ability = 0;
    int wage = 0;
    bool hired = false;

    bool operator==(const HireRow&) const = default;
};

enum class SortKey { Name, Draw, Ability, Fee };
inline constexpr std::array<std::string_view, 4> kSortKeyNames = {"Name", "Draw", "Ability", "Fee"};

enum class ToggleOutcome { Hired, Released, Refused };
enum class HireCheck { Accepted, RefusedCount, RefusedMoney };

// Case-blind name order, the order of the hiring table by "Name" and of the card's picker.
bool nameBefore(std::string_view a, std::string_view b);

// The hiring table in display order, with its running counters.
// Invariants: numbooked == number of hired rows <= kShowSize; costing == sum of the hired
// rows' wages; moneyleft == yourbudget - venue hire cost - costing.
struct HireLedger {
    std::vector<HireRow> rows;
    int numbooked = 0;
    int costing = 0;
    int moneyleft = 0;

    bool operator==(const HireLedger&) const = default;

    // A fresh table for the venue: every performer, none hired, in name order.
    void setupgrid(const Roster& roster, const Venue& venue);
    // Hires or releases the row at display index row (0 <= row < rows.size()).
    ToggleOutcome toggleHire(int row);
    // Ascending by the key; whole rows move, counters stay.
    void sortRows(SortKey key);
    // The check behind the hiring "OK": the count first, then the money. Changes nothing.
    HireCheck confirmHires() const;
    // Sorts the table by name and returns the hired rows from first to last.
    std::vector<HireRow> hiredInNameOrder();
};

} // namespace zf
