// SPDX-License-Identifier: MIT
#include "form3_view.h"
#include "game_window.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>

namespace zf {

namespace {

using View = Form3View;

// The header's look as a style sheet, from the grid's description.
QString headerStyleSheet()
{
    // The first arg() call fills %1 to %3 in one pass; each later call fills the lowest number
    // left, so they must stay in the order %4, %5, %6. Style::Grid must have a back colour, as it
    // is dereferenced here.
    return QStringLiteral("QHeaderView { background-color: %1; } "
                          "QHeaderView::section { background-color: %2; color: %3; "
                          "border: %4px solid %5; padding-left: %6px; }")
        .arg(qcolour(*backColourOf(Style::Grid)).name(), qcolour(View::kHeaderBack).name(),
             qcolour(View::kHeaderText).name())
        .arg(View::kHeaderBorderWidth)
        .arg(qcolour(View::kHeaderBorder).name())
        .arg(View::kHeaderPadding);
}

// Makes the item on first use and hands it to the grid, which owns it from then on; later redraws
// get the same item back. Row and column must lie within the grid's counts, or setItem does not
// take the item.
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

// The hiring window: the roster in the grid, hired rows yellow, and the three counters.
class Form3 final : public GameWindow {
public:
    // The base constructor has made the controls before these members are bound, so widget() can
    // find them. The rows are left to redraw().
    explicit Form3(ScreenFlow& flow)
        : GameWindow(flow, Phase::Hiring),
          m_grid(widget<QTableWidget>(View::grid)),
          m_numbooked(widget<QLabel>(View::numbooked)),
          m_costing(widget<QLabel>(View::costing)),
          m_moneyleft(widget<QLabel>(View::moneyleft))
    {
        // The count comes first, as only columns that exist are given a title.
        m_grid.setColumnCount(View::kColumns);
        QStringList titles;
        for (std::string_view title : View::kColumnTitles)
            titles << qtext(title);
        m_grid.setHorizontalHeaderLabels(titles);
        for (int c = 0; c < View::kColumns; ++c)
            m_grid.setColumnWidth(c, View::kColumnWidths[static_cast<std::size_t>(c)]);
        QHeaderView* header = m_grid.horizontalHeader();
        header->setSectionsClickable(false);
        header->setSectionResizeMode(QHeaderView::Fixed);
        header->setHighlightSections(false);
        header->setFont(m_grid.font());
        header->setStyleSheet(headerStyleSheet());
        m_grid.verticalHeader()->hide();
        m_grid.verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
        // Measured with the font the base constructor gave the grid: a height of 14 and a padding
        // of 4 would make rows of 18.
        m_grid.verticalHeader()->setDefaultSectionSize(QFontMetrics(m_grid.font()).height()
                                                       + View::kRowPadding);
        m_grid.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // Shown even when the whole roster fits, so the width left for the fixed columns does not
        // change.
        m_grid.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        m_grid.setEditTriggers(QAbstractItemView::NoEditTriggers);
        m_grid.setWordWrap(false);
    }

    void redraw() override
    {
        const View::Shown now = View::shown(game());
        // Set before the loop, since cell() needs its row to exist. Shrinking deletes the items of
        // the dropped rows; added rows start without items, which cell() then makes.
        m_grid.setRowCount(static_cast<int>(now.rows.size()));
        int r = 0;
        for (const View::Row& row : now.rows) {
            const QColor back = qcolour(row.back);
            for (int c = 0; c < View::kColumns; ++c) {
                QTableWidgetItem& item = cell(m_grid, r, c);
                item.setText(qtext(row.cells[static_cast<std::size_t>(c)]));
                item.setBackground(back);
            }
            ++r;
        }
        m_numbooked.setText(qtext(now.numbooked));
        m_costing.setText(qtext(now.costing));
        m_moneyleft.setText(qtext(now.moneyleft));
    }

private:
    // These are children of the window, which deletes them, so the references last as long as it
    // does.
    QTableWidget& m_grid;
    QLabel& m_numbooked;
    QLabel& m_costing;
    QLabel& m_moneyleft;
};

} // namespace

std::unique_ptr<GameWindow> makeHiringWindow(ScreenFlow& flow)
{
    return std::make_unique<Form3>(flow);
}

} // namespace zf
