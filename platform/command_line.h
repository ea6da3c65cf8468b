// SPDX-License-Identifier: MIT
#pragma once

// The game's own options, read from what is left of the command line once Qt has taken out
// its own (-platform, -display, ...).

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace zf {

// What the player asked for. At most one of help and refusal is set; with either, the program
// ends before any window comes up.
struct CommandLine {
    // The instant of the roll that --roll names; none without --roll, when every game is
    // rolled from the time of day.
    std::optional<std::uint64_t> rollInstant;
    // --help: the text for standard output, after which the program ends with status 0.
    std::string help;
    // A usage error: the line for standard error, "christmas-special: " and the reason, after
    // which the program ends with status 2.
    std::string refusal;
};

// Reads the arguments, the program's name first, each the bytes it was given. A roll is taken
// byte for byte, so that the same text names the same instant wherever it is played.
CommandLine readCommandLine(std::span<const std::string_view> arguments);

} // namespace zf
