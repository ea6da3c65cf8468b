// SPDX-License-Identifier: MIT
#pragma once

#include "game_window.h"

class QLabel;
class QTableWidget;

namespace zf {

// The hiring window: the roster in the grid, hired rows yellow, and the three counters.
class Form3 final : public GameWindow {
    Q_OBJECT
public:
    explicit Form3(ScreenFlow& flow);
    void redraw() override;

private:
    QTableWidget& m_grid;
    QLabel& m_numbooked;
    QLabel& m_costing;
    QLabel& m_moneyleft;
};

} // namespace zf
