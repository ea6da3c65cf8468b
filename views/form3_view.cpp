// SPDX-License-Identifier: MIT
#include "form3_view.h"

#include "game.h"

namespace zf {

// Turns the hire ledger into the strings and row colours of the hiring window, and turns clicks
// into calls on the game state. No display state is kept here: shown() and rowsAhead() both build
// their rows through rowsOf, one from the live ledger and one from a temporary, so rows laid out
// ahead have the same format as those shown later. A click only reports an outcome; the caller
// does the redrawing.
const std::vector<Control>& Form3View::controls()
{
    // clang-format off
    static const std::vector<Control> all = {
        {"Label1", {24, 24, 545, 33}, Style::Heading,
         "Which 14 people will you hire to be on this show?"},
        grid,
        {"Label5", {504, 72, 105, 25}, Style::FieldName, "Number Booked", Align::Right},
        numbooked,
        {"Label4", {504, 96, 105, 25}, Style::FieldName, "Costing", Align::Right},
        {"Label7", {608, 96, 17, 25}, Style::Value, "$", Align::Right},
        costing,
        {"Label8", {504, 120, 105, 25}, Style::FieldName, "Money Left", Align::Right},
        {"Label10", {608, 120, 17, 25}, Style::Value, "$", Align::Right},
        moneyleft,
        {"Label6", {504, 160, 105, 25}, Style::FieldName, "Sort By", Align::Right},
        sortKey,
        go,
        ok,
        back,
    };
    // clang-format on
    return all;
}

namespace {

std::vector<Form3View::Row> rowsOf(const HireLedger& ledger)
{
    std::vector<Form3View::Row> rows;
    rows.reserve(ledger.rows.size());
    for (const HireRow& row : ledger.rows) {
        // Row i of the result is ledger row i, so the index of a clicked grid row can go on to
        // toggleHire unchanged.
        rows.push_back({{row.name, std::to_string(row.drawval), std::to_string(row.ability),
                         std::to_string(row.wage), row.hired ? "Click To Unbook" : "Click To Hire"},
                        row.hired ? Form3View::kHiredBack : Form3View::kFreeBack});
    }
    return rows;
}

} // namespace

std::vector<Form3View::Row> Form3View::rowsAhead(const Roster& roster)
{
    HireLedger ledger;
    ledger.setupgrid(roster, venueOfRow(1)); // any venue: it sets only the money left
    return rowsOf(ledger);
}

Form3View::Shown Form3View::shown(const GameState& game)
{
    const HireLedger& ledger = game.ledger;
    Shown shown;
    shown.rows = rowsOf(ledger);
    shown.numbooked = std::to_string(ledger.numbooked);
    shown.costing = std::to_string(ledger.costing);
    shown.moneyleft = std::to_string(ledger.moneyleft);
    return shown;
}

Said<Outcome> Form3View::click(Session& session, const Click& click)
{
    if (click.control == grid.name) {
        // Every outcome but Refused asks for a redraw, since the row's colour, its action text and
        // the counters all come from the ledger; the message is passed on either way.
        const Said<ToggleOutcome> hire = toggleHire(session.game, click.index);
        return {hire.outcome == ToggleOutcome::Refused ? Outcome::Unchanged : Outcome::Redraw,
                hire.message};
    }
    if (click.control == go.name) {
        // The index is cast to SortKey below, so one with no entry in kSortKeyNames, such as -1,
        // is dropped before the cast.
        if (click.index < 0 || click.index >= static_cast<int>(kSortKeyNames.size()))
            return {};
        sortRows(session.game, static_cast<SortKey>(click.index));
        return {Outcome::Redraw};
    }
    if (click.control == ok.name) {
        const Said<> confirmed = confirmHires(session.game);
        return {confirmed.outcome ? Outcome::Moved : Outcome::Unchanged, confirmed.message};
    }
    if (click.control == back.name)
        return {backToVenues(session.game) ? Outcome::Moved : Outcome::Unchanged};
    return {};
}

ShowReset Form3View::resetOnShow(Phase from)
{
    const bool fresh = from == Phase::VenueChoice;
    return {.sortKeyToFirst = fresh, .gridToTop = fresh};
}

} // namespace zf
