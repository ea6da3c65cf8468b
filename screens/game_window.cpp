// SPDX-License-Identifier: MIT
#include "game_window.h"

#include "accessibility.h"
#include "form3_view.h"
#include "screen_flow.h"
#include "window_frame.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QListWidget>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTableWidget>

namespace zf {

namespace {

constexpr Qt::WindowFlags kFrame = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
    | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint;

// The style draws the frame of a grid, list, text box or drop-down with lines one device pixel
// wide and rounds a drop-down's corners, which at scale factors above 1 leaves part of the
// frame's logical pixel bare, showing whatever lies below. The control first fills its whole
// rectangle with the palette's mid tone, the colour of that frame.
void fillUnderFrame(QWidget& control)
{
    control.setBackgroundRole(QPalette::Mid);
    control.setAutoFillBackground(true);
}

// A control of the front end's own: the grid, the picker, the report box or the drop-down,
// placed, in its style's font and colours, and, but for the report, taken by the mouse alone.
QWidget* makeOwnControl(QWidget* window, const Control& control)
{
    QWidget* made = nullptr;
    switch (control.style) {
    case Style::Grid: made = new ReaderView<QTableWidget>(window); break;
    case Style::Picker: made = new ReaderView<QListWidget>(window); break;
    case Style::ReportBox: made = new QPlainTextEdit(window); break;
    default: {
        auto* dropDown = new QComboBox(window);
        for (std::string_view entry : control.entries)
            dropDown->addItem(qtext(entry));
        made = dropDown;
    }
    }
    place(*made, control);
    if (control.style != Style::ReportBox)
        made->setFocusPolicy(Qt::NoFocus);
    if (const std::optional<Rgb> back = backColourOf(control.style)) {
        made->setFont(arial(fontOf(control)));
        QPalette palette = made->palette();
        palette.setColor(QPalette::Base, qcolour(*back));
        palette.setColor(QPalette::Text, qcolour(textColourOf(control.style)));
        made->setPalette(palette);
    }
    fillUnderFrame(*made);
    return made;
}

} // namespace

GameWindow::GameWindow(ScreenFlow& flow, Phase window)
    : QWidget(nullptr, kFrame),
      m_flow(flow),
      m_window(window)
{
    setObjectName(QString::fromLatin1(windowName(window)));
    setWindowTitle(qtext(kCaption));
    setWindowIcon(gameIcon());
    setFixedSize(kClientWidth, kClientHeight);
    setAttribute(Qt::WA_OpaquePaintEvent);
    keepAtItsSize(*this);
    for (const Control& control : controlsOf(window))
        wire(isLabel(control.style) ? *makeLabel(this, control) : *makeOwnControl(this, control),
             control);
}

void GameWindow::prepareToShow(Phase from)
{
    redraw();
    const ShowReset reset = resetOnShow(m_window, from);
    for (const Control& control : controlsOf(m_window)) {
        if (control.style == Style::DropDown && reset.sortKeyToFirst) {
            widget<QComboBox>(control).setCurrentIndex(0);
        } else if (control.style == Style::Grid && reset.gridToTop) {
            widget<QTableWidget>(control).setCurrentCell(-1, -1);
            widget<QTableWidget>(control).scrollToTop();
        } else if (control.style == Style::ReportBox && reset.reportToTop) {
            widget<QPlainTextEdit>(control).moveCursor(QTextCursor::Start);
            widget<QPlainTextEdit>(control).verticalScrollBar()->setValue(0);
        }
    }
}

const GameState& GameWindow::game() const
{
    return m_flow.game();
}

void GameWindow::wire(QWidget& made, const Control& control)
{
    const char* name = control.name;
    if (takesClicks(control.style)) {
        const auto* entries = control.indexFrom
            ? findChild<QComboBox*>(QString::fromLatin1(control.indexFrom),
                                    Qt::FindDirectChildrenOnly)
            : nullptr;
        connect(static_cast<QAbstractButton*>(&made), &QAbstractButton::clicked, this,
                [this, name, entries] {
                    act({name, entries ? entries->currentIndex() : 0});
                });
    } else if (auto* grid = qobject_cast<QTableWidget*>(&made)) {
        connect(grid, &QTableWidget::cellClicked, this, [this, name, grid](int row) {
            act({name, row});
            grid->setCurrentCell(row, Form3View::kActionColumn);
        });
    } else if (auto* picker = qobject_cast<QListWidget*>(&made)) {
        connect(picker, &QListWidget::clicked, this, [this, name](const QModelIndex& index) {
            act({name, index.row()});
        });
    }
}

void GameWindow::act(const Click& click)
{
    switch (zf::click(m_flow.session(), m_window, click)) {
    case Outcome::Unchanged: break;
    case Outcome::Redraw: redraw(); break;
    case Outcome::Moved: m_flow.showPhase(m_flow.game().phase); break;
    }
}

void GameWindow::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawPixmap(0, 0, backgroundPicture(pictureOf(m_window), devicePixelRatioF()));
}

void GameWindow::showEvent(QShowEvent* event)
{
    // Sent when the native window exists and before it is mapped.
    QWidget::showEvent(event);
    askForAFixedFrame(*this);
}

void GameWindow::closeEvent(QCloseEvent* event)
{
    // The close box ends the game, so no hidden window is left running with none visible.
    event->ignore();
    m_flow.closeBoxClicked();
}

} // namespace zf
