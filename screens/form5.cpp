#include "form5.h"

#include "game.h"
#include "screen_flow.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QScrollBar>

namespace zf {

Form5::Form5(ScreenFlow& flow)
    : GameWindow(flow, Picture::Santa, "Form5")
{
    addControls(this, controls());
    m_verdict = widgetOf<QLabel>(this, verdict);
    connect(widgetOf(this, tryAgain), &ClickLabel::clicked, this, &Form5::tryAgainClicked);
    connect(widgetOf(this, quitter), &ClickLabel::clicked, this, &Form5::quitterClicked);

    m_report = new QPlainTextEdit(this);
    place(*m_report, report);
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
}

void Form5::redraw()
{
    const GameState& game = flow().game();
    // The report's lines end in CR LF; the text box breaks lines at LF alone.
    QString text = qtext(game.report.text);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    m_report->setPlainText(text);
    m_report->moveCursor(QTextCursor::Start);
    m_report->verticalScrollBar()->setValue(0);
    m_verdict->setText(qtext(game.verdictText));
}

void Form5::tryAgainClicked()
{
    if (zf::tryAgain(flow().game()))
        moved();
}

void Form5::quitterClicked()
{
    quitGame(flow().game(), flow().messages(), flow().programEnd());
}

} // namespace zf
