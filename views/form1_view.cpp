// SPDX-License-Identifier: MIT
#include "form1_view.h"

#include "game.h"

namespace zf {

// Lists the title window's controls and matches clicks by name: the start button reports Moved
// only if the game accepts, while the quit button just returns quitGame's message.
const std::vector<Control>& Form1View::controls()
{
    static const std::vector<Control> all = {intro, bringItOn, notUpToIt};
    return all;
}

Said<Outcome> Form1View::click(Session& session, const Click& click)
{
    if (click.control == bringItOn.name)
        return {zf::bringItOn(session.game, session.random) ? Outcome::Moved : Outcome::Unchanged};
    if (click.control == notUpToIt.name)
        return {Outcome::Unchanged, quitGame(session.game).message};
    return {};
}

} // namespace zf
