#include "form4.h"

#include "game.h"
#include "labels.h"
#include "screen_flow.h"

#include <QListWidget>

namespace zf {

namespace {

const QColor kMarkedArrow{0xC0, 0xC0, 0x00};

constexpr std::array<int, kMatchCount> kRowY = {136, 168, 200, 232, 264, 296, 352};

// The game's names of the match label, the "vs" label and the Clear button of each row.
struct RowNames {
    const char* match;
    const char* vs;
    const char* clear;
};
constexpr std::array<RowNames, kMatchCount> kRowNames = {{
    {"Label5", "Label2", "Label7"},
    {"Label9", "Label11", "Label15"},
    {"Label16", "Label18", "Label22"},
    {"Label23", "Label25", "Label29"},
    {"Label30", "Label32", "Label36"},
    {"Label37", "Label39", "Label43"},
    {"Label44", "Label46", "Label50"},
}};

QByteArray named(const char* prefix, int n, Side side)
{
    return QByteArray(prefix) + QByteArray::number(n) + (side == Side::A ? "a" : "b");
}

} // namespace

Form4::Form4(ScreenFlow& flow)
    : GameWindow(flow, Picture::Snow, "Form4")
{
    addLabel(this, "Label52", QStringLiteral("What matches will be on this show?"),
             {24, 24, 385, 33}, LabelStyle::Heading);
    addLabel(this, "Label8", QStringLiteral("Winner"), {536, 112, 57, 25},
             LabelStyle::FieldName, Qt::AlignHCenter);
    addLabel(this, "Label51", QStringLiteral("Zarnow Forums Championship Match"),
             {112, 328, 561, 25}, LabelStyle::FieldName, Qt::AlignHCenter, 15);
    for (int n = 1; n <= kMatchCount; ++n)
        addRow(n, kRowY[static_cast<std::size_t>(n - 1)]);
    auto* confirm = addClickLabel(this, "Label53", QStringLiteral("Confirm Show"),
                                  {120, 464, 273, 25}, LabelStyle::Button);
    auto* back = addClickLabel(this, "Label54", QStringLiteral("Back"), {400, 464, 273, 25},
                               LabelStyle::Button);
    connect(confirm, &ClickLabel::clicked, this, &Form4::confirmClicked);
    connect(back, &ClickLabel::clicked, this, &Form4::backClicked);

    // Made last, so that while it is shown it lies over every other control.
    m_picker = new QListWidget(this);
    m_picker->setObjectName(QStringLiteral("List1"));
    m_picker->setGeometry(120, 96, 553, 401);
    m_picker->setSelectionMode(QAbstractItemView::SingleSelection);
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

void Form4::addRow(int n, int y)
{
    const RowNames& names = kRowNames[static_cast<std::size_t>(n - 1)];
    Row& row = m_rows[static_cast<std::size_t>(n - 1)];
    addLabel(this, names.match, QStringLiteral("Match %1").arg(n), {112, y, 57, 25},
             LabelStyle::FieldName, Qt::AlignRight);
    row.slotA = addClickLabel(this, named("m", n, Side::A).constData(), QString(),
                              {176, y, 161, 25}, LabelStyle::Value, Qt::AlignHCenter);
    addLabel(this, names.vs, QStringLiteral("vs"), {344, y, 25, 25}, LabelStyle::FieldName,
             Qt::AlignHCenter);
    row.slotB = addClickLabel(this, named("m", n, Side::B).constData(), QString(),
                              {376, y, 161, 25}, LabelStyle::Value, Qt::AlignHCenter);
    row.arrowA = addClickLabel(this, named("winner", n, Side::A).constData(), QStringLiteral("<"),
                               {544, y, 17, 17}, LabelStyle::SmallButton);
    row.arrowB = addClickLabel(this, named("winner", n, Side::B).constData(), QStringLiteral(">"),
                               {568, y, 17, 17}, LabelStyle::SmallButton);
    auto* clear = addClickLabel(this, names.clear, QStringLiteral("Clear"), {600, y, 73, 17},
                                LabelStyle::SmallButton);

    connect(row.slotA, &ClickLabel::clicked, this, [this, n] { slotClicked(n, Side::A); });
    connect(row.slotB, &ClickLabel::clicked, this, [this, n] { slotClicked(n, Side::B); });
    connect(row.arrowA, &ClickLabel::clicked, this, [this, n] { arrowClicked(n, Side::A); });
    connect(row.arrowB, &ClickLabel::clicked, this, [this, n] { arrowClicked(n, Side::B); });
    connect(clear, &ClickLabel::clicked, this, [this, n] { clearClicked(n); });
}

void Form4::redraw()
{
    const MatchCard& card = flow().game().card;
    for (int n = 1; n <= kMatchCount; ++n) {
        const Row& row = m_rows[static_cast<std::size_t>(n - 1)];
        row.slotA->setText(qtext(card.slot(n, Side::A)));
        row.slotB->setText(qtext(card.slot(n, Side::B)));
        const WinnerMark mark = card.mark(n);
        setBackColour(*row.arrowA, mark == WinnerMark::SideA ? kMarkedArrow : kButtonBack);
        setBackColour(*row.arrowB, mark == WinnerMark::SideB ? kMarkedArrow : kButtonBack);
    }
    QStringList entries;
    for (const std::string& entry : card.List1)
        entries << qtext(entry);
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
    if (openSlot(flow().game(), slotCode(n, side)))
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
