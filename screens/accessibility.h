// SPDX-License-Identifier: MIT
#pragma once

#include <QAbstractItemView>
#include <QItemSelectionModel>

namespace zf {

// Makes each game window known to screen readers as a window named by its caption; the
// labels, the grid and the picker are Qt's own buttons, table and list. Call before the
// first window is shown; calling it again changes nothing.
void installAccessibility();

// Turns a reader's selection of a cell into a click on it: the selection is dropped at once,
// and the view's clicked() follows from the event loop, once the reader's call has returned
// (a message box it opens must not hold the reader up). Like a click, it is lost if by then
// a message box is up or the view is hidden.
void clickOnSelection(QAbstractItemView& view);

// A grid or list whose cells a reader presses through Qt's own table and list
// accessibility: their one action selects a cell, and that selection clicks it. The mouse
// never selects, so the view shows neither a selection nor its tint.
template <typename View> class ReaderView final : public View {
public:
    explicit ReaderView(QWidget* parent) : View(parent)
    {
        this->setSelectionMode(QAbstractItemView::SingleSelection);
        clickOnSelection(*this);
    }

protected:
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex&,
                                                         const QEvent*) const override
    {
        return QItemSelectionModel::NoUpdate;
    }
};

} // namespace zf
