#include "accessibility.h"

#include "game_window.h"
#include "labels.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QHeaderView>
#include <QListWidget>
#include <QMetaObject>
#include <QPointer>
#include <QTableWidget>

#include <map>
#include <utility>

namespace zf {

namespace {

// Runs a reader's press from the event loop, after the reader's call has returned: a message
// box it opens must not hold the reader up until the player answers it. Like a click, the
// press is lost if by then its target is hidden or disabled, or a message box is up.
template <typename Press>
void pressLater(QWidget* target, Press press)
{
    QMetaObject::invokeMethod(
        target,
        [target, press] {
            const QWidget* modal = QApplication::activeModalWidget();
            if (!target->isVisible() || !target->isEnabled()
                || (modal != nullptr && modal != target->window()))
                return;
            press();
        },
        Qt::QueuedConnection);
}

// The text of the plain label that a text-less click label covers: the leftmost visible one
// among its siblings whose rectangle it overlaps.
QString coveredText(const ClickLabel& zone)
{
    const QWidget* parent = zone.parentWidget();
    if (parent == nullptr)
        return {};
    const QLabel* best = nullptr;
    for (const QObject* child : parent->children()) {
        const auto* label = qobject_cast<const QLabel*>(child);
        if (label == nullptr || label == &zone || qobject_cast<const ClickLabel*>(label) != nullptr
            || label->isHidden() || label->text().isEmpty()
            || !label->geometry().intersects(zone.geometry()))
            continue;
        if (best == nullptr || label->x() < best->x())
            best = label;
    }
    return best != nullptr ? best->text() : QString();
}

class AccessibleClickLabel final : public QAccessibleWidget {
public:
    explicit AccessibleClickLabel(ClickLabel* label)
        : QAccessibleWidget(label, QAccessible::Button)
    {
    }

    QString text(QAccessible::Text kind) const override
    {
        if (kind != QAccessible::Name)
            return QAccessibleWidget::text(kind);
        if (!label().accessibleName().isEmpty())
            return label().accessibleName();
        if (!label().text().isEmpty())
            return label().text();
        return coveredText(label());
    }

    // Like the mouse, the keyboard never reaches a label.
    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.focusable = false;
        state.focused = false;
        return state;
    }

    QStringList actionNames() const override { return {pressAction()}; }

    void doAction(const QString& actionName) override
    {
        if (actionName != pressAction())
            return;
        ClickLabel* target = &label();
        pressLater(target, [target] { emit target->clicked(); });
    }

    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    ClickLabel& label() const { return *static_cast<ClickLabel*>(widget()); }
};

// The grid behind a view, or null for a list, which has no headers.
const QTableView* gridOf(const QAbstractItemView& view)
{
    return qobject_cast<const QTableView*>(&view);
}

// Where a cell sits among its view's children. Qt's item views count so when they tell a
// reader of their current cell: a grid has its header row first and its header column on
// the left, shown or not. Row or column -1 is a header.
int childIndex(const QAbstractItemView& view, int row, int column)
{
    const int headers = gridOf(view) != nullptr ? 1 : 0;
    const int columns = view.model()->columnCount(view.rootIndex()) + headers;
    return (row + headers) * columns + column + headers;
}

QRect onScreen(const QWidget& widget, const QRect& rect)
{
    return rect.translated(widget.mapToGlobal(QPoint(0, 0)));
}

// A cell of a grid or an entry of a list, known by its place: it reads whatever its place
// holds now. It is named by its text and has one action, "Press", which does what a mouse
// click on it does. A grid's header cells (row or column -1) only read.
class AccessibleCell final : public QAccessibleInterface,
                             public QAccessibleActionInterface,
                             public QAccessibleTableCellInterface {
public:
    AccessibleCell(QAbstractItemView* view, int row, int column, QAccessible::Role role)
        : m_view(view), m_row(row), m_column(column), m_role(role)
    {
    }

    bool isValid() const override
    {
        if (m_view.isNull() || m_view->model() == nullptr
            || (isHeader() && gridOf(*m_view) == nullptr))
            return false;
        const QModelIndex root = m_view->rootIndex();
        return m_row < m_view->model()->rowCount(root)
            && m_column < m_view->model()->columnCount(root);
    }

    QObject* object() const override { return nullptr; }

    QWindow* window() const override
    {
        return m_view.isNull() ? nullptr : m_view->window()->windowHandle();
    }

    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override
    {
        return QAccessible::queryAccessibleInterface(m_view.data());
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }

    QString text(QAccessible::Text kind) const override
    {
        if (kind != QAccessible::Name || !isValid())
            return {};
        if (!isHeader())
            return index().data(Qt::DisplayRole).toString();
        if (m_row < 0 && m_column >= 0)
            return m_view->model()->headerData(m_column, Qt::Horizontal).toString();
        if (m_row >= 0)
            return m_view->model()->headerData(m_row, Qt::Vertical).toString();
        return {};
    }

    void setText(QAccessible::Text, const QString&) override {}

    QRect rect() const override
    {
        if (!isValid())
            return {};
        if (!isHeader())
            return onScreen(*m_view->viewport(), m_view->visualRect(index()));
        const QHeaderView& top = *gridOf(*m_view)->horizontalHeader();
        const QHeaderView& side = *gridOf(*m_view)->verticalHeader();
        if (m_row < 0 && m_column >= 0)
            return onScreen(*top.viewport(), QRect(top.sectionViewportPosition(m_column), 0,
                                                   top.sectionSize(m_column), top.height()));
        if (m_row >= 0)
            return onScreen(*side.viewport(), QRect(0, side.sectionViewportPosition(m_row),
                                                    side.width(), side.sectionSize(m_row)));
        return onScreen(*m_view, QRect(side.x(), top.y(), side.width(), top.height()));
    }

    QAccessible::Role role() const override
    {
        if (!isHeader())
            return m_role;
        return m_row >= 0 ? QAccessible::RowHeader : QAccessible::ColumnHeader;
    }

    QAccessible::State state() const override
    {
        QAccessible::State state;
        if (!isValid()) {
            state.invalid = true;
            return state;
        }
        const QWidget& area = shownArea();
        state.invisible = !area.isVisible() || !onScreen(area, area.rect()).intersects(rect());
        state.disabled = !m_view->isEnabled();
        if (!isHeader()) {
            state.selectable = m_view->selectionMode() != QAbstractItemView::NoSelection
                && index().flags().testFlag(Qt::ItemIsSelectable);
            state.selected = isSelected();
        }
        return state;
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::ActionInterface && !isHeader())
            return static_cast<QAccessibleActionInterface*>(this);
        if (type == QAccessible::TableCellInterface && !isHeader())
            return static_cast<QAccessibleTableCellInterface*>(this);
        return nullptr;
    }

