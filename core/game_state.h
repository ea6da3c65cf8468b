// SPDX-License-Identifier: MIT
#pragma once

#include "hire_ledger.h"
#include "match_card.h"
#include "roster.h"
#include "show_figures.h"
#include "venue.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zf {

enum class Phase { Title, VenueChoice, Hiring, Card, Results };

// The whole game, one per program. What a field holds before its phase has set it in the
// current play-through is never shown or read.
struct GameState {
    Phase phase = Phase::Title;
    Roster roster = Roster::withNames();
    std::optional<Venue> venue;
    HireLedger ledger;
    MatchCard card;
    int runInMatch = 0; // 1..6 once a show ran
    ShowFigures figures;
    ShowReport report;
    std::vector<std::string_view> matchtypes; // texts that outlive the game, as kMatchTypes'
    std::string matchTypeText;
    std::vector<std::string> runins = defaultRunIns();
    std::string verdictText;

    bool operator==(const GameState&) const = default;

    static std::vector<std::string> defaultRunIns();
};

} // namespace zf
