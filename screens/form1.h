#pragma once

#include "game_window.h"

namespace zf {

class ClickLabel;

// The title window: the judge's wish, "Bring It On!" and "I'm Not Up To It".
class Form1 final : public GameWindow {
    Q_OBJECT
public:
    explicit Form1(ScreenFlow& flow);
    void redraw() override {}

private:
    void bringItOnClicked();
    void notUpToItClicked();
};

} // namespace zf
