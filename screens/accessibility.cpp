// SPDX-License-Identifier: MIT
#include "accessibility.h"

#include "game_window.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QMetaObject>
#include <QPersistentModelIndex>

namespace zf {

namespace {

// A game window, which readers announce by its caption when it comes up; to Qt a plain
// top-level widget is a nameless client area.
QAccessibleInterface* accessibleGameWindow(const QString& className, QObject* object)
{
    if (className != QLatin1String(GameWindow::staticMetaObject.className()))
        return nullptr;
    auto* window = qobject_cast<GameWindow*>(object);
    return window != nullptr ? new QAccessibleWidget(window, QAccessible::Window) : nullptr;
}

} // namespace

void installAccessibility()
{
    // QAccessible ignores a factory that is already installed.
    QAccessible::installFactory(accessibleGameWindow);
}

void clickOnSelection(QAbstractItemView& view)
{
    QObject::connect(view.selectionModel(), &QItemSelectionModel::selectionChanged, &view,
                     [&view](const QItemSelection& selected) {
                         if (selected.isEmpty())
                             return;
                         const QPersistentModelIndex cell(selected.indexes().value(0));
                         view.clearSelection();
                         QMetaObject::invokeMethod(
                             &view,
                             [&view, cell] {
                                 if (cell.isValid() && view.isVisible()
                                     && QApplication::activeModalWidget() == nullptr)
                                     emit view.clicked(cell);
                             },
                             Qt::QueuedConnection);
                     });
}

} // namespace zf
