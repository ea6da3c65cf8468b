// SPDX-License-Identifier: MIT
#pragma once

#include "random_source.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace zf {

inline constexpr int kRosterSize = 69;

// The 69 performers in roster order; entry i of each list belongs to the same performer.
// The three rating lists are empty until the first rollRoster, then hold kRosterSize entries.
struct Roster {
    std::vector<std::string> names;
    std::vector<int> drawval; // 20..99
    std::vector<int> ability; // 20..99
    std::vector<int> wages;   // 66..9801 dollars

    bool operator==(const Roster&) const = default;

    // A roster with the fixed names and no ratings.
    static Roster withNames();
    // Roster index of the performer with exactly this name, or -1.
    int indexOf(std::string_view name) const;
};

// The fee for a draw and an ability, by the three draw bands, each operation in double
// precision in the order written (so draw 46, ability 27 costs 229, not 230).
int feeFor(int draw, int ability);

// New draw, ability and fee for every performer: 138 draws, the draw before the ability.
void rollRoster(Roster& roster, RandomSource& random);

} // namespace zf
