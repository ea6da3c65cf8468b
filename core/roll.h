// SPDX-License-Identifier: MIT
#pragma once

// A roll: a short text a player chooses, such as "xmas2026", that names one instant. Every
// draw of every game played with it reads the clock held at that instant, so the same roll and
// the same clicks give the same roster, the same show and the same report wherever it is played.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace zf {

// The longest roll, in bytes of its UTF-8 text.
inline constexpr std::size_t kLongestRoll = 64;

inline constexpr std::string_view kRollEmpty = "A roll needs at least one character.";
inline constexpr std::string_view kRollTooLong = "A roll is at most 64 bytes long.";
inline constexpr std::string_view kRollNotText =
    "A roll is text: letters, digits, signs and spaces, with no control characters.";

// The instant a text names, or why it names none (one of the texts above).
struct RollReading {
    std::optional<std::uint64_t> instant;
    std::string_view refusal;
};
RollReading readRoll(std::string_view text);

} // namespace zf
