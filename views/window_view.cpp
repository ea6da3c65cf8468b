// SPDX-License-Identifier: MIT
#include "window_view.h"

#include "form1_view.h"
#include "form2_view.h"
#include "form3_view.h"
#include "form4_view.h"
#include "form5_view.h"

namespace zf {

// Routes each question about a window to the form that belongs to the game's phase, so a front end
// needs to know only the phase. Names, pictures, controls, clicks and resets are all chosen by a
// switch on it, and nothing is stored here. A new phase needs a case in each switch, or it falls
// to that function's closing default.
const char* windowName(Phase window)
{
    switch (window) {
    case Phase::Title: return "Form1";
    case Phase::VenueChoice: return "Form2";
    case Phase::Hiring: return "Form3";
    case Phase::Card: return "Form4";
    case Phase::Results: return "Form5";
    }
    return "";
}

Picture pictureOf(Phase window)
{
    switch (window) {
    case Phase::Title: return Picture::Title;
    case Phase::VenueChoice:
    case Phase::Hiring: return Picture::Tree;
    case Phase::Card: return Picture::Snow;
    case Phase::Results: return Picture::Santa;
    }
    return Picture::Title;
}

std::string_view pictureName(Picture picture)
{
    switch (picture) {
    case Picture::Title: return "title";
    case Picture::Tree: return "tree";
    case Picture::Snow: return "snow";
    case Picture::Santa: return "santa";
    }
    return {};
}

const std::vector<Control>& controlsOf(Phase window)
{
    switch (window) {
    case Phase::Title: return Form1View::controls();
    case Phase::VenueChoice: return Form2View::controls();
    case Phase::Hiring: return Form3View::controls();
    case Phase::Card: return Form4View::controls();
    // Results leaves the switch for the final return, which also gives a value outside the enum,
    // such as an integer cast by the page, a valid reference.
    case Phase::Results: break;
    }
    return Form5View::controls();
}

Outcome click(Session& session, Phase window, const Click& click)
{
    switch (window) {
    case Phase::Title: return Form1View::click(session, click);
    case Phase::VenueChoice: return Form2View::click(session, click);
    case Phase::Hiring: return Form3View::click(session, click);
    case Phase::Card: return Form4View::click(session, click);
    case Phase::Results: break;
    }
    return Form5View::click(session, click);
}

ShowReset resetOnShow(Phase window, Phase from)
{
    switch (window) {
    case Phase::Hiring: return Form3View::resetOnShow(from);
    // The two flags not named keep their default of false.
    case Phase::Results: return {.reportToTop = true};
    default: return {};
    }
}

} // namespace zf
