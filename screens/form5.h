// SPDX-License-Identifier: MIT
#pragma once

#include "form5_view.h"
#include "game_window.h"
#include "labels.h"

#include <QPoint>

class QLabel;
class QPlainTextEdit;

namespace zf {

// The results window: the report of the last show, the judge's verdict, "Try Again" and
// "I'm A Quitter".
class Form5 final : public GameWindow, public Form5View {
    Q_OBJECT
public:
    explicit Form5(ScreenFlow& flow);
    // Shows the last report and the verdict.
    void redraw() override;
    // Every showing starts the report at its first line.
    void prepareToShow(Phase from) override;

private:
    // The verdict's right-click menu: Copy, while part of it is selected.
    void verdictMenuAsked(QPoint at);

    QPlainTextEdit* m_report;
    QLabel* m_verdict;
};

} // namespace zf
