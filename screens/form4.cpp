// SPDX-License-Identifier: MIT
#include "form4.h"

#include <QListWidget>

namespace zf {

using View = Form4View;

Form4::Form4(ScreenFlow& flow)
    : GameWindow(flow, Phase::Card),
      m_picker(widget<QListWidget>(View::picker))
{
    for (int n = 1; n <= kMatchCount; ++n) {
        for (Side side : {Side::A, Side::B}) {
            const std::size_t m = static_cast<std::size_t>(n - 1);
            m_slots[m][View::index(side)] = &widget(View::slot(n, side));
            m_arrows[m][View::index(side)] = &widget(View::arrow(n, side));
        }
    }
    // A little air around each entry, so the first one does not touch the list's edge.
    m_picker.setSpacing(View::kPickerSpacing);
    m_picker.hide();
}

void Form4::redraw()
{
    const View::Shown now = View::shown(game());
    for (std::size_t m = 0; m < now.slotTexts.size(); ++m) {
        for (std::size_t side = 0; side < 2; ++side) {
            m_slots[m][side]->setText(qtext(now.slotTexts[m][side]));
            setBackColour(*m_arrows[m][side], qcolour(View::arrowBack(now.lit[m][side])));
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

} // namespace zf
