// SPDX-License-Identifier: MIT
#include "form2.h"

namespace zf {

Form2::Form2(ScreenFlow& flow) : GameWindow(flow, Phase::VenueChoice)
{
    actOnClicks(controls());
}

} // namespace zf
