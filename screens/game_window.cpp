// SPDX-License-Identifier: MIT
#include "game_window.h"

#include "form3_view.h"
#include "screen_flow.h"
#include "window_frame.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QBackingStore>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QHideEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPersistentModelIndex>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QStyle>
#include <QTableWidget>
#include <qdrawutil.h>

namespace zf {

namespace {

// CustomizeWindowHint drops the default title bar hints, so only the parts named here are asked
// for.
constexpr Qt::WindowFlags kFrame = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
    | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint;

// A game window, which readers announce by its caption when it comes up; to Qt a plain
// top-level widget is a nameless client area.
QAccessibleInterface* accessibleGameWindow(const QString& className, QObject* object)
{
    if (className != QLatin1String(GameWindow::staticMetaObject.className()))
        return nullptr;
    auto* window = qobject_cast<GameWindow*>(object);
    return window != nullptr ? new QAccessibleWidget(window, QAccessible::Window) : nullptr;
}

// A grid or list whose cells a reader presses through Qt's own table and list accessibility:
// their one action selects a cell. The selection is dropped at once, and the view's clicked()
// follows from the event loop, once the reader's call has returned (a message box it opens
// must not hold the reader up); like a click, it is lost if by then a message box is up or the
// view is hidden. The mouse never selects, so the view shows neither a selection nor its tint.
template <typename View> class ReaderView final : public View {
public:
    explicit ReaderView(QWidget* parent) : View(parent)
    {
        this->setSelectionMode(QAbstractItemView::SingleSelection);
        QObject::connect(this->selectionModel(), &QItemSelectionModel::selectionChanged, this,
                         [this](const QItemSelection& selected) {
                             if (selected.isEmpty())
                                 return;
                             const QPersistentModelIndex cell(selected.indexes().value(0));
                             this->clearSelection();
                             QMetaObject::invokeMethod(
                                 this,
                                 [this, cell] {
                                     if (cell.isValid() && this->isVisible()
                                         && QApplication::activeModalWidget() == nullptr)
                                         emit this->clicked(cell);
                                 },
                                 Qt::QueuedConnection);
                         });
    }

protected:
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex&,
                                                         const QEvent*) const override
    {
        return QItemSelectionModel::NoUpdate;
    }
};

// Arial at the font's pixel size.
QFont arial(const Font& font)
{
    QFont arial(QStringLiteral("Arial"));
    arial.setPixelSize(font.pixelSize);
    arial.setBold(font.bold);
    return arial;
}

// Names and places the widget of a control.
void place(QWidget& widget, const Control& control)
{
    widget.setObjectName(QString::fromLatin1(control.name));
    widget.setGeometry(qrect(control.rect));
}

// The alignment a label of the control draws its text with: its horizontal one, and centred
// vertically for a button, at the top for every other label.
Qt::Alignment qalignment(const Control& control)
{
    Qt::Alignment horizontal = Qt::AlignLeft;
    switch (alignmentOf(control)) {
    case Align::Centre: horizontal = Qt::AlignHCenter; break;
    case Align::Right: horizontal = Qt::AlignRight; break;
    case Align::Auto:
    case Align::Left: break;
    }
    return horizontal | (isButton(control.style) ? Qt::AlignVCenter : Qt::AlignTop);
}

// The name, place, text colour, back colour and font of a label of the control's style.
void applyStyle(QWidget& label, const Control& control)
{
    place(label, control);
    label.setFocusPolicy(Qt::NoFocus);
    QPalette palette = label.palette();
    palette.setColor(QPalette::WindowText, qcolour(textColourOf(control.style)));
    if (isButton(control.style)) {
        // The sunken three-dimensional edge: dark above and to the left, light below and to
        // the right.
        palette.setColor(QPalette::Window, qcolour(*backColourOf(control.style)));
        palette.setColor(QPalette::Shadow, qcolour(kSunkenEdge.shadow));
        palette.setColor(QPalette::Dark, qcolour(kSunkenEdge.dark));
        palette.setColor(QPalette::Midlight, qcolour(kSunkenEdge.midlight));
        palette.setColor(QPalette::Light, qcolour(kSunkenEdge.light));
    }
    label.setPalette(palette);
    label.setAutoFillBackground(isButton(control.style));
    label.setFont(arial(fontOf(control)));
}

// The right-click menu of a selectable label: Copy, while part of it is selected. A label
// offers a menu only over links, so this one is its own.
void offerCopy(QLabel& label, QPoint at)
{
    auto* menu = new QMenu(&label);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    QAction* copy = menu->addAction(QStringLiteral("&Copy"), &label, [&label] {
        QGuiApplication::clipboard()->setText(label.selectedText());
    });
    copy->setObjectName(QStringLiteral("edit-copy"));
    copy->setEnabled(label.hasSelectedText());
    menu->popup(label.mapToGlobal(at));
}

QLabel* addLabel(QWidget* window, const Control& control)
{
    auto* label = new QLabel(qtext(control.text), window);
    applyStyle(*label, control);
    label->setWordWrap(true);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(qalignment(control));
    if (control.selectable) {
        // Selected with the mouse to be posted (Copy, or the X selection); like every label
        // it never takes the focus.
        label->setTextInteractionFlags(Qt::TextSelectableByMouse);
        label->setFocusPolicy(Qt::NoFocus);
        label->setContextMenuPolicy(Qt::CustomContextMenu);
        QObject::connect(label, &QWidget::customContextMenuRequested, label,
                         [label](QPoint at) { offerCopy(*label, at); });
    }
    return label;
}

// A label that reports a single click with the left mouse button: pressed and released over
// it. It paints itself as a label of its style: no focus, no pressed or hover look. To a
// screen reader it is Qt's own button, whose "Press" clicks it a moment later; that click is
// lost, as a mouse click would be, while a message box is up or the label is hidden.
class ClickLabel final : public QAbstractButton {
public:
    ClickLabel(QWidget* parent, const Control& control)
        : QAbstractButton(parent),
          m_alignment(qalignment(control)),
          m_sunken(isButton(control.style))
    {
        // Drawn as a label, from the label's colours rather than a button's.
        setBackgroundRole(QPalette::Window);
        setForegroundRole(QPalette::WindowText);
        applyStyle(*this, control);
        setText(qtext(control.text));
        // A control without a text of its own (a venue zone) is known to a reader by its name.
        if (!control.readerName.empty())
            setAccessibleName(qtext(control.readerName));
        // Inside the sunken edge, as a QFrame draws it.
        if (m_sunken)
            setContentsMargins(kSunkenEdge.width, kSunkenEdge.width, kSunkenEdge.width,
                               kSunkenEdge.width);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        if (m_sunken)
            qDrawWinPanel(&painter, rect(), palette(), true);
        style()->drawItemText(&painter, contentsRect(),
                              static_cast<int>(m_alignment) | Qt::TextWordWrap, palette(),
                              isEnabled(), text(), foregroundRole());
    }

