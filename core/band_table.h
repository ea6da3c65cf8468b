// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstddef>
#include <limits>

namespace zf {

// One row of a band table: the value for every figure that reaches from.
template <typename Value> struct Band {
    double from;
    Value value;
};

// The threshold of a table's last row, which every figure reaches.
inline constexpr double kAnyFigure = std::numeric_limits<double>::lowest();

// The value of the first row, from the top, whose threshold the figure reaches. Rows stand
// from the highest threshold down; the last row's value is the fallback (for NaN too).
template <typename Value, std::size_t N>
constexpr const Value& bandValue(const std::array<Band<Value>, N>& rows, double figure)
{
    for (const Band<Value>& row : rows) {
        if (figure >= row.from)
            return row.value;
    }
    return rows.back().value;
}

} // namespace zf
