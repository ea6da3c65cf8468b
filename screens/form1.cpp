#include "form1.h"

namespace zf {

Form1::Form1(ScreenFlow& flow)
    : GameWindow(flow, Phase::Title)
{
    addControls(this, controls());
    actOnClicks(controls());
}

} // namespace zf
