#pragma once

#include "game_window.h"

namespace zf {

// The venue window: the five venues with capacity and hire cost, and the show budget. An
// invisible click zone over the upper part of each row chooses that venue.
class Form2 final : public GameWindow {
    Q_OBJECT
public:
    explicit Form2(ScreenFlow& flow);
    void redraw() override {}

private:
    void venueClicked(int row);
};

} // namespace zf
