// SPDX-License-Identifier: MIT
#include "form1.h"

namespace zf {

Form1::Form1(ScreenFlow& flow) : GameWindow(flow, Phase::Title)
{
    actOnClicks(controls());
}

} // namespace zf
