// SPDX-License-Identifier: MIT
#include "match_card.h"

#include <algorithm>

namespace zf {

// Keeps the card and the picker's list in step: openSlot remembers an empty slot, pickPerformer
// moves a performer from List1 into it, and filllist rebuilds List1 from the hired rows whose
// names aren't on the card. Slots hold plain text, so comparing names decides what is free or
// booked.
std::string pickerEntry(const HireRow& row)
{
    return row.name + " (Draw " + std::to_string(row.drawval) + " Ability "
        + std::to_string(row.ability) + ")";
}

std::array<CardSlot, kSlotCount> MatchCard::emptySlots()
{
    std::array<CardSlot, kSlotCount> empty;
    empty.fill(CardSlot(kEmptySlot));
    return empty;
}

CardSlot& MatchCard::slot(int n, Side side)
{
    // Side A comes first in each pair: match 3, side B is 2 * 2 + 1 = index 5.
    return cardSlots.at(static_cast<std::size_t>(2 * (n - 1) + (side == Side::B ? 1 : 0)));
}

const CardSlot& MatchCard::slot(int n, Side side) const
{
    return cardSlots.at(static_cast<std::size_t>(2 * (n - 1) + (side == Side::B ? 1 : 0)));
}

void MatchCard::newCard(HireLedger& ledger)
{
    cardSlots = emptySlots();
    marks.fill(WinnerMark::None);
    // Must follow the emptying of the slots, or names from the old card would be missing from the
    // picker.
    filllist(ledger);
}

bool MatchCard::openSlot(SlotRef ref)
{
    if (pickerOpen || ref.match < 1 || ref.match > kMatchCount
        || slot(ref.match, ref.side) != kEmptySlot)
        return false;
    bookwhich = ref;
    pickerOpen = true;
    return true;
}

bool MatchCard::pickPerformer(int index)
{
    if (!pickerOpen || index < 0 || index >= static_cast<int>(List1.size()))
        return false;
    // A copy, because std::erase below shifts the elements of List1 while it still compares
    // against this row.
    const HireRow picked = List1[static_cast<std::size_t>(index)];
    slot(bookwhich.match, bookwhich.side) = picked.name;
    std::erase(List1, picked);
    pickerOpen = false;
    return true;
}

void MatchCard::markWinner(int n, Side side)
{
    marks.at(static_cast<std::size_t>(n - 1)) =
        side == Side::A ? WinnerMark::SideA : WinnerMark::SideB;
}

void MatchCard::clearMatch(int n, HireLedger& ledger)
{
    slot(n, Side::A) = kEmptySlot;
    slot(n, Side::B) = kEmptySlot;
    marks.at(static_cast<std::size_t>(n - 1)) = WinnerMark::None;
    // Runs after both slots are emptied, so the freed performers return to List1 in name order.
    filllist(ledger);
}

void MatchCard::filllist(HireLedger& ledger)
{
    List1.clear();
    for (const HireRow& row : ledger.hiredInNameOrder()) {
        if (!isBooked(row.name))
            List1.push_back(row);
    }
}

bool MatchCard::isComplete() const
{
    return std::none_of(cardSlots.begin(), cardSlots.end(),
                        [](const CardSlot& s) { return s == kEmptySlot; });
}

bool MatchCard::isBooked(std::string_view name) const
{
    return std::find(cardSlots.begin(), cardSlots.end(), name) != cardSlots.end();
}

} // namespace zf
