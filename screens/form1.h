#pragma once

#include "game_window.h"
#include "labels.h"

#include <vector>

namespace zf {

// The title window: the judge's wish, "Bring It On!" and "I'm Not Up To It".
class Form1 final : public GameWindow {
    Q_OBJECT
public:
    static constexpr Control intro{
        "Label1", {208, 328, 497, 65}, LabelStyle::Story,
        "Santa Folbert has but one thing on his Christmas list this year. He wants to see the "
        "members of the Zarnow Forums put on the most kickass show possible. Think you can pull "
        "it off?",
        Qt::AlignLeft, 16};
    static constexpr Control bringItOn{"Label2", {104, 480, 281, 25}, LabelStyle::Button,
                                       "Bring It On!"};
    static constexpr Control notUpToIt{"Label3", {400, 480, 281, 25}, LabelStyle::Button,
                                       "I'm Not Up To It"};
    // Every control of the window; its labels are made in this order, a later one on top.
    static std::vector<Control> controls() { return {intro, bringItOn, notUpToIt}; }

    explicit Form1(ScreenFlow& flow);
    void redraw() override {}

private:
    void bringItOnClicked();
    void notUpToItClicked();
};

} // namespace zf
