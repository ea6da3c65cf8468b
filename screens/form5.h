#pragma once

#include "game_window.h"

#include <QPoint>

class QLabel;
class QPlainTextEdit;

namespace zf {

// The results window: the report of the last show, the judge's verdict, "Try Again" and
// "I'm A Quitter".
class Form5 final : public GameWindow {
    Q_OBJECT
public:
    explicit Form5(ScreenFlow& flow);
    // Shows the last report from its first line, and the verdict.
    void redraw() override;

private:
    // The verdict's right-click menu: Copy, while part of it is selected.
    void verdictMenuAsked(QPoint at);
    void tryAgainClicked();
    void quitterClicked();

    QPlainTextEdit* m_report;
    QLabel* m_verdict;
};

} // namespace zf
