// SPDX-License-Identifier: MIT
#include "state_printer.h"

#include "play.h"

#include <iomanip>
#include <ostream>
#include <sstream>

namespace zf {

// Writes a game state as labelled text for GoogleTest, which finds PrintTo by argument-dependent
// lookup and so needs it in the namespace of GameState. The text is built in a stream of its own,
// so the precision set here does not stay on the caller's stream. Fields are listed by hand: one
// added to GameState stays out of the output until it is added here.
void PrintTo(const GameState& game, std::ostream* os)
{
    std::ostringstream out;
    // Seventeen significant digits tell any two different doubles apart; with the default six,
    // 72.12345 and 72.12346 would print alike.
    out << std::setprecision(17);
    // The brackets make empty strings and stray spaces visible, and the generic parameter takes
    // lists of text and of numbers.
    const auto list = [&out](std::string_view label, const auto& values) {
        out << label;
        for (const auto& v : values)
            out << " [" << v << ']';
        out << '\n';
    };
    out << "phase " << static_cast<int>(game.phase) << '\n';
    list("names", game.roster.names);
    list("drawval", game.roster.drawval);
    list("ability", game.roster.ability);
    list("wages", game.roster.wages);
    // There is no venue until one is chosen, so the pointer may be null.
    if (game.venue)
        out << "venue " << game.venue->venuename << ' ' << game.venue->capacity << ' '
            << game.venue->hirecost << '\n';
    else
        out << "no venue\n";
    for (const HireRow& r : game.ledger.rows)
        out << "row " << r.performer << " [" << r.name << "] " << r.drawval << ' ' << r.ability
            << ' ' << r.wage << ' ' << r.hired << '\n';
    out << "counters " << game.ledger.numbooked << ' ' << game.ledger.costing << ' '
        << game.ledger.moneyleft << '\n';
    for (int n = 1; n <= kMatchCount; ++n) {
        out << "match " << n << " [" << game.card.slot(n, Side::A) << "] ["
            << game.card.slot(n, Side::B) << "] mark " << static_cast<int>(game.card.mark(n))
            << '\n';
    }
    out << "bookwhich " << test::slotCode(game.card.bookwhich.match, game.card.bookwhich.side)
        << " pickerOpen " << game.card.pickerOpen << '\n';
    for (const HireRow& r : game.card.List1)
        out << "List1 " << pickerEntry(r) << (r.hired ? "" : " (not hired)") << '\n';
    const ShowFigures& f = game.figures;
    out << "runInMatch " << game.runInMatch << "\nfigures " << f.avedraw << ' ' << f.aveability
        << ' ' << f.maineventdraw << ' ' << f.maineventability << ' ' << f.drawpower << ' '
        << f.attendance << " [" << f.winner << "] [" << f.loser << "] " << f.matchability << ' '
        << f.titlewinner << ' ' << f.showrating << '\n';
    // The report is printed raw, so the closing bracket shows whether it ended in a line break.
    out << "report [" << game.report.text << "]\n";
    list("matchtypes", game.matchtypes);
    out << "matchTypeText [" << game.matchTypeText << "]\n";
    list("runins", game.runins);
    out << "verdict [" << game.verdictText << "]\n";
    *os << out.str();
}

} // namespace zf
