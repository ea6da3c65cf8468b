// SPDX-License-Identifier: MIT
#pragma once

#include "form4_view.h"
#include "game_window.h"
#include "labels.h"

#include <array>

class QListWidget;

namespace zf {

// The card window: seven rows of two slots, two winner arrows and a Clear button, the
// picker over them while a slot is being booked, "Confirm Show" and "Back".
class Form4 final : public GameWindow, public Form4View {
    Q_OBJECT
public:
    explicit Form4(ScreenFlow& flow);
    void redraw() override;

private:
    // [n - 1][side a, b]
    std::array<std::array<ClickLabel*, 2>, kMatchCount> m_slots{};
    std::array<std::array<ClickLabel*, 2>, kMatchCount> m_arrows{};
    QListWidget* m_picker;
};

} // namespace zf
