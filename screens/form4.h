#pragma once

#include "game_window.h"
#include "match_card.h"

#include <array>

class QListWidget;

namespace zf {

class ClickLabel;

// The card window: seven rows of two slots, two winner arrows and a Clear button, the
// picker over them while a slot is being booked, "Confirm Show" and "Back".
class Form4 final : public GameWindow {
    Q_OBJECT
public:
    explicit Form4(ScreenFlow& flow);
    void redraw() override;

private:
    struct Row {
        ClickLabel* slotA;
        ClickLabel* slotB;
        ClickLabel* arrowA;
        ClickLabel* arrowB;
    };

    void addRow(int n, int y);
    void slotClicked(int n, Side side);
    void arrowClicked(int n, Side side);
    void clearClicked(int n);
    void entryClicked(int index);
    void confirmClicked();
    void backClicked();

    std::array<Row, kMatchCount> m_rows{};
    QListWidget* m_picker;
};

} // namespace zf
