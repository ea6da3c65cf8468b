#include "form2.h"

namespace zf {

Form2::Form2(ScreenFlow& flow)
    : GameWindow(flow, Phase::VenueChoice)
{
    addControls(this, controls());
    actOnClicks(controls());
}

} // namespace zf