    // The mouse is taken here rather than by QAbstractButton, which repaints the window's
    // pending changes at once on every press and release, for a pressed look this label has not.
    void mousePressEvent(QMouseEvent* event) override
    {
        m_pressed = event->button() == Qt::LeftButton;
        event->accept();
    }

    void mouseReleaseEvent(QMouseEvent* event) override
    {
        const bool click = m_pressed && event->button() == Qt::LeftButton
            && rect().contains(event->position().toPoint());
        m_pressed = false;
        event->accept();
        if (click)
            emit clicked();
    }

    // The end of a reader's press: the click it makes is lost, like a mouse click, while a
    // message box holds the game or the label is no longer on screen.
    void timerEvent(QTimerEvent* event) override
    {
        const bool lost = QApplication::activeModalWidget() != nullptr || !isVisible();
        const QSignalBlocker blocker(lost ? this : nullptr);
        QAbstractButton::timerEvent(event);
    }

private:
    Qt::Alignment m_alignment;
    bool m_sunken;
    bool m_pressed = false;
};

// The widget of a control: a ClickLabel for a label that takes clicks, a QLabel for any other
// label, and the front end's own grid, picker, report box or drop-down, placed, in its style's
// font and colours and, but for the report, taken by the mouse alone.
QWidget* makeControl(QWidget* window, const Control& control)
{
    if (takesClicks(control.style))
        return new ClickLabel(window, control);
    if (isLabel(control.style))
        return addLabel(window, control);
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
    // The style draws the frame of a grid, list, text box or drop-down with lines one device
    // pixel wide and rounds a drop-down's corners, which at scale factors above 1 leaves part
    // of the frame's logical pixel bare, showing whatever lies below. The control first fills
    // its whole rectangle with the palette's mid tone, the colour of that frame.
    made->setBackgroundRole(QPalette::Mid);
    made->setAutoFillBackground(true);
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
    // To a reader a window of its caption; QAccessible ignores a factory already installed.
    QAccessible::installFactory(accessibleGameWindow);
    for (const Control& control : controlsOf(window))
        wire(*makeControl(this, control), control);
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
    m_flow.act(m_window, click);
}

void GameWindow::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // The ratio is read at each paint, so a change of screen scale picks the matching picture.
    painter.drawPixmap(0, 0, backgroundPicture(pictureOf(m_window), devicePixelRatioF()));
}

void GameWindow::showEvent(QShowEvent* event)
{
    // Sent when the native window exists and before it is mapped.
    QWidget::showEvent(event);
    askForAFixedFrame(*this);
}

void GameWindow::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    // A window the program hides keeps its native window but not its back buffer, a whole
    // window of pixels: the next showing finds the buffer the wrong size, sizes it again and
    // paints the window whole into it.
    if (!event->spontaneous()) {
        if (QBackingStore* store = backingStore())
            store->resize(QSize(1, 1));
    }
}

void GameWindow::closeEvent(QCloseEvent* event)
{
    // The close box ends the game, so no hidden window is left running with none visible; the
    // end hides every window itself.
    event->ignore();
    act({kCloseBox});
}

} // namespace zf
