// SPDX-License-Identifier: MIT
#include "form5.h"

#include "screen_flow.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QScrollBar>

namespace zf {

Form5::Form5(ScreenFlow& flow) : GameWindow(flow, Phase::Results)
{
    m_verdict = widgetOf<QLabel>(this, verdict);
    actOnClicks(controls());

    m_report = new QPlainTextEdit(this);
    place(*m_report, report);
    m_report->setReadOnly(true);
    m_report->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_report->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    m_report->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    m_report->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_report->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_report->setFont(arial(fontOf(report)));
    QPalette palette = m_report->palette();
    palette.setColor(QPalette::Base, qcolour(*backColourOf(report.style)));
    palette.setColor(QPalette::Text, qcolour(textColourOf(report.style)));
    m_report->setPalette(palette);
    fillUnderFrame(*m_report);

    // The player may select the verdict with the mouse to post it (right-click Copy, or the X
    // selection); like every label it never takes the focus. A label offers a menu only over
    // links, so the Copy menu is its own.
    m_verdict->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_verdict->setFocusPolicy(Qt::NoFocus);
    m_verdict->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_verdict, &QWidget::customContextMenuRequested, this, &Form5::verdictMenuAsked);
}

void Form5::redraw()
{
    const Shown now = shown(flow().game());
    m_report->setPlainText(qtext(now.report));
    m_verdict->setText(qtext(now.verdict));
}

void Form5::prepareToShow(Phase from)
{
    redraw();
    if (zf::resetOnShow(Phase::Results, from).reportToTop) {
        m_report->moveCursor(QTextCursor::Start);
        m_report->verticalScrollBar()->setValue(0);
    }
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

} // namespace zf
