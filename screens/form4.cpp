#include "form4.h"

#include "accessibility.h"
#include "screen_flow.h"

#include <QListWidget>

namespace zf {

Form4::Form4(ScreenFlow& flow)
    : GameWindow(flow, Phase::Card)
{
    addControls(this, controls());
    actOnClicks(controls());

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
    m_picker->hide();
    connect(m_picker, &QListWidget::clicked, this,
            [this](const QModelIndex& index) { act({picker.name, index.row()}); });
}

void Form4::redraw()
{
    const Shown now = shown(flow().game());
    for (int n = 1; n <= kMatchCount; ++n) {
        const auto m = static_cast<std::size_t>(n - 1);
        for (Side side : {Side::A, Side::B}) {
            widgetOf(this, slot(n, side))->setText(qtext(now.slotTexts[m][index(side)]));
            setBackColour(*widgetOf(this, arrow(n, side)),
                          qcolour(arrowBack(now.lit[m][index(side)])));
        }
    }
    QStringList entries;
    for (const std::string& entry : now.entries)
        entries << qtext(entry);
    QStringList shownEntries;
    for (int i = 0; i < m_picker->count(); ++i)
        shownEntries << m_picker->item(i)->text();
    if (shownEntries != entries) {
        m_picker->clear();
        m_picker->addItems(entries);
    }
    if (now.pickerOpen) {
        m_picker->clearSelection();
        m_picker->scrollToTop();
        m_picker->raise();
    }
    m_picker->setVisible(now.pickerOpen);
}

} // namespace zf
