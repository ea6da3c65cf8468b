// SPDX-License-Identifier: MIT
#include "form3.h"

#include "accessibility.h"
#include "screen_flow.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>

#include <array>

namespace zf {

namespace {

// The header's look as a style sheet, from the grid's description.
QString headerStyleSheet()
{
    // One call fills %1 to %4, in order, and name() gives each colour as #rrggbb, which a style
    // sheet can read.
    return QStringLiteral("QHeaderView { background-color: %1; } "
                          "QHeaderView::section { background-color: %2; color: %3; "
                          "border: 1px solid %4; padding-left: 2px; }")
        .arg(qcolour(kGrey).name(), qcolour(kButtonBack).name(), qcolour(kWhite).name(),
             qcolour(Form3View::kHeaderBorder).name());
}

// Gives the window a read-only grid with fixed columns and no rows; redraw adds the rows and fills
// them through cell(). The window is the parent and deletes the grid.
QTableWidget* makeGrid(QWidget* window)
{
    auto* grid = new ReaderView<QTableWidget>(window);
    grid->setColumnCount(Form3View::kColumns);
    place(*grid, Form3View::grid);
    grid->setFont(arial(fontOf(Form3View::grid)));
    QStringList titles;
    for (std::string_view title : Form3View::kColumnTitles)
        titles << qtext(title);
    // Labels go only to columns that exist, so the column count has to be set first.
    grid->setHorizontalHeaderLabels(titles);
    for (int c = 0; c < Form3View::kColumns; ++c)
        grid->setColumnWidth(c, Form3View::kColumnWidths[static_cast<std::size_t>(c)]);
    QHeaderView* header = grid->horizontalHeader();
    header->setSectionsClickable(false);
    header->setSectionResizeMode(QHeaderView::Fixed);
    header->setHighlightSections(false);
    header->setFont(arial(fontOf(Form3View::grid)));
    header->setStyleSheet(headerStyleSheet());
    grid->verticalHeader()->hide();
    grid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // The row height comes from the font the grid has at this moment, so the font must be set
    // earlier.
    grid->verticalHeader()->setDefaultSectionSize(QFontMetrics(grid->font()).height()
                                                  + Form3View::kRowPadding);
    // With the vertical bar always there, the width left for the columns is the same for few rows
    // and for many.
    grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Mouse only, like every control but the report: no focus frame or current-cell tint.
    grid->setFocusPolicy(Qt::NoFocus);
    grid->setWordWrap(false);
    // The strip between the last column and the scroll bar, as a grid's empty ground.
    QPalette palette = grid->palette();
    palette.setColor(QPalette::Base, qcolour(*backColourOf(Style::Grid)));
    palette.setColor(QPalette::Text, qcolour(textColourOf(Style::Grid)));
    grid->setPalette(palette);
    fillUnderFrame(*grid);
    return grid;
}

// Makes an item the first time a cell is asked for and hands out the same one on later redraws.
// The grid owns it, so the reference holds only until its row is removed; row and column must lie
// inside the grid.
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

Form3::Form3(ScreenFlow& flow) : GameWindow(flow, Phase::Hiring)
{
    m_grid = makeGrid(this);
    m_numbooked = widgetOf<QLabel>(this, numbooked);
    m_costing = widgetOf<QLabel>(this, costing);
    m_moneyleft = widgetOf<QLabel>(this, moneyleft);

    m_sortKey = new QComboBox(this);
    place(*m_sortKey, sortKey);
    m_sortKey->setFocusPolicy(Qt::NoFocus); // chosen with the mouse, like every other control
    fillUnderFrame(*m_sortKey);
    for (std::string_view key : sortEntries())
        m_sortKey->addItem(qtext(key));

    connect(m_grid, &QTableWidget::cellClicked, this, [this](int row, int) { rowClicked(row); });
    // Wired apart from actOnClicks, since this click also carries the position of the chosen
    // entry, read when the click comes; 0 is the first of sortEntries().
    connect(widgetOf(this, go), &ClickLabel::clicked, this, [this] {
        act({go.name, m_sortKey->currentIndex()});
    });
    actOnClicks(std::array{ok, back});
}

void Form3::redraw()
{
    const Shown now = shown(flow().game());
    // Comes before the cells are filled, as setItem needs the row to exist. Going from 30 rows to
    // 20 deletes the items of rows 20 to 29.
    m_grid->setRowCount(static_cast<int>(now.rows.size()));
    int r = 0;
    for (const Row& row : now.rows) {
        const QColor back = qcolour(row.back);
        for (int c = 0; c < kColumns; ++c) {
            QTableWidgetItem& item = cell(*m_grid, r, c);
            item.setText(qtext(row.cells[static_cast<std::size_t>(c)]));
            item.setBackground(back);
        }
        ++r;
    }
    m_numbooked->setText(qtext(now.numbooked));
    m_costing->setText(qtext(now.costing));
    m_moneyleft->setText(qtext(now.moneyleft));
}

void Form3::prepareToShow(Phase from)
{
    redraw();
    const ShowReset reset = resetOnShow(from);
    // Nothing here is connected to the box's change, so this sets the entry shown without sending
    // a click to the rules.
    if (reset.sortKeyToFirst)
        m_sortKey->setCurrentIndex(0);
    if (reset.gridToTop) {
        m_grid->setCurrentCell(-1, -1);
        m_grid->scrollToTop();
    }
}

// The row is the zero-based position in the grid as drawn. A click on row 4 sends 4 to the rules,
// then makes that row's action column current, whichever column was hit.
void Form3::rowClicked(int row)
{
    act({grid.name, row});
    m_grid->setCurrentCell(row, kActionColumn);
}

} // namespace zf
