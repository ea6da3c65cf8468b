#include "match_card.h"

namespace zf {

namespace {

constexpr std::array<CardSlot MatchCard::*, kSlotCount> kSlots = {
    &MatchCard::m1a, &MatchCard::m1b, &MatchCard::m2a, &MatchCard::m2b,
    &MatchCard::m3a, &MatchCard::m3b, &MatchCard::m4a, &MatchCard::m4b,
    &MatchCard::m5a, &MatchCard::m5b, &MatchCard::m6a, &MatchCard::m6b,
    &MatchCard::m7a, &MatchCard::m7b,
};

constexpr std::string_view kDrawMarker = " (Draw";

std::size_t slotIndex(int n, Side side)
{
    return static_cast<std::size_t>(2 * (n - 1) + (side == Side::B ? 1 : 0));
}

} // namespace

std::string pickerEntry(std::string_view name, int draw, int ability)
{
    std::string entry(name);
    entry += " (Draw ";
    entry += std::to_string(draw);
    entry += " Ability ";
    entry += std::to_string(ability);
    entry += ')';
    return entry;
}

std::string slotCode(int n, Side side)
{
    return std::string{static_cast<char>('0' + n), side == Side::A ? 'a' : 'b'};
}

CardSlot& MatchCard::slot(int n, Side side)
{
    return this->*kSlots.at(slotIndex(n, side));
}

const CardSlot& MatchCard::slot(int n, Side side) const
{
    return this->*kSlots.at(slotIndex(n, side));
}

void MatchCard::newCard(HireLedger& ledger)
{
    List1.clear();
    for (const HireRow& row : ledger.hiredInNameOrder())
        List1.push_back(pickerEntry(row.name, row.drawval, row.ability));
    marks.fill(WinnerMark::None);
    for (auto member : kSlots)
        this->*member = kEmptySlot;
}

bool MatchCard::openSlot(std::string_view code)
{
    if (pickerOpen || code.size() != 2 || code[0] < '1' || code[0] > '7'
        || (code[1] != 'a' && code[1] != 'b'))
        return false;
    const CardSlot& target = slot(code[0] - '0', code[1] == 'a' ? Side::A : Side::B);
    if (target != kEmptySlot)
        return false;
    bookwhich = std::string(code);
    pickerOpen = true;
    return true;
}

bool MatchCard::pickPerformer(int index)
{
    if (!pickerOpen || index < 0 || index >= static_cast<int>(List1.size()))
        return false;
    const std::string entry = List1[static_cast<std::size_t>(index)];
    slot(bookwhich[0] - '0', bookwhich[1] == 'a' ? Side::A : Side::B) =
        entry.substr(0, entry.find(kDrawMarker));
    std::erase(List1, entry);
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
    filllist(ledger);
}

void MatchCard::filllist(HireLedger& ledger)
{
    List1.clear();
    for (const HireRow& row : ledger.hiredInNameOrder()) {
        if (!isBooked(row.name))
            List1.push_back(pickerEntry(row.name, row.drawval, row.ability));
    }
}

bool MatchCard::isComplete() const
{
    for (auto member : kSlots) {
        if (this->*member == kEmptySlot)
            return false;
    }
    return true;
}

bool MatchCard::isBooked(std::string_view name) const
{
    for (auto member : kSlots) {
        if (this->*member == name)
            return true;
    }
    return false;
}

} // namespace zf
