// SPDX-License-Identifier: MIT
#pragma once

#include "form4_view.h"
#include "game_window.h"

#include <array>

class QListWidget;

namespace zf {

// The card window: the slots and winner arrows of the card, and the picker over them while a
// slot is being booked.
class Form4 final : public GameWindow {
    Q_OBJECT
public:
    explicit Form4(ScreenFlow& flow);
    void redraw() override;

private:
    // [n - 1][side a, b]
    std::array<std::array<ClickLabel*, 2>, kMatchCount> m_slots{};
    std::array<std::array<ClickLabel*, 2>, kMatchCount> m_arrows{};
    QListWidget& m_picker;
};

} // namespace zf
