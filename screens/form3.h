#pragma once

#include "game_window.h"
#include "labels.h"

#include <vector>

class QComboBox;
class QLabel;
class QTableWidget;

namespace zf {

// The hiring window: the whole roster in a grid, hired rows yellow; a click anywhere in a
// row hires or releases that performer. The three counters, the sort by a chosen key, and
// "OK" on to the card or "Back" to the venues.
class Form3 final : public GameWindow {
    Q_OBJECT
public:
    static constexpr Control grid{"grid", {16, 72, 481, 409}, LabelStyle::Widget};
    static constexpr Control numbooked{"numbooked", {632, 72, 49, 25}, LabelStyle::Value};
    static constexpr Control costing{"costing", {632, 96, 49, 25}, LabelStyle::Value};
    static constexpr Control moneyleft{"moneyleft", {632, 120, 49, 25}, LabelStyle::Value};
    static constexpr Control sortKey{"Combo1", {624, 160, 97, 21}, LabelStyle::Widget};
    static constexpr Control go{"Label9", {728, 160, 49, 25}, LabelStyle::Button, "Go"};
    static constexpr Control ok{"Label2", {16, 488, 233, 25}, LabelStyle::Button, "OK"};
    static constexpr Control back{"Label3", {264, 488, 233, 25}, LabelStyle::Button, "Back"};
    // Every control of the window; its labels are made in this order, a later one on top.
    static std::vector<Control> controls();

    explicit Form3(ScreenFlow& flow);
    void redraw() override;
    // Coming from the venues the table is a fresh one: the sort key goes back to "Name" and
    // the grid to its first row. Coming back from the card, both stay as the player left them.
    void prepareToShow(Phase from) override;

private:
    void rowClicked(int row);
    void goClicked();
    void okClicked();
    void backClicked();

    QTableWidget* m_grid;
    QComboBox* m_sortKey;
    QLabel* m_numbooked;
    QLabel* m_costing;
    QLabel* m_moneyleft;
};

} // namespace zf
