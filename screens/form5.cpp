// SPDX-License-Identifier: MIT
#include "form5.h"

#include "form5_view.h"

#include <QLabel>
#include <QPlainTextEdit>

namespace zf {

using View = Form5View;

Form5::Form5(ScreenFlow& flow)
    : GameWindow(flow, Phase::Results),
      m_report(widget<QPlainTextEdit>(View::report)),
      m_verdict(widget<QLabel>(View::verdict))
{
    m_report.setReadOnly(true);
    m_report.setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_report.setLineWrapMode(QPlainTextEdit::WidgetWidth);
    m_report.setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    m_report.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_report.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
}

void Form5::redraw()
{
    const View::Shown now = View::shown(game());
    m_report.setPlainText(qtext(now.report));
    m_verdict.setText(qtext(now.verdict));
}

} // namespace zf