    QStringList actionNames() const override { return {pressAction()}; }

    // The view tells its window of the click as the mouse's release over the cell does.
    void doAction(const QString& actionName) override
    {
        if (actionName != pressAction() || !isValid())
            return;
        QAbstractItemView* view = m_view.data();
        pressLater(view, [view, row = m_row, column = m_column] {
            const QModelIndex cell = view->model()->index(row, column, view->rootIndex());
            if (cell.isValid())
                emit view->clicked(cell);
        });
    }

    QStringList keyBindingsForAction(const QString&) const override { return {}; }

    bool isSelected() const override
    {
        return isValid() && m_view->selectionModel() != nullptr
            && m_view->selectionModel()->isSelected(index());
    }

    // The headers a reader is told of are the shown ones.
    QList<QAccessibleInterface*> columnHeaderCells() const override
    {
        return headerCell(Qt::Horizontal, -1, m_column);
    }
    QList<QAccessibleInterface*> rowHeaderCells() const override
    {
        return headerCell(Qt::Vertical, m_row, -1);
    }

    int columnIndex() const override { return m_column; }
    int rowIndex() const override { return m_row; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return parent(); }

    const QAbstractItemView* view() const { return m_view.data(); }

private:
    bool isHeader() const { return m_row < 0 || m_column < 0; }

    QModelIndex index() const
    {
        return m_view->model()->index(m_row, m_column, m_view->rootIndex());
    }

    // The widget the cell is drawn in; the corner is part of the header column.
    const QWidget& shownArea() const
    {
        if (!isHeader())
            return *m_view->viewport();
        const QTableView& grid = *gridOf(*m_view);
        return m_row < 0 && m_column >= 0 ? *grid.horizontalHeader() : *grid.verticalHeader();
    }

    QList<QAccessibleInterface*> headerCell(Qt::Orientation side, int row, int column) const
    {
        const QTableView* grid = m_view.isNull() ? nullptr : gridOf(*m_view);
        QAccessibleInterface* view = parent();
        if (grid == nullptr || view == nullptr || isHeader()
            || (side == Qt::Horizontal ? grid->horizontalHeader() : grid->verticalHeader())
                   ->isHidden())
            return {};
        return {view->child(childIndex(*m_view, row, column))};
    }

    QPointer<QAbstractItemView> m_view;
    int m_row;
    int m_column;
    QAccessible::Role m_role;
};

