// SPDX-License-Identifier: MIT
#include "replay.h"

#include "form5_view.h"
#include "random_source.h"
#include "window_view.h"

#include <algorithm>
#include <array>
#include <sstream>

namespace zf::test {

namespace {

constexpr std::array<Phase, 5> kWindows = {Phase::Title, Phase::VenueChoice, Phase::Hiring,
                                           Phase::Card, Phase::Results};

} // namespace

ClickScript readClicks(std::istream& in)
{
    ClickScript script;
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        std::istringstream words(line);
        std::string window;
        RecordedClick click{};
        if (!(words >> window))
            continue;
        std::string rest;
        const auto named = std::find_if(kWindows.begin(), kWindows.end(),
                                        [&](Phase w) { return window == windowName(w); });
        if (named == kWindows.end() || !(words >> click.control >> click.index) || words >> rest) {
            script.problem = "line " + std::to_string(number) + " is no click: \"" + line + "\"";
            return script;
        }
        click.window = *named;
        script.clicks.push_back(click);
    }
    return script;
}

GameState replay(std::uint64_t instant, const std::vector<RecordedClick>& clicks)
{
    GameState game;
    ClockRandomSource random(ClockRandomSource::heldAt(instant));
    Session session{game, random};
    for (const RecordedClick& c : clicks)
        click(session, c.window, {c.control, c.index});
    return game;
}

std::string resultsText(const GameState& game)
{
    const Form5View::Shown shown = Form5View::shown(game);
    return shown.report + "--- verdict\n" + shown.verdict;
}

} // namespace zf::test
