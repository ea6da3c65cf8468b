// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <string_view>

namespace zf {

inline constexpr int kMatchTypeCount = 28;
inline constexpr int kRunInCount = 14;

// The story sentences in refill order; each starts with "<winner>" and holds "<loser>".
extern const std::array<std::string_view, kMatchTypeCount> kMatchTypes;
// The run-in templates in list order; placeholders "<winner>" and "<run-in>".
extern const std::array<std::string_view, kRunInCount> kRunIns;

} // namespace zf