// The hiring grid and the card's picker as a reader finds them: a table of pressable cells,
// in the grid under its headers.
class AccessibleItemView final : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    AccessibleItemView(QAbstractItemView* view, QAccessible::Role role, QAccessible::Role cellRole)
        : QAccessibleWidget(view, role), m_cellRole(cellRole)
    {
    }

    ~AccessibleItemView() override
    {
        for (const auto& [place, id] : m_cells)
            QAccessible::deleteAccessibleInterface(id);
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TableInterface)
            return static_cast<QAccessibleTableInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    int childCount() const override
    {
        return (rowCount() + headers()) * (columnCount() + headers());
    }

    QAccessibleInterface* child(int index) const override
    {
        if (index < 0 || index >= childCount())
            return nullptr;
        const int columns = columnCount() + headers();
        return cell(index / columns - headers(), index % columns - headers());
    }

    int indexOfChild(const QAccessibleInterface* child) const override
    {
        const auto* cell = dynamic_cast<const AccessibleCell*>(child);
        if (cell == nullptr || cell->view() != &view() || !cell->isValid())
            return -1;
        return childIndex(view(), cell->rowIndex(), cell->columnIndex());
    }

    QAccessibleInterface* childAt(int x, int y) const override
    {
        const QPoint global(x, y);
        if (const QTableView* grid = gridOf(view())) {
            const QHeaderView* top = grid->horizontalHeader();
            const QPoint onTop = top->mapFromGlobal(global);
            if (top->isVisible() && top->rect().contains(onTop)) {
                const int column = top->logicalIndexAt(onTop);
                return column >= 0 ? cell(-1, column) : nullptr;
            }
            const QHeaderView* side = grid->verticalHeader();
            const QPoint onSide = side->mapFromGlobal(global);
            if (side->isVisible() && side->rect().contains(onSide)) {
                const int row = side->logicalIndexAt(onSide);
                return row >= 0 ? cell(row, -1) : nullptr;
            }
        }
        const QPoint at = view().viewport()->mapFromGlobal(global);
        const QModelIndex index = view().indexAt(at);
        if (!view().viewport()->rect().contains(at) || !index.isValid())
            return nullptr;
        return cell(index.row(), index.column());
    }

    QAccessibleInterface* focusChild() const override
    {
        const QModelIndex current = view().currentIndex();
        return current.isValid() ? cell(current.row(), current.column()) : nullptr;
    }

    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }

    QAccessibleInterface* cellAt(int row, int column) const override
    {
        if (row < 0 || row >= rowCount() || column < 0 || column >= columnCount())
            return nullptr;
        return cell(row, column);
    }

    int selectedCellCount() const override { return static_cast<int>(selected().size()); }

    QList<QAccessibleInterface*> selectedCells() const override
    {
        QList<QAccessibleInterface*> cells;
        for (const QModelIndex& index : selected())
            cells << cell(index.row(), index.column());
        return cells;
    }

    QString columnDescription(int column) const override
    {
        return view().model()->headerData(column, Qt::Horizontal).toString();
    }
    QString rowDescription(int row) const override
    {
        return view().model()->headerData(row, Qt::Vertical).toString();
    }

    int columnCount() const override
    {
        return view().model() != nullptr ? view().model()->columnCount(view().rootIndex()) : 0;
    }
    int rowCount() const override
    {
        return view().model() != nullptr ? view().model()->rowCount(view().rootIndex()) : 0;
    }

    // Whole rows and columns are never selected: the grid selects nothing, the picker one
    // entry at most.
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    // A reader books and hires by pressing a cell; selecting is left to the mouse.
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }

    // Cells read their place afresh on every call, so a change of the rows leaves them right.
    void modelChange(QAccessibleTableModelChangeEvent*) override {}

private:
    QAbstractItemView& view() const { return *static_cast<QAbstractItemView*>(widget()); }
    int headers() const { return gridOf(view()) != nullptr ? 1 : 0; }

    QModelIndexList selected() const
    {
        const QItemSelectionModel* selection = view().selectionModel();
        return selection != nullptr ? selection->selectedIndexes() : QModelIndexList();
    }

    // Made on first request and kept, so that a reader finds the same cell again.
    QAccessibleInterface* cell(int row, int column) const
    {
        QAccessible::Id& id = m_cells[{row, column}];
        if (QAccessibleInterface* known = QAccessible::accessibleInterface(id))
            return known;
        auto* made = new AccessibleCell(&view(), row, column, m_cellRole);
        id = QAccessible::registerAccessibleInterface(made);
        return made;
    }

    QAccessible::Role m_cellRole;
    mutable std::map<std::pair<int, int>, QAccessible::Id> m_cells;
};

QAccessibleInterface* accessibleGameObject(const QString& className, QObject* object)
{
    if (className == QLatin1String(ClickLabel::staticMetaObject.className())) {
        auto* label = qobject_cast<ClickLabel*>(object);
        return label != nullptr ? new AccessibleClickLabel(label) : nullptr;
    }
    // The hiring grid and the card's picker, whose cells a reader presses as the mouse
    // clicks them.
    if (className == QLatin1String(QTableWidget::staticMetaObject.className())) {
        auto* grid = qobject_cast<QTableWidget*>(object);
        return grid != nullptr ? new AccessibleItemView(grid, QAccessible::Table, QAccessible::Cell)
                               : nullptr;
    }
    if (className == QLatin1String(QListWidget::staticMetaObject.className())) {
        auto* list = qobject_cast<QListWidget*>(object);
        return list != nullptr
            ? new AccessibleItemView(list, QAccessible::List, QAccessible::ListItem)
            : nullptr;
    }
    // A window, which readers announce by its caption when it comes up; a plain top-level
    // widget would be a nameless filler to them.
    if (className == QLatin1String(GameWindow::staticMetaObject.className())) {
        auto* window = qobject_cast<GameWindow*>(object);
        return window != nullptr ? new QAccessibleWidget(window, QAccessible::Window) : nullptr;
    }
    return nullptr;
}

} // namespace

void installAccessibility()
{
    // QAccessible ignores a factory that is already installed.
    QAccessible::installFactory(accessibleGameObject);
}

} // namespace zf
