#include "show_run.h"

#include <cmath>

namespace zf {

const std::array<std::string_view, kMatchTypeCount> kMatchTypes = {
    "<winner> defeated <loser> in a chaotic snowball fight, which left both participants with very cold fingers.",
    "<winner> defeated <loser> in a snowman making contest. <winner>'s snowman was way better than <loser>'s pitiful blob of snow.",
    "<winner> defeated <loser> in a sherry-fuelled karaoke showdown. My money's on <winner> for next year's X-Factor.",
    "<winner> defeated <loser> in a mince pie eating contest. No need to ask 'who ate all the pies', one look at <winner>'s gut will answer that one.",
    "<winner> defeated <loser> in a Christmas Tree decorating contest. It was a close battle, but <winner>'s choice of the extra sparkly tinsel ended up winning it.",
    "<winner> defeated <loser> in a turkey stuffing contest. <winner> looked far too at home with his hand up a turkey's backside for my liking.",
    "<winner> defeated <loser> in a dance mat battle. <winner> lit the place up with his Velmont-inspired moves, while <loser> looked like he had 3 left feet.",
    "<winner> defeated <loser> in an ultra-competitive game of Musical Chairs. The judges blinked and missed the devious tactics of <winner>, who yanked the last chair from under <loser> to win it.",
    "<winner> defeated <loser> in a game of Pin the Tail on the Donkey. Although it seemed like <loser> was playing a game of Pin the Tail on Anything-But-The-Donkey.",
    "<winner> defeated <loser> in a cracker pulling marathon. An epic 37 minute encounter ended when <winner> pulled 341 crackers, compared to <loser>'s 325 crackers. Neither of them, however, managed to find a toy or joke that wasn't crap.",
    "<winner> defeated <loser> in a sprout peeling contest. <loser> protested the loss, claiming tears in his eyes slowed him down. The not-too-bright lad just wouldn't listen when the judges explained that only happens with onions.",
    "<winner> defeated <loser> in a death defying sledge race. This was a race which made Ben-Hur seem like the Scunthorpe Annual Snail race. <loser> found himself upside down in a tree as <winner> crossed the line.",
    "<winner> defeated <loser> in a carol singing contest. If ever there was a vocal car wreck, this was it. In the end, it was just a case of deciding who was the least deaf.",
    "<winner> defeated <loser> in a balloon popping battle. Poor old <loser> looked like he was having a heart attack each time he heard a pop, which made it an easy win for <winner>.",
    "<winner> defeated <loser> in a dress-up-as-Santa-the-fastest battle. All was going well for <loser> until he misplaced his beard. <winner> was left as the winner, and a fine Santa Claus he was too.",
    "<winner> defeated <loser> in a reindeer race. With Tumbrill running in front with a carrot, <winner> and <loser> just sat back in their sleighs and enjoyed the ride.",
    "<winner> defeated <loser> in a stocking stuffing contest. <winner>'s stocking was well and truly stuffed while <loser> seemed more interested in looking for the missing presents.",
    "<winner> defeated <loser> in a game of Name That Tune. It seems <loser>'s musical knowledge is limited to Westlife and Atomic Kitten, which made <winner>'s job a breeze.",
    "<winner> defeated <loser> in a Christmas Movie Quiz. <winner> has obviously seen Ernest Saves Christmas one too many times.",
    "<winner> defeated <loser> in a game of guess the number of sweets in the jar. That may have had something to do with <loser> being more interested in eating as many sweets in the jar as he could. Fat bugger.",
    "<winner> defeated <loser> by wearing the most number of party hats. <winner> managed a staggering 10 hats at once, although that may be down to his strangely cone like head.",
    "<winner> defeated <loser> in a game of Pass The Parcel. The judges lost count of the times they had to tell <loser> he could only unwrap one layer at a time, and ended up having to DQ the numbskull.",
    "<winner> defeated <loser> in a game of Simon Says. A perplexed <loser> could only mutter 'who's Simon?' as <winner> went on to victory.",
    "<winner> defeated <loser> in a game of Hot Potato. <winner> never did grasp the fact that it was a bean bag, not a potato, but it paid off in the end as he had it in his hands trying to bite it as the music stopped.",
    "<winner> defeated <loser> at Table Football. <loser>'s claims of offside were met with a deserving slap.",
    "<winner> defeated <loser> at Air Hockey. <winner> showed lightning reflexes, while <loser> spent more time scoring own goals and getting his fingers thwacked.",
    "<winner> defeated <loser> in a game of Twister. In a rather worrying display, <loser> seemed more intent on wrapping himself around <winner> than putting left hand on green.",
    "<winner> defeated <loser> in a best of 3 on Smackdown vs Raw. <loser> insisted it wasn't fair that <winner> got to use a CAW with 4 more EXP points than his, but his total lack of skill was the only factor in this battle.",
};

const std::array<std::string_view, kRunInCount> kRunIns = {
    "After the match, Bram Tolliver ran in and took out both men with a rare £50 CD copy of TORQ 2005! He doesn't even work here!",
    "After the match, <run-in> ran in and challenged <winner> to pull a cracker. <winner> pulled it, and <run-in> got the short end. <run-in> sulked his way back to the dressing room.",
    "After the match, pj Sable ran in with a Brannock Spam Attack on both men.",
    "After the match, Smooth Vin tried to run in. Half way there, the poor old chap's heart gave in.",
    "After the match, <run-in> came running in with some mistletoe. The place soon emptied.",
    "After the match, <run-in> came running in wearing nothing but a Santa hat. Unfortunately, the Santa hat was on his head, so everybody nearby was scarred for life.",
    "After the match, Santa Claus came running in and knocked everybody out with his sack full of presents.",
    "After the match, a fan through a snowball at <winner>, but missed. <winner> then brained him with a steel chair.",
    "After the match, drumble2 ran in and removed any doubt as to what was under his kilt.",
    "After the match, Tumbrill ran in and said something. Alas, nobody within earshot had a clue what he said.",
    "After the match, Lyle Framwick ran in and stole some source code.",
    "After the match, an internet fan ran in and ROFL OMG WTF!",
    "After the match, Tumbrill ran in and got banned.",
    "After the match, Osric Pelling ran in and wiped out everyone with Runtime Errors.",
};

namespace {

constexpr std::string_view kWinner = "<winner>";
constexpr std::string_view kLoser = "<loser>";
constexpr std::string_view kRunIn = "<run-in>";

// The sum of one rating over the roster entries named a or b, each entry counted once.
int pairSum(const Roster& roster, const std::vector<int>& ratings, std::string_view a,
            std::string_view b)
{
    int sum = 0;
    for (std::size_t i = 0; i < roster.names.size(); ++i) {
        if (roster.names[i] == a || roster.names[i] == b)
            sum += ratings.at(i);
    }
    return sum;
}

int drawInt(RandomSource& random, int n, int k)
{
    return static_cast<int>(std::floor(n * random.randomFraction() + k));
}

constexpr std::array<double, 16> kBandEdges = {85, 80, 75, 70, 65, 60, 55, 50,
                                               45, 40, 35, 30, 25, 20, 15, 10};
constexpr std::array<AttendanceBand, 17> kBands = {{
    {5000, 5100}, {4000, 5000}, {3000, 4000}, {2000, 3000}, {1000, 2000}, {500, 1000},
    {400, 500},   {300, 400},   {200, 300},   {100, 200},   {50, 100},    {40, 50},
    {30, 40},     {20, 30},     {10, 20},     {5, 10},      {1, 5},
}};

constexpr std::array<TitleReactionRow, 6> kTitleReactions = {{
    {5, " The fans pop big-time for ", " winning the Zarnow Forums Championship!"},
    {4, " The fans cheer for ", " winning the Zarnow Forums Championship!"},
    {3, " The fan reaction for ", " winning the Zarnow Forums Championship is quite average."},
    {2, " The fans don't seem to care much about ", " winning the Zarnow Forums Championship."},
    {0, " The fans aren't very happy about ",
     " winning the Zarnow Forums Championship. Some people are booing."},
    {-5, " The fans are outraged at ",
     " winning the Zarnow Forums Championship. They're throwing bottles and toilet rolls into "
     "the ring!"},
}};

struct VerdictBand {
    double from;
    std::string_view text;
};
constexpr std::array<VerdictBand, 9> kVerdicts = {{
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
    {-1e300, "Santa Folbert cannot remember in all of his bouncing life, ever seeing such a "
             "crappy show as that one. You've ruined his Christmas."},
}};

} // namespace

std::vector<std::string> GameState::defaultRunIns()
{
    return {kRunIns.begin(), kRunIns.end()};
}

std::string replaceAll(std::string text, std::string_view what, std::string_view with)
{
    for (std::size_t at = text.find(what); at != std::string::npos;
         at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
    return text;
}

std::string fillInStory(std::string_view story, std::string_view winner, std::string_view loser)
{
    return replaceAll(replaceAll(std::string(story), kWinner, winner), kLoser, loser);
}

AttendanceBand attendanceBand(double drawpower)
{
    for (std::size_t i = 0; i < kBandEdges.size(); ++i) {
        if (drawpower >= kBandEdges[i])
            return kBands[i];
    }
    return kBands.back();
}

const TitleReactionRow& titleReactionFor(int draw)
{
    if (draw >= 90) return kTitleReactions[0];
    if (draw >= 85) return kTitleReactions[1];
    if (draw >= 80) return kTitleReactions[2];
    if (draw >= 75) return kTitleReactions[3];
    if (draw >= 70) return kTitleReactions[4];
    return kTitleReactions[5];
}

int attendanceBonus(int attendance)
{
    constexpr std::array<int, 9> kFrom = {5000, 4000, 3000, 2000, 1000, 750, 500, 250, 100};
    for (std::size_t i = 0; i < kFrom.size(); ++i) {
        if (attendance >= kFrom[i])
            return 10 - static_cast<int>(i);
    }
    return 1;
}

std::string_view verdictFor(double showrating)
{
    for (const VerdictBand& band : kVerdicts) {
        if (showrating >= band.from)
            return band.text;
    }
    return kVerdicts.back().text;
}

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
    f.avedraw = round15(drawSum / static_cast<double>(kShowSize));
    f.aveability = round15(abilitySum / static_cast<double>(kShowSize));

    const CardSlot& a = game.card.slot(kMatchCount, Side::A);
    const CardSlot& b = game.card.slot(kMatchCount, Side::B);
    f.maineventdraw = round15(pairSum(game.roster, game.roster.drawval, a, b) / 2.0);
    f.maineventability = round15(pairSum(game.roster, game.roster.ability, a, b) / 2.0);
    f.drawpower = round15(f.avedraw * 0.7 + f.maineventdraw * 0.3);

    const AttendanceBand band = attendanceBand(f.drawpower);
    f.attendance = drawInt(random, band.highest - band.lowest + 1, band.lowest);
    const int capacity = game.venue->capacity;
    if (f.attendance > capacity)
        f.attendance = capacity;
    game.report << f.attendance;
    if (f.attendance == capacity)
        game.report << " (Sell-Out)";
}

void refillMatchTypes(GameState& game)
{
    game.matchtypes.assign(kMatchTypes.begin(), kMatchTypes.end());
}

void resolveMatch(GameState& game, int n, RandomSource& random)
{
    ShowFigures& f = game.figures;
    const CardSlot& a = game.card.slot(n, Side::A);
    const CardSlot& b = game.card.slot(n, Side::B);
    f.matchability = pairSum(game.roster, game.roster.ability, a, b) / 2;

    bool sideAWins = false;
    switch (game.card.mark(n)) {
    case WinnerMark::SideA: sideAWins = true; break;
    case WinnerMark::SideB: sideAWins = false; break;
    case WinnerMark::None: sideAWins = drawInt(random, 2, 1) == 1; break;
    }
    f.winner = sideAWins ? a : b;
    f.loser = sideAWins ? b : a;

    creatematchtype(game, random);
    game.report << game.matchTypeText;
    if (n == kMatchCount)
        titleReaction(game);
    if (n == game.runInMatch)
        addRunIn(game, n, random);
}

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
    if (tmpl.find(a) != std::string::npos || tmpl.find(b) != std::string::npos)
        return;

