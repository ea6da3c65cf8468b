#include "form3.h"

#include "accessibility.h"
#include "game.h"
#include "screen_flow.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>

namespace zf {

namespace {

constexpr int kColumns = 5;
constexpr int kActionColumn = 4;
constexpr std::array<int, kColumns> kColumnWidths = {185, 57, 57, 57, 97};
const QColor kHiredColour = kYellow;
const QColor kFreeColour = kWhite;

const char* actionText(bool hired)
{
    return hired ? "Click To Unbook" : "Click To Hire";
}

QTableWidget* makeGrid(QWidget* window)
{
    auto* grid = new ReaderView<QTableWidget>(window);
    grid->setColumnCount(kColumns);
    place(*grid, Form3::grid);
    grid->setFont(arial(12, false));
    grid->setHorizontalHeaderLabels(
        {QStringLiteral("Name"), QStringLiteral("Draw"), QStringLiteral("Ability"),
         QStringLiteral("Fee ($)"), QString()});
    for (int c = 0; c < kColumns; ++c)
        grid->setColumnWidth(c, kColumnWidths[static_cast<std::size_t>(c)]);
    QHeaderView* header = grid->horizontalHeader();
    header->setSectionsClickable(false);
    header->setSectionResizeMode(QHeaderView::Fixed);
    header->setHighlightSections(false);
    header->setFont(arial(12, false));
    header->setStyleSheet(
        QStringLiteral("QHeaderView { background-color: #808080; } "
                       "QHeaderView::section { background-color: #000040; color: #FFFFFF; "
                       "border: 1px solid #404060; padding-left: 2px; }"));
    grid->verticalHeader()->hide();
    grid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grid->verticalHeader()->setDefaultSectionSize(QFontMetrics(grid->font()).height() + 4);
    grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Mouse only, like every control but the report: no focus frame or current-cell tint.
    grid->setFocusPolicy(Qt::NoFocus);
    grid->setWordWrap(false);
    // The strip between the last column and the scroll bar, as a grid's empty ground.
    QPalette palette = grid->palette();
    palette.setColor(QPalette::Base, QColor(0x80, 0x80, 0x80));
    palette.setColor(QPalette::Text, Qt::black);
    grid->setPalette(palette);
    fillUnderFrame(*grid);
    return grid;
}

QTableWidgetItem& cell(QTableWidget& grid, int row, int column)
{
    QTableWidgetItem* item = grid.item(row, column);
    if (!item) {
        item = new QTableWidgetItem;
        // Selectable by a reader. Every text, the name too, keeps the cell's default place:
        // left, on the row's centre line.
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        grid.setItem(row, column, item);
    }
    return *item;
}

} // namespace

std::vector<Control> Form3::controls()
{
    return {
        {"Label1", {24, 24, 545, 33}, LabelStyle::Heading,
         "Which 14 people will you hire to be on this show?"},
        grid,
        {"Label5", {504, 72, 105, 25}, LabelStyle::FieldName, "Number Booked", Qt::AlignRight},
        numbooked,
        {"Label4", {504, 96, 105, 25}, LabelStyle::FieldName, "Costing", Qt::AlignRight},
        {"Label7", {608, 96, 17, 25}, LabelStyle::Value, "$", Qt::AlignRight},
        costing,
        {"Label8", {504, 120, 105, 25}, LabelStyle::FieldName, "Money Left", Qt::AlignRight},
        {"Label10", {608, 120, 17, 25}, LabelStyle::Value, "$", Qt::AlignRight},
        moneyleft,
        {"Label6", {504, 160, 105, 25}, LabelStyle::FieldName, "Sort By", Qt::AlignRight},
        sortKey,
        go,
        ok,
        back,
    };
}

Form3::Form3(ScreenFlow& flow)
    : GameWindow(flow, Picture::Tree, "Form3")
{
    addControls(this, controls());
    m_grid = makeGrid(this);
    m_numbooked = widgetOf<QLabel>(this, numbooked);
    m_costing = widgetOf<QLabel>(this, costing);
    m_moneyleft = widgetOf<QLabel>(this, moneyleft);

    m_sortKey = new QComboBox(this);
    place(*m_sortKey, sortKey);
    m_sortKey->setFocusPolicy(Qt::NoFocus); // chosen with the mouse, like every other control
    fillUnderFrame(*m_sortKey);
    for (std::string_view key : kSortKeyNames)
        m_sortKey->addItem(qtext(key));

    connect(m_grid, &QTableWidget::cellClicked, this, [this](int row, int) { rowClicked(row); });
    connect(widgetOf(this, go), &ClickLabel::clicked, this, &Form3::goClicked);
    connect(widgetOf(this, ok), &ClickLabel::clicked, this, &Form3::okClicked);
    connect(widgetOf(this, back), &ClickLabel::clicked, this, &Form3::backClicked);
}

void Form3::redraw()
{
    const HireLedger& ledger = flow().game().ledger;
    m_grid->setRowCount(static_cast<int>(ledger.rows.size()));
    int r = 0;
    for (const HireRow& row : ledger.rows) {
        const std::array<QString, kColumns> texts = {
            qtext(row.name), QString::number(row.drawval), QString::number(row.ability),
            QString::number(row.wage), QString::fromLatin1(actionText(row.hired))};
        for (int c = 0; c < kColumns; ++c) {
            QTableWidgetItem& item = cell(*m_grid, r, c);
            item.setText(texts[static_cast<std::size_t>(c)]);
            item.setBackground(row.hired ? kHiredColour : kFreeColour);
        }
        ++r;
    }
    m_numbooked->setText(QString::number(ledger.numbooked));
    m_costing->setText(QString::number(ledger.costing));
    m_moneyleft->setText(QString::number(ledger.moneyleft));
}

void Form3::prepareToShow(Phase from)
{
    redraw();
    if (from == Phase::VenueChoice) {
        m_sortKey->setCurrentIndex(0);
        m_grid->setCurrentCell(-1, -1);
        m_grid->scrollToTop();
    }
}

void Form3::rowClicked(int row)
{
    toggleHire(flow().game(), row, flow().messages());
    redraw();
    m_grid->setCurrentCell(row, kActionColumn);
}

void Form3::goClicked()
{
    sortRows(flow().game(), static_cast<SortKey>(m_sortKey->currentIndex()));
    redraw();
}

void Form3::okClicked()
{
    if (confirmHires(flow().game(), flow().messages()))
        moved();
}

void Form3::backClicked()
{
    if (backToVenues(flow().game()))
        moved();
}

} // namespace zf
