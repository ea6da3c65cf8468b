// SPDX-License-Identifier: MIT
#pragma once

#include "move.h"

#include <string>
#include <vector>

namespace zf {

// The results window Form5: the report of the last show, the judge's verdict, "Try Again"
// and "I'm A Quitter".
struct Form5View {
    // The report: Arial 12 px bold, white on kNavy, read-only but selectable, wrapped at the
    // box's width (at word boundaries, anywhere in a longer word), a vertical scroll bar
    // always, none across.
    static constexpr Control report{.name = "Text1",
                                    .rect = {176, 56, 441, 281},
                                    .style = Style::ReportBox,
                                    .readerName = "Report"};
    static constexpr Control verdict{.name = "Label1",
                                     .rect = {312, 376, 305, 97},
                                     .style = Style::Story,
                                     .align = Align::Left,
                                     .pixelSize = 12,
                                     .selectable = true};
    static constexpr Control tryAgain{"Label2", {104, 504, 281, 25}, Style::Button, "Try Again"};
    static constexpr Control quitter{"Label3", {400, 504, 281, 25}, Style::Button, "I'm A Quitter"};
    static const std::vector<Control>& controls();

    struct Shown {
        std::string report; // the last report, its lines ending in LF alone
        std::string verdict;

        bool operator==(const Shown&) const = default;
    };
    static Shown shown(const GameState& game);

    // "Try Again" moves back to the title; "I'm A Quitter" says goodbye, and the program
    // ends once it is answered.
    static Said<Outcome> click(Session& session, const Click& click);
};

} // namespace zf
