#include "form5.h"

#include "game.h"
#include "labels.h"
#include "screen_flow.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QPlainTextEdit>
#include <QScrollBar>

namespace zf {

Form5::Form5(ScreenFlow& flow)
    : GameWindow(flow, Picture::Santa, "Form5")
{
    addLabel(this, "Label52", QStringLiteral("Results"), {8, 16, 777, 33}, LabelStyle::Heading,
             Qt::AlignHCenter);

    m_report = new QPlainTextEdit(this);
    m_report->setObjectName(QStringLiteral("Text1"));
    m_report->setGeometry(176, 56, 441, 281);
    m_report->setReadOnly(true);
    m_report->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_report->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    m_report->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    m_report->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_report->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_report->setFont(arial(12));
    QPalette palette = m_report->palette();
    palette.setColor(QPalette::Base, kNavy);
    palette.setColor(QPalette::Text, kWhite);
    m_report->setPalette(palette);
    fillUnderFrame(*m_report);

    m_verdict = addLabel(this, "Label1", QString(), {312, 376, 305, 97}, LabelStyle::Story,
                         Qt::AlignLeft, 12);
    // The player may select the verdict with the mouse to post it (right-click Copy, or the X
    // selection); like every label it never takes the focus. A label offers a menu only over
    // links, so the Copy menu is its own.
    m_verdict->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_verdict->setFocusPolicy(Qt::NoFocus);
    m_verdict->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_verdict, &QWidget::customContextMenuRequested, this, &Form5::verdictMenuAsked);
    auto* again = addClickLabel(this, "Label2", QStringLiteral("Try Again"),
                                {104, 504, 281, 25}, LabelStyle::Button);
    auto* quit = addClickLabel(this, "Label3", QStringLiteral("I'm A Quitter"),
                               {400, 504, 281, 25}, LabelStyle::Button);
    connect(again, &ClickLabel::clicked, this, &Form5::tryAgainClicked);
    connect(quit, &ClickLabel::clicked, this, &Form5::quitterClicked);
}

void Form5::redraw()
{
    const GameState& game = flow().game();
    // The report's lines end in CR LF; the text box breaks lines at LF alone.
    QString report = qtext(game.report.text);
    report.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    m_report->setPlainText(report);
    m_report->moveCursor(QTextCursor::Start);
    m_report->verticalScrollBar()->setValue(0);
    m_verdict->setText(qtext(game.verdictText));
}

void Form5::verdictMenuAsked(QPoint at)
{
    auto* menu = new QMenu(m_verdict);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    QAction* copy = menu->addAction(QStringLiteral("&Copy"), this, [this] {
        QGuiApplication::clipboard()->setText(m_verdict->selectedText());
    });
    copy->setObjectName(QStringLiteral("edit-copy"));
    copy->setEnabled(m_verdict->hasSelectedText());
    menu->popup(m_verdict->mapToGlobal(at));
}

void Form5::tryAgainClicked()
{
    if (tryAgain(flow().game()))
        moved();
}

void Form5::quitterClicked()
{
    quitGame(flow().game(), flow().messages(), flow().programEnd());
}

} // namespace zf
