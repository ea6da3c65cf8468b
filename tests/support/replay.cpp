// SPDX-License-Identifier: MIT
#include "replay.h"

#include "form5_view.h"
#include "random_source.h"
#include "roll.h"
#include "window_view.h"

#include <algorithm>
#include <array>
#include <iostream>
#include <sstream>
#include <utility>

namespace zf::test {

namespace {

// These are the windows a script line may name: readClicks() compares a line's first word with
// windowName() of each, so a phase missing here makes its lines count as no click.
constexpr std::array<Phase, 5> kWindows = {Phase::Title, Phase::VenueChoice, Phase::Hiring,
                                           Phase::Card, Phase::Results};

} // namespace

ClickScript readClicks(std::istream& in)
{
    ClickScript script;
    std::string line;
    // The count takes in blank lines too, so the number in problem is the line's place in the
    // input.
    for (int number = 1; std::getline(in, line); ++number) {
        std::istringstream words(line);
        std::string window;
        RecordedClick click{};
        if (!(words >> window))
            continue;
        std::string rest;
        const auto named = std::find_if(kWindows.begin(), kWindows.end(),
                                        [&](Phase w) { return window == windowName(w); });
        // Reading one word more must fail: "Form3 grid 3" passes, while "Form3 grid" lacks its
        // index and "Form3 grid 3 4" leaves a word in rest.
        if (named == kWindows.end() || !(words >> click.control >> click.index) || words >> rest) {
            script.problem = "line " + std::to_string(number) + " is no click: \"" + line + "\"";
            // The clicks before the bad line stay in the script, so a caller has to look at
            // problem before using them.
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
    // One source serves the whole script, with its clock held so that no draw depends on when the
    // replay runs.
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

std::optional<ReplayInput> readReplayInput(std::string_view program, int argc, char* argv[],
                                           std::istream& in)
{
    if (argc != 2) {
        std::cerr << "usage: " << program << " ROLL < CLICKS\n";
        return std::nullopt;
    }
    const RollReading roll = readRoll(argv[1]);
    if (!roll.instant) {
        std::cerr << program << ": " << roll.refusal << '\n';
        return std::nullopt;
    }
    // The input is read only once the roll has been accepted.
    ClickScript script = readClicks(in);
    if (!script.problem.empty()) {
        std::cerr << program << ": " << script.problem << '\n';
        return std::nullopt;
    }
    return ReplayInput{*roll.instant, std::move(script.clicks)};
}

} // namespace zf::test
