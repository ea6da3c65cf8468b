// SPDX-License-Identifier: MIT
#include "form5_view.h"
#include "game_window.h"

#include <QLabel>
#include <QPlainTextEdit>

namespace zf {

namespace {

using View = Form5View;

// The results window: the report of the last show in the report box, and the verdict.
class Form5 final : public GameWindow {
public:
    explicit Form5(ScreenFlow& flow)
        : GameWindow(flow, Phase::Results),
          m_report(widget<QPlainTextEdit>(View::report)),
          m_verdict(widget<QLabel>(View::verdict))
    {
        m_report.setReadOnly(true);
        m_report.setTextInteractionFlags(Qt::TextSelectableByMouse);
        m_report.setLineWrapMode(QPlainTextEdit::WidgetWidth);
        // A word wider than the box is broken inside, since with no horizontal scroll bar its end
        // would be out of reach.
        m_report.setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        m_report.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // Kept on for a short report too, so the width the text wraps to stays the same.
        m_report.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    }

    void redraw() override
    {
        const View::Shown now = View::shown(game());
        // Replaces the whole document, dropping any selection. prepareToShow() calls redraw()
        // before it puts the cursor and scroll bar back to the start, so that reset acts on the
        // new report.
        m_report.setPlainText(qtext(now.report));
        m_verdict.setText(qtext(now.verdict));
    }

private:
    QPlainTextEdit& m_report;
    QLabel& m_verdict;
};

} // namespace

std::unique_ptr<GameWindow> makeResultsWindow(ScreenFlow& flow)
{
    return std::make_unique<Form5>(flow);
}

} // namespace zf
