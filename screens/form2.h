// SPDX-License-Identifier: MIT
#pragma once

#include "form2_view.h"
#include "game_window.h"
#include "labels.h"

namespace zf {

// The venue window: the five venues with capacity and hire cost, and the show budget. An
// invisible click zone over the upper part of each row chooses that venue.
class Form2 final : public GameWindow, public Form2View {
    Q_OBJECT
public:
    explicit Form2(ScreenFlow& flow);
    void redraw() override {}
};

} // namespace zf