    std::string text = replaceAll(tmpl, kWinner, game.figures.winner);
    if (tmpl.find(kRunIn) != std::string::npos) {
        const auto j = static_cast<std::size_t>(drawInt(random, kRosterSize, 0));
        const std::string& runner = game.roster.names.at(j);
        if (runner == a || runner == b)
            return;
        text = replaceAll(std::move(text), kRunIn, runner);
    }
    game.report << kCrLf << text;
}

void titleReaction(GameState& game)
{
    ShowFigures& f = game.figures;
    const int champion = game.roster.indexOf(f.winner);
    const TitleReactionRow& row =
        titleReactionFor(game.roster.drawval.at(static_cast<std::size_t>(champion)));
    f.titlewinner = row.bonus;
    game.report << row.opening << f.winner << row.closing;
}

void rateShow(GameState& game)
{
    ShowFigures& f = game.figures;
    f.showrating = 0;
    f.showrating = round15(f.showrating + 0.7 * f.aveability);
    f.showrating = round15(f.showrating + 0.2 * f.maineventability);
    f.showrating = round15(f.showrating + 0.1 * f.maineventdraw);
    f.showrating = round15(f.showrating + f.titlewinner);
    f.showrating = round15(f.showrating + attendanceBonus(f.attendance));
    if (f.showrating > 100)
        f.showrating = 100;
    game.report << "\r\n\r\nShow Rating: " << static_cast<int>(std::floor(f.showrating))
                << "%\r\n\r\n";
    game.verdictText.assign(verdictFor(f.showrating));
}

void runShow(GameState& game, RandomSource& random)
{
    game.runInMatch = drawInt(random, 6, 1);
    game.report.clear();
    game.report << "ZARNOW FORUMS CHRISTMAS SHOW\r\nSunday, 25th December 2005\r\nLive From "
                << game.venue->venuename << "\r\nAttendence: ";
    computeAttendance(game, random);
    refillMatchTypes(game);
    for (int n = 1; n <= kMatchCount; ++n) {
        game.report << "\r\n\r\nMATCH " << n << kCrLf;
        resolveMatch(game, n, random);
        game.report << "\r\n(Match Quality = " << game.figures.matchability << "%)";
    }
    rateShow(game);
}

} // namespace zf
