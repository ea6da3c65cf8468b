// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string_view>

namespace zf {

enum class Buttons { Ok, YesNo };
enum class Answer { Ok, Yes, No };

// What follows once the player has answered a message.
enum class Then {
    Nothing,
    EndProgram, // the program ends: after "Merry Christmas!"
};

// A modal message to the player: shown with kMessageTitle as the title, no icon, and for
// YesNo Yes the default. The rules never show it themselves; a move that has something to
// say returns it, and the front end shows it and waits for the answer.
struct Message {
    std::string_view text;
    Buttons buttons = Buttons::Ok;
    Then then = Then::Nothing;

    bool operator==(const Message&) const = default;
};

// What a move did, and the message it has for the player, if any.
template <typename Outcome = bool> struct Said {
    Outcome outcome = {};
    std::optional<Message> message = {};
};

inline constexpr std::string_view kMessageTitle = "Santa Folbert Says...";

inline constexpr std::string_view kMerryChristmas = "Merry Christmas!";
inline constexpr std::string_view kAlreadyChosen14 = "You have already chosen 14 members!";
inline constexpr std::string_view kNeed14 = "You need 14 people for for the show!";
inline constexpr std::string_view kCantAfford = "You can't afford all these people!";
inline constexpr std::string_view kBackToHiringQuestion =
    "All matches booked so far will be cleared.\r\n\r\nAre you sure you want to go back?";
inline constexpr std::string_view kCardNotFinished = "You haven't finished booking the card yet!";

} // namespace zf
