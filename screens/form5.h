#pragma once

#include "game_window.h"
#include "labels.h"

#include <vector>

#include <QPoint>

class QLabel;
class QPlainTextEdit;

namespace zf {

// The results window: the report of the last show, the judge's verdict, "Try Again" and
// "I'm A Quitter".
class Form5 final : public GameWindow {
    Q_OBJECT
public:
    static constexpr Control report{"Text1", {176, 56, 441, 281}, LabelStyle::Widget};
    static constexpr Control verdict{"Label1", {312, 376, 305, 97}, LabelStyle::Story, {},
                                     Qt::AlignLeft, 12};
    static constexpr Control tryAgain{"Label2", {104, 504, 281, 25}, LabelStyle::Button,
                                      "Try Again"};
    static constexpr Control quitter{"Label3", {400, 504, 281, 25}, LabelStyle::Button,
                                     "I'm A Quitter"};
    // Every control of the window; its labels are made in this order, a later one on top.
    static std::vector<Control> controls()
    {
        return {{"Label52", {8, 16, 777, 33}, LabelStyle::Heading, "Results", Qt::AlignHCenter},
                report, verdict, tryAgain, quitter};
    }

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
