// SPDX-License-Identifier: MIT
#include "report_check.h"

#include "show_fixture.h"
#include "show_run.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace zf::test {

namespace {

// Rebuilds the lines a finished show should have written from the game state, compares them with
// the report text and stops at the first mismatch. reportProblem moves a cursor through the lines
// match by match, while storyIndex and isRunInLine search the sentence pools for one that gives
// the line once filled in. Matches go into the caller's vector during the walk, so walkReport
// still hands over those read before a failure. The show must have been run already, as the venue
// is read without a null check.
int abilityOf(const GameState& g, std::string_view name)
{
    const int i = g.roster.indexOf(name);
    // A name that is not on the roster gives -1000 instead of a throw from at(); with a partner of
    // 60 the expected quality becomes -470, so the mismatch shows up at the quality line.
    return i < 0 ? -1000 : g.roster.ability.at(static_cast<std::size_t>(i));
}

// Which story sentence this line is, filled in with winner and loser; -1 for none.
int storyIndex(std::string_view line, const std::string& winner, const std::string& loser)
{
    for (int k = 0; k < kMatchTypeCount; ++k) {
        // The whole line must equal the filled-in sentence, so the title reaction of the last
        // match has to be cut off before this is called.
        if (line == fillInStory(kMatchTypes[static_cast<std::size_t>(k)], winner, loser))
            return k;
    }
    return -1;
}

// Whether the line is a run-in that may follow a match of a and b won by winner.
bool isRunInLine(const GameState& g, std::string_view line, const std::string& a,
                 const std::string& b, const std::string& winner)
{
    for (const std::string& tmpl : g.runins) {
        // A template that itself names one of the pair is ruled out, as neither may run in on
        // their own match.
        if (tmpl.find(a) != std::string::npos || tmpl.find(b) != std::string::npos)
            continue;
        const std::string text = replaceAll(tmpl, "<winner>", winner);
        // Without a placeholder for the runner the template is already the complete line, so there
        // is no name to try.
        if (tmpl.find("<run-in>") == std::string::npos) {
            if (line == text)
                return true;
            continue;
        }
        // The state is not asked who ran in, so each roster name outside the pair is tried until
        // one gives the line.
        for (const std::string& runner : g.roster.names) {
            if (runner != a && runner != b && line == replaceAll(text, "<run-in>", runner))
                return true;
        }
    }
    return false;
}

// The problem with the report, with what each match showed until then noted in seen.
std::string reportProblem(const GameState& g, std::vector<MatchSeen>& seen)
{
    const ShowFigures& f = g.figures;
    const std::vector<std::string> lines = crlfLines(g.report.text);
    // The text was split at CR LF pairs, so a CR or LF still inside a line is one that stands
    // alone.
    const bool loneBreak = std::any_of(lines.begin(), lines.end(), [](const std::string& line) {
        return line.find_first_of("\r\n") != std::string::npos;
    });
    if (loneBreak || !g.report.text.ends_with("\r\n"))
        return "the report has a line break other than CR LF, or does not end in CR LF";
    // Five header lines, seven matches of four lines and two closing lines make 35; one run-in
    // line makes 36. This also keeps the fixed header indexes below in range.
    if (lines.size() != 35 && lines.size() != 36)
        return "the report has " + std::to_string(lines.size()) + " lines";
    // The size is tested first because the subtraction is unsigned and would wrap on a shorter
    // text.
    if (g.report.text.size() < 5
        || g.report.text.compare(g.report.text.size() - 5, 5, "%\r\n\r\n") != 0)
        return "the report does not end in % CR LF CR LF";
    if (lines[0] != "ZARNOW FORUMS CHRISTMAS SHOW" || lines[1] != "Sunday, 25th December 2005"
        || lines[2] != "Live From " + std::string(g.venue->venuename) || !lines[4].empty())
        return "the report header is wrong";

    const int capacity = g.venue->capacity;
    if (f.attendance < 1 || f.attendance > capacity)
        return "the attendance " + std::to_string(f.attendance) + " is outside 1 to the capacity";
    const AttendanceBand band = attendanceBand(f.drawpower);
    // An attendance below the band passes only when it equals the capacity: with a band from 500
    // and a capacity of 300, min(300, max(300, 500)) is 300, so 300 is right and 299 is not.
    if (f.attendance != std::min(capacity, std::max(f.attendance, band.lowest))
        || f.attendance > std::min(capacity, band.highest))
        return "the attendance is outside its drawing power's band";
    const std::string attendanceLine = "Attendence: " + std::to_string(f.attendance)
        + (f.attendance == capacity ? " (Sell-Out)" : "");
    if (lines[3] != attendanceLine)
        return "the attendance line is wrong: " + lines[3];

    int drawSum = 0;
    int abilitySum = 0;
    for (const HireRow& row : g.ledger.rows) {
        if (row.hired) {
            drawSum += row.drawval;
            abilitySum += row.ability;
        }
    }
    // Dividing by 14.0 keeps the fraction: a sum of 701 gives about 50.07, where integer division
    // would give 50.
    if (std::abs(f.avedraw - drawSum / 14.0) > 1e-9
        || std::abs(f.aveability - abilitySum / 14.0) > 1e-9)
        return "the averages are not those of the 14 hired";

    std::size_t at = 5;
    std::array<bool, kMatchTypeCount> told{};
    for (int n = 1; n <= kMatchCount; ++n) {
        const std::string& a = g.card.slot(n, Side::A);
        const std::string& b = g.card.slot(n, Side::B);
        const std::string section = "match " + std::to_string(n) + ": ";
        // A match needs at least four lines (heading, story, quality, empty), so this test covers
        // the reads up to at + 3.
        if (at + 4 > lines.size() || lines[at] != "MATCH " + std::to_string(n))
            return section + "no MATCH line where one belongs";
        std::string_view story = lines[at + 1];
        std::string winner;
        std::string loser;
        if (story.starts_with(a + " defeated " + b)) {
            winner = a;
            loser = b;
        } else if (story.starts_with(b + " defeated " + a)) {
            winner = b;
            loser = a;
        } else {
            return section + "the story does not name the pair: " + std::string(story);
        }
        // With no mark either side may win, so only the two marked cases can fail.
        if ((g.card.mark(n) == WinnerMark::SideA && winner != a)
            || (g.card.mark(n) == WinnerMark::SideB && winner != b))
            return section + "the marked side did not win";
        // Only the last match carries a title reaction, chosen by the champion's draw. It is
        // checked and cut off here because storyIndex compares whole lines.
        if (n == kMatchCount) {
            const TitleReactionRow& reaction = titleReactionFor(
                g.roster.drawval.at(static_cast<std::size_t>(g.roster.indexOf(winner))));
            const std::string tail =
                std::string(reaction.opening) + winner + std::string(reaction.closing);
            if (story.size() < tail.size() || story.substr(story.size() - tail.size()) != tail)
                return section + "the title reaction does not close the story line";
            story.remove_suffix(tail.size());
            if (f.titlewinner != reaction.bonus || f.winner != winner)
                return section + "titlewinner or winner do not match the champion";
        }
        const int k = storyIndex(story, winner, loser);
        if (k < 0)
            return section + "the story is no filled-in story sentence: " + std::string(story);
        if (told[static_cast<std::size_t>(k)])
            return section + "a story sentence was told twice";
        // Remembers the sentence both to catch a repeat and to work out at the end which ones must
        // still be in the pool.
        told[static_cast<std::size_t>(k)] = true;

        std::size_t quality = at + 2;
        const bool runIn = lines[quality].starts_with("After the match, ");
        // Noted before the run-in and quality checks, so a match that fails one of those is still
        // among the matches seen.
        seen.push_back({winner == a, k, runIn});
        if (runIn) {
            // A run-in line may stand only in the chosen match, but that match may also go without
            // one.
            if (n != g.runInMatch)
                return section + "a run-in outside the run-in match "
                    + std::to_string(g.runInMatch);
            if (!isRunInLine(g, lines[quality], a, b, winner))
                return section + "the run-in is no allowed run-in: " + lines[quality];
            ++quality;
        }
        if (quality + 1 >= lines.size())
            return section + "the report ends inside the match";
        // Integer division drops the half: abilities 61 and 70 give 131 / 2 = 65.
        const int q = (abilityOf(g, a) + abilityOf(g, b)) / 2;
        if (lines[quality] != "(Match Quality = " + std::to_string(q) + "%)")
            return section + "the quality line is wrong: " + lines[quality];
        if (!lines[quality + 1].empty())
            return section + "no empty line after the quality line";
        // Skips the quality line and the empty one, which moves the cursor on by four lines, or
        // five after a run-in.
        at = quality + 2;
    }
    if (g.runInMatch < 1 || g.runInMatch > 6)
        return "runInMatch is " + std::to_string(g.runInMatch);
    // Exactly the rating line and an empty line must remain, which also keeps the reads at at + 1
    // below in range.
    if (at + 2 != lines.size())
        return "lines left over after the seven matches";
    if (f.showrating < 0 || f.showrating > 100)
        return "the show rating is outside 0 to 100";
    // Averages of 60 ability, 70 main event ability and 80 main event draw give 42 + 14 + 8 = 64;
    // the title and attendance bonuses come on top unweighted, and only then is the sum capped at
    // 100.
    const double uncapped = 0.7 * f.aveability + 0.2 * f.maineventability + 0.1 * f.maineventdraw
        + f.titlewinner + attendanceBonus(f.attendance);
    if (std::abs(f.showrating - std::min(100.0, uncapped)) > 1e-9)
        return "the show rating is not made of the show's figures";
    // The printed rating is rounded down, so 72.9 reads 72%, while the verdict below is looked up
    // with the unrounded figure.
    if (lines[at]
            != "Show Rating: " + std::to_string(static_cast<int>(std::floor(f.showrating))) + "%"
        || !lines[at + 1].empty())
        return "the rating line is wrong: " + lines[at];
    if (g.verdictText != verdictFor(f.showrating))
        return "the verdict is not that of the rating's band";
    std::vector<std::string_view> untold;
    for (std::size_t k = 0; k < kMatchTypes.size(); ++k) {
        if (!told[k])
            untold.push_back(kMatchTypes[k]);
    }
    // Vectors compare in order, so a pool with the right sentences in another order fails too.
    if (g.matchtypes != untold)
        return "the story pool left is not the untold sentences in their order";
    return {};
}

} // namespace

ReportWalk walkReport(const GameState& game)
{
    ReportWalk walk;
    walk.problem = reportProblem(game, walk.matches);
    return walk;
}

std::string showProblem(const GameState& game)
{
    return walkReport(game).problem;
}

} // namespace zf::test
