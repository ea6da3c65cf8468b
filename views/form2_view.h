// SPDX-License-Identifier: MIT
#pragma once

#include "move.h"
#include "venue.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace zf {

// A whole number as the venue window writes it, with a comma between groups of three digits
// ("1,500"), after an optional prefix ("$85,000"). Held in place so that it can be a
// constant's text.
struct Caption {
    std::array<char, 24> chars{};
    std::size_t size = 0;

    constexpr std::string_view text() const { return {chars.data(), size}; }
};
constexpr Caption withThousands(long long value, std::string_view prefix = {})
{
    Caption caption;
    for (char c : prefix)
        caption.chars[caption.size++] = c;
    if (value < 0) {
        caption.chars[caption.size++] = '-';
        value = -value;
    }
    std::array<char, 20> digits{};
    std::size_t count = 0;
    do {
        digits[count++] = static_cast<char>('0' + value % 10);
        value /= 10;
    } while (value > 0);
    while (count > 0) {
        caption.chars[caption.size++] = digits[--count];
        if (count > 0 && count % 3 == 0)
            caption.chars[caption.size++] = ',';
    }
    return caption;
}

// The venue window Form2: the five venues with capacity and hire cost, and the show budget.
// An invisible click zone over the upper part of each row chooses that venue.
struct Form2View {
    // The captions of the venue table's figures, row 1 first.
    static constexpr std::array<Caption, kVenueCount> kCapacities = [] {
        std::array<Caption, kVenueCount> all{};
        for (std::size_t i = 0; i < all.size(); ++i)
            all[i] = withThousands(kVenues[i].capacity);
        return all;
    }();
    static constexpr std::array<Caption, kVenueCount> kHireCosts = [] {
        std::array<Caption, kVenueCount> all{};
        for (std::size_t i = 0; i < all.size(); ++i)
            all[i] = withThousands(kVenues[i].hirecost, "$");
        return all;
    }();
    static constexpr Caption kBudget = withThousands(yourbudget, "$");

    static constexpr Control budget{
        "Label20", {216, 376, 209, 25}, Style::Value, kBudget.text(), Align::Centre};
    static constexpr std::array<Control, 20> kTexts{{
        {"Label1",
         {56, 40, 513, 33},
         Style::Heading,
         "Where will you hold this special Christmas show?"},
        {"Label5", {216, 160, 105, 25}, Style::FieldName, "Capacity", Align::Centre},
        {"Label6", {336, 160, 105, 25}, Style::FieldName, "Hire Cost", Align::Centre},
        {"Label10", {80, 192, 105, 25}, Style::Value, kVenues[0].venuename, Align::Right},
        {"Label11", {216, 192, 105, 25}, Style::Value, kCapacities[0].text(), Align::Centre},
        {"Label12", {336, 192, 105, 25}, Style::Value, kHireCosts[0].text(), Align::Centre},
        {"Label13", {56, 224, 129, 25}, Style::Value, kVenues[1].venuename, Align::Right},
        {"Label14", {216, 224, 105, 25}, Style::Value, kCapacities[1].text(), Align::Centre},
        {"Label15", {336, 224, 105, 25}, Style::Value, kHireCosts[1].text(), Align::Centre},
        {"Label16", {80, 256, 105, 25}, Style::Value, kVenues[2].venuename, Align::Right},
        {"Label17", {216, 256, 105, 25}, Style::Value, kCapacities[2].text(), Align::Centre},
        {"Label18", {336, 256, 105, 25}, Style::Value, kHireCosts[2].text(), Align::Centre},
        // As wide as the other long names: at 105 pixels "The Zarnow Arena" would break in two
        // and lose its second line below the label's edge. The column still ends at 185.
        {"Label2", {56, 288, 129, 25}, Style::Value, kVenues[3].venuename, Align::Right},
        {"Label3", {216, 288, 105, 25}, Style::Value, kCapacities[3].text(), Align::Centre},
        {"Label4", {336, 288, 105, 25}, Style::Value, kHireCosts[3].text(), Align::Centre},
        {"Label7", {56, 320, 129, 25}, Style::Value, kVenues[4].venuename, Align::Right},
        {"Label8", {216, 320, 105, 25}, Style::Value, kCapacities[4].text(), Align::Centre},
        {"Label9", {336, 320, 105, 25}, Style::Value, kHireCosts[4].text(), Align::Centre},
        {"Label19", {64, 376, 161, 25}, Style::FieldName, "Your Show Budget", Align::Centre},
        budget,
    }};
    // The click zones of rows 1 to 5, in the order of the venue table; made after the texts,
    // so that each lies on top of its row. A zone has no text: a reader knows it by its venue.
    static constexpr std::array<Control, kVenueCount> kZones{{
        {"Label21", {80, 192, 329, 17}, Style::Zone, {}, {}, 0, kVenues[0].venuename},
        {"Label22", {56, 224, 353, 17}, Style::Zone, {}, {}, 0, kVenues[1].venuename},
        {"Label23", {72, 256, 345, 17}, Style::Zone, {}, {}, 0, kVenues[2].venuename},
        {"Label24", {88, 288, 329, 17}, Style::Zone, {}, {}, 0, kVenues[3].venuename},
        {"Label25", {88, 320, 329, 17}, Style::Zone, {}, {}, 0, kVenues[4].venuename},
    }};
    // The zone of venue row 1 to 5.
    static constexpr const Control& zone(int row)
    {
        return kZones.at(static_cast<std::size_t>(row - 1));
    }
    static const std::vector<Control>& controls();

    // A zone chooses its venue and moves on to the hiring.
    static Said<Outcome> click(Session& session, const Click& click);
};

} // namespace zf
