// SPDX-License-Identifier: MIT
#pragma once

#include "game_window.h"

class QLabel;
class QPlainTextEdit;

namespace zf {

// The results window: the report of the last show in the report box, and the verdict.
class Form5 final : public GameWindow {
    Q_OBJECT
public:
    explicit Form5(ScreenFlow& flow);
    void redraw() override;

private:
    QPlainTextEdit& m_report;
    QLabel& m_verdict;
};

} // namespace zf
