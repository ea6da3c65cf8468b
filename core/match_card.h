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

// "name (Draw d Ability a)"; the picker cuts the name back out before " (Draw".
std::string pickerEntry(std::string_view name, int draw, int ability);

// The plan of the show. Matches are numbered 1 to 7; slot codes are "1a" ... "7b".
// Invariants: every name on the card is a hired performer's, none in two slots; List1
// holds one entry for each hired performer in no slot, in name order; while pickerOpen the
// slot named by bookwhich is empty.
struct MatchCard {
    CardSlot m1a{kEmptySlot}, m1b{kEmptySlot}, m2a{kEmptySlot}, m2b{kEmptySlot};
    CardSlot m3a{kEmptySlot}, m3b{kEmptySlot}, m4a{kEmptySlot}, m4b{kEmptySlot};
    CardSlot m5a{kEmptySlot}, m5b{kEmptySlot}, m6a{kEmptySlot}, m6b{kEmptySlot};
    CardSlot m7a{kEmptySlot}, m7b{kEmptySlot};
    std::array<WinnerMark, kMatchCount> marks{}; // marks[n - 1] is match n's
    std::string bookwhich;                        // slot code the open picker fills
    std::vector<std::string> List1;               // the picker's entries
    bool pickerOpen = false;

    // Slot of match n (1..7) and side; slot(code) takes a code such as "4b".
    CardSlot& slot(int n, Side side);
    const CardSlot& slot(int n, Side side) const;
    WinnerMark mark(int n) const { return marks.at(static_cast<std::size_t>(n - 1)); }

    // An empty card, no marks, the picker holding every hired performer in name order.
    void newCard(HireLedger& ledger);
    // Opens the picker for an empty slot; a booked slot, an unknown code or an open picker
    // change nothing. Returns whether the picker opened.
    bool openSlot(std::string_view code);
    // Books the entry at index of the open picker into the slot of bookwhich and closes the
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
};

// The slot code of match n and side, for example "4b".
std::string slotCode(int n, Side side);

} // namespace zf
