// SPDX-License-Identifier: MIT
#pragma once

#include "hire_ledger.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace zf {

// One side of one match: a performer's name, or kEmptySlot.
using CardSlot = std::string;
inline constexpr std::string_view kEmptySlot = "< Click To Book >";

enum class Side { A, B };
enum class WinnerMark { None, SideA, SideB };

inline constexpr int kMatchCount = 7;
inline constexpr int kSlotCount = 2 * kMatchCount;

// One slot of the card: side a or b of match 1 to 7.
struct SlotRef {
    int match = 1;
    Side side = Side::A;
    bool operator==(const SlotRef&) const = default;
};

// The picker's text for a hired row: "name (Draw d Ability a)".
std::string pickerEntry(const HireRow& row);

// The plan of the show. Matches are numbered 1 to 7.
// Invariants: every name on the card is a hired performer's, none in two slots; List1
// holds the row of each hired performer in no slot, in name order; while pickerOpen the
// slot bookwhich is empty.
struct MatchCard {
    // m1a, m1b, m2a ... m7b (not "slots": a macro of Qt's)
    std::array<CardSlot, kSlotCount> cardSlots = emptySlots();
    std::array<WinnerMark, kMatchCount> marks{}; // marks[n - 1] is match n's
    SlotRef bookwhich;                           // the slot the open picker fills
    std::vector<HireRow> List1;                  // the picker's entries
    bool pickerOpen = false;

    bool operator==(const MatchCard&) const = default;

    // The slot of match n (1..7) and side.
    CardSlot& slot(int n, Side side);
    const CardSlot& slot(int n, Side side) const;
    WinnerMark mark(int n) const { return marks.at(static_cast<std::size_t>(n - 1)); }

    // An empty card, no marks, the picker holding every hired performer in name order.
    void newCard(HireLedger& ledger);
    // Opens the picker for an empty slot of match 1 to 7; a booked slot, another match or an
    // open picker change nothing. Returns whether the picker opened.
    bool openSlot(SlotRef ref);
    // Books the entry at index of the open picker into the slot bookwhich and closes the
    // picker. Returns false, changing nothing, when the picker is closed or index is out of
    // range.
    bool pickPerformer(int index);
    void markWinner(int n, Side side);
    // Empties match n, drops its mark and rebuilds the picker.
    void clearMatch(int n, HireLedger& ledger);
    void filllist(HireLedger& ledger);
    bool isComplete() const;
    // Whether a name stands in any of the 14 slots.
    bool isBooked(std::string_view name) const;

    static std::array<CardSlot, kSlotCount> emptySlots();
};

} // namespace zf
