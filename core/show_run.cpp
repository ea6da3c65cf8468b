// SPDX-License-Identifier: MIT
#include "show_run.h"

#include "band_table.h"

#include <cmath>

namespace zf {

namespace {

// These spellings must match the placeholders in the story and run-in texts; otherwise the
// placeholder itself would show up in the report.
constexpr std::string_view kWinner = "<winner>";
constexpr std::string_view kLoser = "<loser>";
constexpr std::string_view kRunIn = "<run-in>";

// The sum of one rating over the roster entries named a or b, each entry counted once.
int pairSum(const Roster& roster, const std::vector<int>& ratings, std::string_view a,
            std::string_view b)
{
    int sum = 0;
    for (std::size_t i = 0; i < roster.names.size(); ++i) {
        // One test for both names, so an entry counts once even if a equals b. A name that is not
        // on the roster adds nothing.
        if (roster.names[i] == a || roster.names[i] == b)
            sum += ratings.at(i);
    }
    return sum;
}

int drawInt(RandomSource& random, int n, int k)
{
    return static_cast<int>(std::floor(n * random.randomFraction() + k));
}

// clang-format off
constexpr std::array<Band<AttendanceBand>, 17> kAttendanceBands = {{
    {85, {5000, 5100}}, {80, {4000, 5000}}, {75, {3000, 4000}}, {70, {2000, 3000}},
    {65, {1000, 2000}}, {60, {500, 1000}},  {55, {400, 500}},   {50, {300, 400}},
    {45, {200, 300}},   {40, {100, 200}},   {35, {50, 100}},    {30, {40, 50}},
    {25, {30, 40}},     {20, {20, 30}},     {15, {10, 20}},     {10, {5, 10}},
    {kAnyFigure, {1, 5}},
}};
// clang-format on

// clang-format off
constexpr std::array<Band<int>, 10> kAttendanceBonuses = {{
    {5000, 10}, {4000, 9}, {3000, 8}, {2000, 7}, {1000, 6},
    {750, 5},   {500, 4},  {250, 3},  {100, 2},  {kAnyFigure, 1},
}};
// clang-format on

// clang-format off
constexpr std::array<Band<TitleReactionRow>, 6> kTitleReactions = {{
    {90, {5, " The fans pop big-time for ", " winning the Zarnow Forums Championship!"}},
    {85, {4, " The fans cheer for ", " winning the Zarnow Forums Championship!"}},
    {80, {3, " The fan reaction for ",
          " winning the Zarnow Forums Championship is quite average."}},
    {75, {2, " The fans don't seem to care much about ",
          " winning the Zarnow Forums Championship."}},
    {70, {0, " The fans aren't very happy about ",
          " winning the Zarnow Forums Championship. Some people are booing."}},
    {kAnyFigure,
     {-5, " The fans are outraged at ",
      " winning the Zarnow Forums Championship. They're throwing bottles and toilet rolls "
      "into the ring!"}},
}};
// clang-format on

// clang-format off
constexpr std::array<Band<std::string_view>, 9> kVerdicts = {{
    {95, "Santa Folbert is over the moon with the Christmas show you have put on for him. He "
         "said its the best show he's ever seen! Well done, you have given him a very Merry "
         "Christmas!"},
    {90, "Santa Folbert thought that was a great show. He says thank you very much, he enjoyed "
         "it a lot!"},
    {80, "Santa Folbert thought that was a very good show. He promises to give you a mince pie "
         "for your efforts."},
    {70, "Santa Folbert thought that was a pretty good show, although he feels with a little "
         "bit more effort it could have been great."},
    {60, "Santa Folbert was disappointed with this show. He was expecting more from you, and "
         "now he doesn't have much appetite for his dinner."},
    {50, "Santa Folbert thought that was a weak show. There was not much he liked at all."},
    {40, "Santa Folbert thought that was a bad show. He is not happy with you, and now he's in "
         "a bad mood."},
    {30, "Santa Folbert thought that was rubbish. Even worse than Christmas TV. He thanks you "
         "for wasting his time."},
    {kAnyFigure, "Santa Folbert cannot remember in all of his bouncing life, ever seeing such a "
                 "crappy show as that one. You've ruined his Christmas."},
}};
// clang-format on

} // namespace

std::string replaceAll(std::string text, std::string_view what, std::string_view with)
{
    // The search resumes behind the inserted text, so a replacement that itself contains what is
    // not replaced again.
    for (std::size_t at = text.find(what); at != std::string::npos;
         at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
    return text;
}

std::string fillInStory(std::string_view story, std::string_view winner, std::string_view loser)
{
    return replaceAll(replaceAll(std::string(story), kWinner, winner), kLoser, loser);
}

// A drawing power of exactly 60 gives 500 to 1000 people, 59.9 gives 400 to 500.
AttendanceBand attendanceBand(double drawpower)
{
    return bandValue(kAttendanceBands, drawpower);
}

const TitleReactionRow& titleReactionFor(int draw)
{
    return bandValue(kTitleReactions, draw);
}

// The attendance passed in by rateShow is already cut to the venue's capacity, so a venue with 30
// places brings 1 point however strong the card is.
int attendanceBonus(int attendance)
{
    return bandValue(kAttendanceBonuses, attendance);
}

std::string_view verdictFor(double showrating)
{
    return bandValue(kVerdicts, showrating);
}

// Turns the hired performers and the last match, the main event, into a drawing power, rolls the
// attendance from its band and appends it to the report. The main event counts twice, in the
// average of the hired and on its own.
void computeAttendance(GameState& game, RandomSource& random)
{
    ShowFigures& f = game.figures;
    int drawSum = 0;
    int abilitySum = 0;
    for (const HireRow& row : game.ledger.rows) {
        if (row.hired) {
            drawSum += game.roster.drawval.at(static_cast<std::size_t>(row.performer));
            abilitySum += game.roster.ability.at(static_cast<std::size_t>(row.performer));
        }
    }
    // The divisor is the fixed show size, not the number of hired rows, so this is an average only
    // when exactly kShowSize rows are hired.
    f.avedraw = round15(drawSum / static_cast<double>(kShowSize));
    f.aveability = round15(abilitySum / static_cast<double>(kShowSize));

    const CardSlot& a = game.card.slot(kMatchCount, Side::A);
    const CardSlot& b = game.card.slot(kMatchCount, Side::B);
    // Dividing by 2.0 keeps the half: draws 75 and 80 give 77.5.
    f.maineventdraw = round15(pairSum(game.roster, game.roster.drawval, a, b) / 2.0);
    f.maineventability = round15(pairSum(game.roster, game.roster.ability, a, b) / 2.0);
    // An average draw of 60 and a main event draw of 80 give 42 + 24 = 66, the band of 1000 to
    // 2000.
    f.drawpower = round15(f.avedraw * 0.7 + f.maineventdraw * 0.3);

    const AttendanceBand band = attendanceBand(f.drawpower);
    // The + 1 makes the highest value reachable: 1000 to 2000 is 1001 values.
    f.attendance = drawInt(random, band.highest - band.lowest + 1, band.lowest);
    const int capacity = game.venue->capacity;
    // The roll comes before the cut, so a higher roll also counts as a sell-out, just like one
    // that hits the capacity exactly.
    if (f.attendance > capacity)
        f.attendance = capacity;
    game.report << f.attendance;
    if (f.attendance == capacity)
        game.report << " (Sell-Out)";
}

// creatematchtype takes texts out of the pool, so each show has to start from the full list again.
void refillMatchTypes(GameState& game)
{
    game.matchtypes.assign(kMatchTypes.begin(), kMatchTypes.end());
}

// Winner and loser must be set before the later steps, which read them from the figures to fill in
// their texts.
void resolveMatch(GameState& game, int n, RandomSource& random)
{
    ShowFigures& f = game.figures;
    const CardSlot& a = game.card.slot(n, Side::A);
    const CardSlot& b = game.card.slot(n, Side::B);
    // Whole-number division drops the half, unlike in the main event figures: abilities 75 and 80
    // give 77.
    f.matchability = pairSum(game.roster, game.roster.ability, a, b) / 2;

    bool sideAWins = false;
    switch (game.card.mark(n)) {
    case WinnerMark::SideA: sideAWins = true; break;
    case WinnerMark::SideB: sideAWins = false; break;
    // Only an unmarked match costs a draw here; a fraction below 0.5 lets side A win.
    case WinnerMark::None: sideAWins = drawInt(random, 2, 1) == 1; break;
    }
    f.winner = sideAWins ? a : b;
    f.loser = sideAWins ? b : a;

    creatematchtype(game, random);
    game.report << game.matchTypeText;
    // Only the last match is for the title, so titlewinner is written once per show, before
    // rateShow reads it.
    if (n == kMatchCount)
        titleReaction(game);
    if (n == game.runInMatch)
        addRunIn(game, n, random);
}

// Takes a random text out of the pool, so it cannot come up twice in one show. With an empty pool
// the index is 0 and at() throws.
void creatematchtype(GameState& game, RandomSource& random)
{
    const int count = static_cast<int>(game.matchtypes.size());
    const auto k = static_cast<std::size_t>(drawInt(random, count, 0));
    // The pool's texts all differ, so the drawn one is the only entry with its text.
    const std::string_view text = game.matchtypes.at(k);
    game.matchtypes.erase(game.matchtypes.begin() + static_cast<std::ptrdiff_t>(k));
    game.matchTypeText = fillInStory(text, game.figures.winner, game.figures.loser);
}

void addRunIn(GameState& game, int n, RandomSource& random)
{
    const CardSlot& a = game.card.slot(n, Side::A);
    const CardSlot& b = game.card.slot(n, Side::B);
    const auto k = static_cast<std::size_t>(drawInt(random, kRunInCount, 0));
    const std::string& tmpl = game.runins.at(k);
    // Tests the unfilled template: once the winner's name is filled in, it would match and block
    // the run-in. A template that names one of the two wrestlers adds nothing to the report.
    if (tmpl.find(a) != std::string::npos || tmpl.find(b) != std::string::npos)
        return;

    std::string text = replaceAll(tmpl, kWinner, game.figures.winner);
    // The second draw is made only for a template that needs a runner.
    if (tmpl.find(kRunIn) != std::string::npos) {
        const auto j = static_cast<std::size_t>(drawInt(random, kRosterSize, 0));
        const std::string& runner = game.roster.names.at(j);
        // A runner who is in this match is not drawn again; the run-in is dropped.
        if (runner == a || runner == b)
            return;
        text = replaceAll(std::move(text), kRunIn, runner);
    }
    game.report << "\r\n" << text;
}

// The winner's draw, not ability, picks the reaction. A winner missing from the roster gives -1,
// which the cast turns into a huge index that at() rejects with an exception.
void titleReaction(GameState& game)
{
    ShowFigures& f = game.figures;
    const int champion = game.roster.indexOf(f.winner);
    const TitleReactionRow& row =
        titleReactionFor(game.roster.drawval.at(static_cast<std::size_t>(champion)));
    f.titlewinner = row.bonus;
    game.report << row.opening << f.winner << row.closing;
}

// Every sum is rounded as it is stored. Average ability 60, main event ability 70 and draw 80,
// title bonus 3 and 1200 people give 42 + 14 + 8 + 3 + 6 = 73.
void rateShow(GameState& game)
{
    ShowFigures& f = game.figures;
    f.showrating = 0;
    f.showrating = round15(f.showrating + 0.7 * f.aveability);
    f.showrating = round15(f.showrating + 0.2 * f.maineventability);
    f.showrating = round15(f.showrating + 0.1 * f.maineventdraw);
    f.showrating = round15(f.showrating + f.titlewinner);
    f.showrating = round15(f.showrating + attendanceBonus(f.attendance));
    // Ratings of 99 throughout with both top bonuses would reach 99 + 5 + 10 = 114.
    if (f.showrating > 100)
        f.showrating = 100;
    // The report shows the floor while the verdict uses the unrounded figure. Both fall in the
    // same band because the band edges are whole numbers: 89.9 prints as 89% and gets the verdict
    // from 80 up.
    game.report << "\r\n\r\nShow Rating: " << static_cast<int>(std::floor(f.showrating))
                << "%\r\n\r\n";
    game.verdictText.assign(verdictFor(f.showrating));
}

void runShow(GameState& game, RandomSource& random)
{
    // Drawn before the attendance and the matches; moving it would give a different show from the
    // same sequence of random fractions.
    game.runInMatch = drawInt(random, 6, 1);
    game.report.clear();
    // The heading ends without a line break because computeAttendance appends the number right
    // after it.
    game.report << "ZARNOW FORUMS CHRISTMAS SHOW\r\nSunday, 25th December 2005\r\nLive From "
                << game.venue->venuename << "\r\nAttendence: ";
    computeAttendance(game, random);
    refillMatchTypes(game);
    for (int n = 1; n <= kMatchCount; ++n) {
        game.report << "\r\n\r\nMATCH " << n << "\r\n";
        resolveMatch(game, n, random);
        // Must follow resolveMatch directly, since the next match overwrites matchability.
        game.report << "\r\n(Match Quality = " << game.figures.matchability << "%)";
    }
    rateShow(game);
}

} // namespace zf
