// SPDX-License-Identifier: MIT
#include "window_view.h"

#include "form1_view.h"
#include "form2_view.h"
#include "form3_view.h"
#include "form4_view.h"
#include "form5_view.h"

namespace zf {

// Maps each phase of the game to its window's name, picture, controls and display content, and
// takes in the clicks. click() turns away input for an ended session or for a window that is not
// the current phase's, then hands the rest to the waiting message, the close box or the window
// itself. A message returned by a window is kept in session.asking and holds off that window's
// controls until one of its buttons is clicked. The response carries the phase after the click,
// and fresh content only when something must be drawn.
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
    // A reference must be returned on every path, so Results shares the return after the switch
    // with any value outside the enum.
    case Phase::Results: break;
    }
    return Form5View::controls();
}

std::span<const MessageButton> messageButtonsOf(Buttons buttons)
{
    static constexpr MessageButton kOk[] = {{"OK", "OK", Answer::Ok}};
    static constexpr MessageButton kYesNo[] = {{"Yes", "Yes", Answer::Yes},
                                               {"No", "No", Answer::No}};
    if (buttons == Buttons::YesNo)
        return kYesNo;
    return kOk;
}

Shown shownOf(const GameState& game)
{
    switch (game.phase) {
    case Phase::Hiring: return Form3View::shown(game);
    case Phase::Card: return Form4View::shown(game);
    case Phase::Results: return Form5View::shown(game);
    // The title and venue windows end up here: their texts are constants, so they have no changing
    // content to show.
    default: return {};
    }
}

std::string rollLine(std::string_view text, const RollReading& reading)
{
    if (reading.instant)
        return "Roll: " + std::string(text);
    return "No roll: " + std::string(reading.refusal);
}

namespace {

Said<Outcome> windowClick(Session& session, Phase window, const Click& click)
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

// A click on a button of the message on screen answers it; any other click is refused.
Outcome answer(Session& session, Phase window, const Click& click)
{
    // A copy, because asking is reset below while the message's then and buttons are still read.
    const Message asked = *session.asking;
    for (const MessageButton& button : messageButtonsOf(asked.buttons)) {
        if (click.control != button.name)
            continue;
        session.asking.reset();
        if (asked.then == Then::EndProgram) {
            session.ended = true;
            return Outcome::Ended;
        }
        // A Yes/No answer has an effect only in the card window, where it settles the question
        // Back put up; elsewhere the message is just dismissed.
        if (asked.buttons == Buttons::YesNo && window == Phase::Card)
            return Form4View::answerBack(session, button.answer);
        return Outcome::Unchanged;
    }
    return Outcome::Unchanged;
}

} // namespace

Response click(Session& session, Phase window, const Click& click)
{
    Response response{.window = session.game.phase};
    // For example, a second click on a Form2 zone after the first has moved the phase to Hiring
    // still names VenueChoice, so it returns here before any game call.
    if (session.ended || window != session.game.phase)
        return response;
    if (session.asking) {
        response.outcome = answer(session, window, click);
    } else if (click.control == kCloseBox) {
        session.ended = true;
        response.outcome = Outcome::Ended;
    } else {
        const Said<Outcome> said = windowClick(session, window, click);
        response.outcome = said.outcome;
        response.message = said.message;
        session.asking = said.message;
    }
    // Read again because the click may have changed the phase; the window parameter still names
    // where the click came from, and so serves as the reset's from.
    response.window = session.game.phase;
    if (response.outcome == Outcome::Moved)
        response.reset = resetOnShow(session.game.phase, window);
    if (response.outcome == Outcome::Moved || response.outcome == Outcome::Redraw)
        response.shown = shownOf(session.game);
    return response;
}

ShowReset resetOnShow(Phase window, Phase from)
{
    switch (window) {
    case Phase::Hiring: return Form3View::resetOnShow(from);
    case Phase::Results: return {.reportToTop = true};
    default: return {};
    }
}

} // namespace zf
