#pragma once

#include "game_window.h"
#include "labels.h"
#include "match_card.h"

#include <array>
#include <vector>

class QListWidget;

namespace zf {

// The card window: seven rows of two slots, two winner arrows and a Clear button, the
// picker over them while a slot is being booked, "Confirm Show" and "Back".
class Form4 final : public GameWindow {
    Q_OBJECT
public:
    static constexpr Control confirm{"Label53", {120, 464, 273, 25}, LabelStyle::Button,
                                     "Confirm Show"};
    static constexpr Control back{"Label54", {400, 464, 273, 25}, LabelStyle::Button, "Back"};
    static constexpr Control picker{"List1", {120, 96, 553, 401}, LabelStyle::Widget};

    // The controls of each match row, all at the row's y: the match label, slot a, the "vs"
    // label, slot b, the two winner arrows and the Clear button.
    struct Row {
        int y;
        const char* match;
        std::array<const char*, 2> slotNames;
        const char* vs;
        std::array<const char*, 2> arrowNames;
        const char* clear;
    };
    static constexpr std::array<Row, kMatchCount> kRows{{
        {136, "Label5", {"m1a", "m1b"}, "Label2", {"winner1a", "winner1b"}, "Label7"},
        {168, "Label9", {"m2a", "m2b"}, "Label11", {"winner2a", "winner2b"}, "Label15"},
        {200, "Label16", {"m3a", "m3b"}, "Label18", {"winner3a", "winner3b"}, "Label22"},
        {232, "Label23", {"m4a", "m4b"}, "Label25", {"winner4a", "winner4b"}, "Label29"},
        {264, "Label30", {"m5a", "m5b"}, "Label32", {"winner5a", "winner5b"}, "Label36"},
        {296, "Label37", {"m6a", "m6b"}, "Label39", {"winner6a", "winner6b"}, "Label43"},
        {352, "Label44", {"m7a", "m7b"}, "Label46", {"winner7a", "winner7b"}, "Label50"},
    }};
    // Slot m<n><side>, arrow winner<n><side> and the Clear button of match n (1 to 7).
    static constexpr Control slot(int n, Side side)
    {
        return {row(n).slotNames[index(side)], {side == Side::A ? 176 : 376, row(n).y, 161, 25},
                LabelStyle::Slot, {}, Qt::AlignHCenter};
    }
    static constexpr Control arrow(int n, Side side)
    {
        return {row(n).arrowNames[index(side)], {side == Side::A ? 544 : 568, row(n).y, 17, 17},
                LabelStyle::SmallButton, side == Side::A ? "<" : ">"};
    }
    static constexpr Control clear(int n)
    {
        return {row(n).clear, {600, row(n).y, 73, 17}, LabelStyle::SmallButton, "Clear"};
    }
    // Every control of the window; its labels are made in this order, a later one on top.
    static std::vector<Control> controls();

    explicit Form4(ScreenFlow& flow);
    void redraw() override;

private:
    static constexpr const Row& row(int n) { return kRows.at(static_cast<std::size_t>(n - 1)); }
    static constexpr std::size_t index(Side side) { return side == Side::A ? 0 : 1; }

    void slotClicked(int n, Side side);
    void arrowClicked(int n, Side side);
    void clearClicked(int n);
    void entryClicked(int index);
    void confirmClicked();
    void backClicked();

    QListWidget* m_picker;
};

} // namespace zf
