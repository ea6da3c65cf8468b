// SPDX-License-Identifier: MIT
#include "form4.h"

#include "accessibility.h"
#include "screen_flow.h"

#include <QListWidget>

namespace zf {

Form4::Form4(ScreenFlow& flow) : GameWindow(flow, Phase::Card)
{
    actOnClicks(controls());
    // Matches count from 1 and the arrays from 0, so match 3 fills element 2. The clicks are
    // already connected above; these pointers serve redraw.
    for (int n = 1; n <= kMatchCount; ++n) {
        for (Side side : {Side::A, Side::B}) {
            m_slots[static_cast<std::size_t>(n - 1)][index(side)] = widgetOf(this, slot(n, side));
            m_arrows[static_cast<std::size_t>(n - 1)][index(side)] = widgetOf(this, arrow(n, side));
        }
    }

    m_picker = new ReaderView<QListWidget>(this);
    place(*m_picker, picker);
    m_picker->setFont(arial(fontOf(picker)));
    m_picker->setFocusPolicy(Qt::NoFocus);
    // A little air around each entry, so the first one does not touch the list's edge.
    m_picker->setSpacing(kPickerSpacing);
    QPalette palette = m_picker->palette();
    palette.setColor(QPalette::Base, qcolour(*backColourOf(picker.style)));
    palette.setColor(QPalette::Text, qcolour(textColourOf(picker.style)));
    m_picker->setPalette(palette);
    fillUnderFrame(*m_picker);
    // Stays hidden until a redraw finds the picker open; otherwise it would appear together with
    // the window.
    m_picker->hide();
    // The rules receive the zero-based position of the entry, so the list must keep the order of
    // the entries in Shown.
    connect(m_picker, &QListWidget::clicked, this, [this](const QModelIndex& index) {
        act({picker.name, index.row()});
    });
}

void Form4::redraw()
{
    const Shown now = shown(flow().game());
    for (std::size_t m = 0; m < now.slotTexts.size(); ++m) {
        for (std::size_t side = 0; side < 2; ++side) {
            m_slots[m][side]->setText(qtext(now.slotTexts[m][side]));
            setBackColour(*m_arrows[m][side], qcolour(arrowBack(now.lit[m][side])));
        }
    }
    QStringList entries;
    for (const std::string& entry : now.entries)
        entries << qtext(entry);
    // The list's texts are compared in order with the new entries, and the items are replaced only
    // when something differs.
    QStringList shownEntries;
    for (int i = 0; i < m_picker->count(); ++i)
        shownEntries << m_picker->item(i)->text();
    if (shownEntries != entries) {
        m_picker->clear();
        m_picker->addItems(entries);
    }
    // A redraw with the picker open drops any highlight, starts the list at its first entry and
    // lifts it above the labels.
    if (now.pickerOpen) {
        m_picker->clearSelection();
        m_picker->scrollToTop();
        m_picker->raise();
    }
    m_picker->setVisible(now.pickerOpen);
}

} // namespace zf
