// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <string_view>

namespace zf {

struct Venue {
    std::string_view venuename;
    int capacity;
    int hirecost; // dollars

    bool operator==(const Venue&) const = default;
};

// The show budget in dollars, the same for every venue and play-through.
inline constexpr int yourbudget = 85000;

inline constexpr int kVenueCount = 5;

// The venues in the order of the venue window's rows, top to bottom (row 1 first).
// clang-format off
inline constexpr std::array<Venue, kVenueCount> kVenues = {{
    {"Tumbrill's House", 10, 50},
    {"Vexa's Back Garden", 30, 150},
    {"Tesco's Car Park", 500, 4000},
    {"The Zarnow Arena", 1500, 12000},
    {"The Zarnow Dome", 5000, 40000},
}};
// clang-format on

// The venue of row 1 to 5.
constexpr const Venue& venueOfRow(int row)
{
    return kVenues.at(static_cast<std::size_t>(row - 1));
}

} // namespace zf
