// SPDX-License-Identifier: MIT
#include "form5_view.h"

#include "game.h"
#include "show_run.h"

namespace zf {

const std::vector<Control>& Form5View::controls()
{
    static const std::vector<Control> all = {
        {"Label52", {8, 16, 777, 33}, Style::Heading, "Results", Align::Centre},
        report,
        verdict,
        tryAgain,
        quitter};
    return all;
}

Form5View::Shown Form5View::shown(const GameState& game)
{
    // The report's lines end in CR LF; a text box breaks lines at LF alone.
    return {replaceAll(game.report.text, "\r\n", "\n"), game.verdictText};
}

Said<Outcome> Form5View::click(Session& session, const Click& click)
{
    if (click.control == tryAgain.name)
        return {zf::tryAgain(session.game) ? Outcome::Moved : Outcome::Unchanged};
    if (click.control == quitter.name)
        return {Outcome::Unchanged, quitGame(session.game).message};
    return {};
}

} // namespace zf
