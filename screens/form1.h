// SPDX-License-Identifier: MIT
#pragma once

#include "form1_view.h"
#include "game_window.h"
#include "labels.h"

namespace zf {

// The title window: the judge's wish, "Bring It On!" and "I'm Not Up To It".
class Form1 final : public GameWindow, public Form1View {
    Q_OBJECT
public:
    explicit Form1(ScreenFlow& flow);
    void redraw() override {}
};

} // namespace zf
