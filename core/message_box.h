// SPDX-License-Identifier: MIT
#pragma once

#include <string_view>

namespace zf {

enum class Buttons { Ok, YesNo };
enum class Answer { Ok, Yes, No };

// A modal message to the player. Implementations show kMessageTitle as the title, no icon,
// and for YesNo make Yes the default; show() returns only once a button was clicked.
class MessageBox {
public:
    virtual ~MessageBox() = default;
    virtual Answer show(std::string_view text, Buttons buttons) = 0;
};

// How the rules ask the application to end; the rules never end the process themselves.
class ProgramEnd {
public:
    virtual ~ProgramEnd() = default;
    virtual void endProgram() = 0;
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
