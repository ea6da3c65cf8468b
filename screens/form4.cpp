#include "form4.h"

#include "accessibility.h"
#include "game.h"
#include "screen_flow.h"

#include <QListWidget>

namespace zf {

namespace {

const QColor kMarkedArrow{0xC0, 0xC0, 0x00};

constexpr std::array<std::string_view, kMatchCount> kMatchLabels = {
    "Match 1", "Match 2", "Match 3", "Match 4", "Match 5", "Match 6", "Match 7"};

} // namespace

std::vector<Control> Form4::controls()
{
    std::vector<Control> all = {
        {"Label52", {24, 24, 385, 33}, LabelStyle::Heading,
         "What matches will be on this show?"},
        {"Label8", {536, 112, 57, 25}, LabelStyle::FieldName, "Winner", Qt::AlignHCenter},
        {"Label51", {112, 328, 561, 25}, LabelStyle::FieldName,
         "Zarnow Forums Championship Match", Qt::AlignHCenter, 15},
    };
    for (int n = 1; n <= kMatchCount; ++n) {
        const int y = row(n).y;
        const std::string_view match = kMatchLabels[static_cast<std::size_t>(n - 1)];
        all.insert(all.end(), {
            {row(n).match, {112, y, 57, 25}, LabelStyle::FieldName, match, Qt::AlignRight},
            slot(n, Side::A),
            {row(n).vs, {344, y, 25, 25}, LabelStyle::FieldName, "vs", Qt::AlignHCenter},
            slot(n, Side::B),
            arrow(n, Side::A),
            arrow(n, Side::B),
            clear(n),
        });
    }
    // The picker last, so that while it is shown it lies over every other control.
    all.insert(all.end(), {confirm, back, picker});
    return all;
}

Form4::Form4(ScreenFlow& flow)
    : GameWindow(flow, Picture::Snow, "Form4")
{
    addControls(this, controls());
    for (int n = 1; n <= kMatchCount; ++n) {
        for (Side side : {Side::A, Side::B}) {
            connect(widgetOf(this, slot(n, side)), &ClickLabel::clicked, this,
                    [this, n, side] { slotClicked(n, side); });
            connect(widgetOf(this, arrow(n, side)), &ClickLabel::clicked, this,
                    [this, n, side] { arrowClicked(n, side); });
        }
        connect(widgetOf(this, clear(n)), &ClickLabel::clicked, this,
                [this, n] { clearClicked(n); });
    }
    connect(widgetOf(this, confirm), &ClickLabel::clicked, this, &Form4::confirmClicked);
    connect(widgetOf(this, back), &ClickLabel::clicked, this, &Form4::backClicked);

    m_picker = new ReaderView<QListWidget>(this);
    place(*m_picker, picker);
    m_picker->setFont(arial(16));
    m_picker->setFocusPolicy(Qt::NoFocus);
    // A little air around each entry, so the first one does not touch the list's edge.
    m_picker->setSpacing(2);
    QPalette palette = m_picker->palette();
    palette.setColor(QPalette::Base, kNavy);
    palette.setColor(QPalette::Text, kWhite);
    m_picker->setPalette(palette);
    fillUnderFrame(*m_picker);
    m_picker->hide();
    connect(m_picker, &QListWidget::clicked, this,
            [this](const QModelIndex& index) { entryClicked(index.row()); });
}

void Form4::redraw()
{
    const MatchCard& card = flow().game().card;
    for (int n = 1; n <= kMatchCount; ++n) {
        const WinnerMark mark = card.mark(n);
        for (Side side : {Side::A, Side::B}) {
            widgetOf(this, slot(n, side))->setText(qtext(card.slot(n, side)));
            const WinnerMark lit = side == Side::A ? WinnerMark::SideA : WinnerMark::SideB;
            setBackColour(*widgetOf(this, arrow(n, side)),
                          mark == lit ? kMarkedArrow : kButtonBack);
        }
    }
    QStringList entries;
    for (const HireRow& row : card.List1)
        entries << qtext(pickerEntry(row));
    QStringList shown;
    for (int i = 0; i < m_picker->count(); ++i)
        shown << m_picker->item(i)->text();
    if (shown != entries) {
        m_picker->clear();
        m_picker->addItems(entries);
    }
    if (card.pickerOpen) {
        m_picker->clearSelection();
        m_picker->scrollToTop();
        m_picker->raise();
    }
    m_picker->setVisible(card.pickerOpen);
}

void Form4::slotClicked(int n, Side side)
{
    if (openSlot(flow().game(), {n, side}))
        redraw();
}

void Form4::arrowClicked(int n, Side side)
{
    if (markWinner(flow().game(), n, side))
        redraw();
}

void Form4::clearClicked(int n)
{
    if (clearMatch(flow().game(), n))
        redraw();
}

void Form4::entryClicked(int index)
{
    if (pickPerformer(flow().game(), index))
        redraw();
}

void Form4::confirmClicked()
{
    if (confirmShow(flow().game(), flow().random(), flow().messages()))
        moved();
}

void Form4::backClicked()
{
    if (backToHiring(flow().game(), flow().messages()))
        moved();
}

} // namespace zf
