// SPDX-License-Identifier: MIT
#pragma once

#include "move.h"

#include <vector>

namespace zf {

// The title window Form1: the judge's wish, "Bring It On!" and "I'm Not Up To It".
struct Form1View {
    static constexpr Control intro{
        "Label1",
        {208, 328, 497, 65},
        Style::Story,
        "Santa Folbert has but one thing on his Christmas list this year. He wants to see the "
        "members of the Zarnow Forums put on the most kickass show possible. Think you can pull "
        "it off?",
        Align::Left,
        16};
    static constexpr Control bringItOn{
        "Label2", {104, 480, 281, 25}, Style::Button, "Bring It On!"};
    static constexpr Control notUpToIt{
        "Label3", {400, 480, 281, 25}, Style::Button, "I'm Not Up To It"};
    static const std::vector<Control>& controls();

    // "Bring It On!" rolls the roster and moves on; "I'm Not Up To It" says goodbye, and the
    // program ends once it is answered.
    static Said<Outcome> click(Session& session, const Click& click);
};

} // namespace zf
