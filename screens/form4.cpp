// SPDX-License-Identifier: MIT
#include "form4_view.h"
#include "game_window.h"

#include <QListWidget>

#include <array>

namespace zf {

namespace {

using View = Form4View;

// The card window: the slots and winner arrows of the card, and the picker over them while a
// slot is being booked.
class Form4 final : public GameWindow {
public:
    explicit Form4(ScreenFlow& flow)
        : GameWindow(flow, Phase::Card),
          m_picker(widget<QListWidget>(View::picker))
    {
        for (int n = 1; n <= kMatchCount; ++n) {
            for (Side side : {Side::A, Side::B}) {
                const auto m = static_cast<std::size_t>(n - 1);
                m_slots[m][View::index(side)] = &widget(View::slot(n, side));
                m_arrows[m][View::index(side)] = &widget(View::arrow(n, side));
            }
        }
        // A little air around each entry, so the first one does not touch the list's edge.
        m_picker.setSpacing(View::kPickerSpacing);
        m_picker.hide();
    }

    void redraw() override
    {
        const View::Shown now = View::shown(game());
        for (std::size_t m = 0; m < now.slotTexts.size(); ++m) {
            for (std::size_t side = 0; side < 2; ++side) {
                m_slots[m][side]->setText(qtext(now.slotTexts[m][side]));
                QPalette palette = m_arrows[m][side]->palette();
                palette.setColor(QPalette::Window, qcolour(View::arrowBack(now.lit[m][side])));
                m_arrows[m][side]->setPalette(palette);
            }
        }
        QStringList entries;
        for (const std::string& entry : now.entries)
            entries << qtext(entry);
        QStringList shownEntries;
        for (int i = 0; i < m_picker.count(); ++i)
            shownEntries << m_picker.item(i)->text();
        if (shownEntries != entries) {
            m_picker.clear();
            m_picker.addItems(entries);
        }
        if (now.pickerOpen) {
            m_picker.clearSelection();
            m_picker.scrollToTop();
            m_picker.raise();
        }
        m_picker.setVisible(now.pickerOpen);
    }

private:
    // [n - 1][side a, b]
    std::array<std::array<QAbstractButton*, 2>, kMatchCount> m_slots{};
    std::array<std::array<QAbstractButton*, 2>, kMatchCount> m_arrows{};
    QListWidget& m_picker;
};

} // namespace

std::unique_ptr<GameWindow> makeCardWindow(ScreenFlow& flow)
{
    return std::make_unique<Form4>(flow);
}

} // namespace zf
