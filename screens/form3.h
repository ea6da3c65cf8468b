// SPDX-License-Identifier: MIT
#pragma once

#include "form3_view.h"
#include "game_window.h"
#include "labels.h"

class QComboBox;
class QLabel;
class QTableWidget;

namespace zf {

// The hiring window: the whole roster in a grid, hired rows yellow; a click anywhere in a
// row hires or releases that performer. The three counters, the sort by a chosen key, and
// "OK" on to the card or "Back" to the venues.
class Form3 final : public GameWindow, public Form3View {
    Q_OBJECT
public:
    explicit Form3(ScreenFlow& flow);
    void redraw() override;
    // Coming from the venues the table is a fresh one: the sort key goes back to "Name" and
    // the grid to its first row. Coming back from the card, both stay as the player left them.
    void prepareToShow(Phase from) override;

private:
    void rowClicked(int row);

    QTableWidget* m_grid;
    QComboBox* m_sortKey;
    QLabel* m_numbooked;
    QLabel* m_costing;
    QLabel* m_moneyleft;
};

} // namespace zf
