// SPDX-License-Identifier: MIT
#include "scenarios.h"

#include "form1_view.h"
#include "form2_view.h"
#include "form3_view.h"
#include "form4_view.h"
#include "form5_view.h"
#include "match_card.h"
#include "move.h"

#include <initializer_list>

namespace zf::test {

namespace {

using Texts = std::vector<std::pair<std::string_view, std::string>>;

// A Step keeps only a view of the control's name, so the characters behind it must outlive the
// table that scenarios() hands out. The expected texts are strings of their own and are moved in,
// which spares a copy of long ones such as a whole grid or the report.
Step on(Phase window, const Control& control, int index, Seen then)
{
    return {window, control.name, index, std::move(then)};
}

// For controls that have neither rows nor entries; it passes on index 0.
Step on(Phase window, const Control& control, Seen then)
{
    return on(window, control, 0, std::move(then));
}

// A click on a button of the message up over the window: its answer.
Step answer(Phase window, std::string_view button, Seen then)
{
    // A message's button is known by its name alone and belongs to no view's controls, so the name
    // goes into the step directly. The window is the one beneath the message, not the message
    // itself.
    return {window, button, 0, std::move(then)};
}

// Puts the parts end to end in the order given. That order is the play order: a part may rely on
// hires, bookings or an open message left by the part before it. The steps are copied, as the
// elements of an initializer_list are const and cannot be moved from.
std::vector<Step> join(std::initializer_list<std::vector<Step>> parts)
{
    std::vector<Step> steps;
    for (const std::vector<Step>& part : parts)
        steps.insert(steps.end(), part.begin(), part.end());
    return steps;
}

// The texts one a line, as a grid or the picker shows them.
std::string lines(std::initializer_list<std::string_view> texts)
{
    std::string all;
    // The line break goes before each text but the first, so the result has none at its end: "KLW"
    // and "Gus" give "KLW\nGus". What marks the first text is that all is still empty, so the
    // first text must not be empty itself.
    for (std::string_view text : texts)
        all.append(all.empty() ? "" : "\n").append(text);
    return all;
}

// Hires the grid's rows from first to last, one click each, the count going up from booked.
std::vector<Step> hireRows(int first, int last, int booked)
{
    std::vector<Step> steps;
    // Rows may run either way. hireRows(0, 12, 0) clicks 13 rows downwards from the top, and
    // hireRows(68, 56, 0) clicks 13 rows upwards from row 68; both expect the count to go from "1"
    // to "13".
    const int step = first <= last ? 1 : -1;
    // The loop ends one step past last, in the direction of travel, so last itself is clicked too.
    // booked is the number hired before the first click and goes up before it is written:
    // hireRows(1, 12, 1) expects "2" after row 1 and "13" after row 12.
    for (int row = first; row != last + step; row += step)
        steps.push_back(on(Phase::Hiring, Form3View::grid, row,
                           {Phase::Hiring, {}, {{"numbooked", std::to_string(++booked)}}}));
    return steps;
}

// Opens the slot and books the picker's entry into it, which then shows name.
std::vector<Step> book(int match, Side side, int entry, std::string_view name)
{
    // entry counts from 0 in the picker as it stands at that moment, without the performers booked
    // earlier, so moving or dropping one booking shifts the entries of those after it. The name is
    // checked after the click, which shows up an entry that no longer fits.
    const Control slot = Form4View::slot(match, side);
    // The first step checks only that the card is still the window, with no message up. The second
    // expects the picker to be closed again, which is what an empty List1 stands for.
    return {on(Phase::Card, slot, {Phase::Card}),
            on(Phase::Card, Form4View::picker, entry,
               {Phase::Card, {}, {{slot.name, std::string(name)}, {"List1", ""}}})};
}

// Title, a venue, the grid sorted by fee and its first 14 rows hired, the cheapest, after
// which the hiring shows fourteen.
std::vector<Step> hireTheCheapest(const Control& venue, Texts fourteen)
{
    // Entry 3 of the sort drop-down is "Fee", and the sort must come before the hires, because
    // rows 0 to 13 are the cheapest only in that order. Thirteen hires check the count alone; the
    // last is written out so that it can carry the caller's texts for the full fourteen. The steps
    // end in the hiring window, with its OK not yet clicked.
    return join(
        {{on(Phase::Title, Form1View::bringItOn, {Phase::VenueChoice}),
          on(Phase::VenueChoice, venue, {Phase::Hiring}),
          on(Phase::Hiring, Form3View::go, 3, {Phase::Hiring, {}, {{"Combo1", "Fee"}}})},
         hireRows(0, 12, 0),
         {on(Phase::Hiring, Form3View::grid, 13, {Phase::Hiring, {}, std::move(fourteen)})}});
}

// Every performer in the order of their names, as a fresh hiring table shows them.
const std::string& rosterInNameOrder()
{
    // clang-format off
    static const std::string names = lines({
        ".mirage", "8xw", "BarnesTull", "bkz_rules", "bluecrabs4ever", "BoltR8QX", "bouncerbold",
        "Brenk", "Brutus 731", "calvinwestbrook", "Da Tank", "Dorian Vexa Halloway", "downpour",
        "Drumble2", "dukeofcorfu", "Echo of Greatness", "Evershade", "FlintCrest", "g34rb0x",
        "gardengrappler", "Ghoulito777", "Grand Champ Nocturno", "Grifffon", "GrimSpindle", "Gus",
        "Halloran42", "Harrower", "HereGoesTheBank", "Ilvor", "KLW", "MoonCarnival",
        "Morty 270388", "Ned Harrowgate", "NibZ", "Only Us", "ornd_lad", "Osric Pelling",
        "patchwill", "pebblez", "Pilk", "pj Sable", "Plain QT", "Poltis", "QMR", "QRZVSBOLTXY19",
        "Quad Z 47", "Rex NZ-QV", "Rimskull", "RingFury", "RJ Holloway", "sammysharp", "Sentinel",
        "Skylark482", "Smooth Vin", "T-Cash512", "Tarun Velkapor", "Tavo", "tha duke of da disco",
        "The-204", "tobyisace", "Trundo", "Vin Nocturno", "Voltrax", "Wildstorm",
        "Wrecker the jestr", "Yorrick", "zim42", "ZonQ", "zzzstone",
    });
    // clang-format on
    return names;
}

// clang-format off
constexpr std::string_view kWholeShowReport = R"report(ZARNOW FORUMS CHRISTMAS SHOW
Sunday, 25th December 2005
Live From Tesco's Car Park
Attendence: 48

MATCH 1
Ghoulito777 defeated Brenk in a balloon popping battle. Poor old Brenk looked like he was having a heart attack each time he heard a pop, which made it an easy win for Ghoulito777.
(Match Quality = 64%)

MATCH 2
pj Sable defeated Grifffon in a game of Pass The Parcel. The judges lost count of the times they had to tell Grifffon he could only unwrap one layer at a time, and ended up having to DQ the numbskull.
(Match Quality = 48%)

MATCH 3
Wildstorm defeated calvinwestbrook in a death defying sledge race. This was a race which made Ben-Hur seem like the Scunthorpe Annual Snail race. calvinwestbrook found himself upside down in a tree as Wildstorm crossed the line.
(Match Quality = 58%)

MATCH 4
Sentinel defeated KLW in a dance mat battle. Sentinel lit the place up with his Velmont-inspired moves, while KLW looked like he had 3 left feet.
After the match, a fan through a snowball at Sentinel, but missed. Sentinel then brained him with a steel chair.
(Match Quality = 26%)

MATCH 5
Poltis defeated Evershade in a game of Twister. In a rather worrying display, Evershade seemed more intent on wrapping himself around Poltis than putting left hand on green.
(Match Quality = 49%)

MATCH 6
Ned Harrowgate defeated RingFury in a game of Simon Says. A perplexed RingFury could only mutter 'who's Simon?' as Ned Harrowgate went on to victory.
(Match Quality = 29%)

MATCH 7
The-204 defeated Yorrick in a carol singing contest. If ever there was a vocal car wreck, this was it. In the end, it was just a case of deciding who was the least deaf. The fans are outraged at The-204 winning the Zarnow Forums Championship. They're throwing bottles and toilet rolls into the ring!
(Match Quality = 66%)

Show Rating: 46%

)report";
// clang-format on

// A whole show from the roll "xmas2026" at Tesco's Car Park: the roster its roll gives, sorted
// by fee, the cheapest 14 hired, every slot booked and four winners marked, the report and the
// verdict, and "I'm A Quitter".
Scenario aWholeShow()
{
    // The expected texts are strings, so the empty slot's text is turned into one here for the
    // steps that look at m1a and m7b. The counters in this play add up to the venue's 81000 at
    // each point where they are checked: 143 + 80857 after the first hire and 3353 + 77647 after
    // the fourteenth.
    const std::string empty(kEmptySlot);
    // clang-format off
    const std::string byFee = lines({
        "RingFury", "Wildstorm", "Ned Harrowgate", "Sentinel", "Poltis", "Ghoulito777", "Grifffon",
        "pj Sable", "Evershade", "Yorrick", "The-204", "Brenk", "KLW", "calvinwestbrook",
        "tobyisace", "zim42", "FlintCrest", "g34rb0x", "sammysharp", "BarnesTull", "Quad Z 47",
        "bluecrabs4ever", "Ilvor", "Voltrax", "Halloran42", "dukeofcorfu", "Gus", "BoltR8QX",
        "GrimSpindle", "Drumble2", "Morty 270388", "8xw", "Osric Pelling", "HereGoesTheBank", "QMR",
        "Pilk", "Tavo", "Grand Champ Nocturno", "Rimskull", "Vin Nocturno", "QRZVSBOLTXY19",
        "T-Cash512", "Echo of Greatness", "ornd_lad", "Brutus 731", "Harrower", "Plain QT",
        "Smooth Vin", "gardengrappler", "Wrecker the jestr", "NibZ", "downpour", "zzzstone",
        ".mirage", "Tarun Velkapor", "pebblez", "tha duke of da disco", "Dorian Vexa Halloway",
        "Rex NZ-QV", "Da Tank", "bouncerbold", "RJ Holloway", "MoonCarnival", "patchwill",
        "Only Us", "Skylark482", "ZonQ", "bkz_rules", "Trundo",
    });
    // These are the first fourteen names of byFee, but the picker lists them by name, so Brenk
    // moves from grid row 11 to entry 0. The entries booked below follow from this list as it
    // shrinks. Ghoulito777 is entry 3 and Brenk entry 0; with both gone, pj Sable has moved from 7
    // to 5 and Grifffon from 4 to 2. Matches 2, 4 and 6 get no arrow click, yet the report names a
    // winner for them as well.
    const std::string hired = lines({
        "Brenk (Draw 21 Ability 92)", "calvinwestbrook (Draw 26 Ability 86)",
        "Evershade (Draw 26 Ability 53)", "Ghoulito777 (Draw 35 Ability 36)",
        "Grifffon (Draw 23 Ability 55)", "KLW (Draw 56 Ability 28)",
        "Ned Harrowgate (Draw 32 Ability 32)", "pj Sable (Draw 31 Ability 42)",
        "Poltis (Draw 26 Ability 45)", "RingFury (Draw 33 Ability 26)",
        "Sentinel (Draw 43 Ability 24)", "The-204 (Draw 34 Ability 53)",
        "Wildstorm (Draw 31 Ability 30)", "Yorrick (Draw 22 Ability 80)",
    });
    // clang-format on
    return {
        "aWholeShow",
        "xmas2026",
        join({
            {on(Phase::Title, Form1View::bringItOn, {Phase::VenueChoice}),
             on(Phase::VenueChoice, Form2View::zone(3),
                {Phase::Hiring,
                 {},
                 {{"numbooked", "0"},
                  {"costing", "0"},
                  {"moneyleft", "81000"},
                  {"Combo1", "Name"},
                  {"grid", rosterInNameOrder()}}}),
             on(Phase::Hiring, Form3View::go, 3,
                {Phase::Hiring, {}, {{"Combo1", "Fee"}, {"grid", byFee}, {"numbooked", "0"}}}),
             on(Phase::Hiring, Form3View::grid, 0,
                {Phase::Hiring,
                 {},
                 {{"numbooked", "1"}, {"costing", "143"}, {"moneyleft", "80857"}}})},
            hireRows(1, 12, 1),
            {on(Phase::Hiring, Form3View::grid, 13,
                {Phase::Hiring,
                 {},
                 {{"numbooked", "14"}, {"costing", "3353"}, {"moneyleft", "77647"}}}),
             on(Phase::Hiring, Form3View::ok,
                {Phase::Card, {}, {{"m1a", empty}, {"m7b", empty}, {"List1", ""}}}),
             on(Phase::Card, Form4View::slot(1, Side::A), {Phase::Card, {}, {{"List1", hired}}}),
             on(Phase::Card, Form4View::picker, 3,
                {Phase::Card, {}, {{"m1a", "Ghoulito777"}, {"List1", ""}}})},
            book(1, Side::B, 0, "Brenk"),
            {on(Phase::Card, Form4View::arrow(1, Side::A), {Phase::Card})},
            book(2, Side::A, 5, "pj Sable"),
            book(2, Side::B, 2, "Grifffon"),
            book(3, Side::A, 0, "calvinwestbrook"),
            book(3, Side::B, 7, "Wildstorm"),
            {on(Phase::Card, Form4View::arrow(3, Side::B), {Phase::Card})},
            book(4, Side::A, 1, "KLW"),
            book(4, Side::B, 4, "Sentinel"),
            book(5, Side::A, 2, "Poltis"),
            book(5, Side::B, 0, "Evershade"),
            {on(Phase::Card, Form4View::arrow(5, Side::A), {Phase::Card})},
            book(6, Side::A, 1, "RingFury"),
            book(6, Side::B, 0, "Ned Harrowgate"),
            book(7, Side::A, 1, "Yorrick"),
            book(7, Side::B, 0, "The-204"),
            {on(Phase::Card, Form4View::arrow(7, Side::B), {Phase::Card}),
             on(Phase::Card, Form4View::confirm,
                {Phase::Results,
                 {},
                 {{"Text1", std::string(kWholeShowReport)},
                  {"Label1",
                   "Santa Folbert thought that was a bad show. He is not happy with "
                   "you, and now he's in a bad mood."}}}),
             on(Phase::Results, Form5View::quitter, {Phase::Results, kMerryChristmas}),
             answer(Phase::Results, "OK", {.window = Phase::Results, .ended = true})},
        }),
    };
}

// Clear on the championship match empties its two slots and its mark, and gives both back
// to the picker; another match keeps its booking.
Scenario clearOnMatchSeven()
{
    // The list below holds 13 of the 14 hires: BoltR8QX and g34rb0x are back from match 7, while
    // Grand Champ Nocturno is left out because he still stands in match 5. He was entry 0 when
    // booked, as the two names ahead of him had already gone to match 7. After Clear the picker is
    // closed, so the last step opens it from the emptied slot to read the list.
    const std::string empty(kEmptySlot);
    // clang-format off
    const std::string back = lines({
        "BoltR8QX (Draw 36 Ability 40)", "g34rb0x (Draw 31 Ability 26)",
        "Gus (Draw 34 Ability 28)", "Halloran42 (Draw 20 Ability 61)",
        "Ilvor (Draw 24 Ability 33)", "MoonCarnival (Draw 23 Ability 61)",
        "Only Us (Draw 40 Ability 20)", "Osric Pelling (Draw 20 Ability 35)",
        "pebblez (Draw 27 Ability 30)", "QRZVSBOLTXY19 (Draw 29 Ability 21)",
        "RingFury (Draw 32 Ability 35)", "Tarun Velkapor (Draw 23 Ability 40)",
        "Voltrax (Draw 45 Ability 21)",
    });
    // clang-format on
    return {
        "clearOnMatchSeven", "Frohe Weihnachten 🎄",
        join({hireTheCheapest(Form2View::zone(1),
                              {{"numbooked", "14"}, {"costing", "2330"}, {"moneyleft", "82620"}}),
              {on(Phase::Hiring, Form3View::ok, {Phase::Card})},
              book(7, Side::A, 0, "BoltR8QX"),
              book(7, Side::B, 0, "g34rb0x"),
              book(5, Side::A, 0, "Grand Champ Nocturno"),
              {on(Phase::Card, Form4View::arrow(7, Side::A), {Phase::Card}),
               on(Phase::Card, Form4View::clear(7),
                  {Phase::Card,
                   {},
                   {{"m7a", empty},
                    {"m7b", empty},
                    {"m5a", "Grand Champ Nocturno"},
                    {"List1", ""}}}),
               on(Phase::Card, Form4View::slot(7, Side::A),
                  {Phase::Card, {}, {{"List1", back}}})}})};
}

// Back to the venues and the same venue again: a fresh hiring table, nobody hired, sorted
// by name.
Scenario aFreshHiringTableAfterTheVenues()
{
    // The first visit changes all that the second must find reset: the sort goes to "Draw" and one
    // performer is hired for 368, leaving 84482 of 84850. On return the full 84850, the "Name"
    // entry and the order of names are expected again. The sort step is needed, because without it
    // a sort key carried over from the first visit would go unnoticed.
    return {
        "aFreshHiringTableAfterTheVenues",
        "a fresh table",
        {on(Phase::Title, Form1View::bringItOn, {Phase::VenueChoice}),
         on(Phase::VenueChoice, Form2View::zone(2), {Phase::Hiring}),
         on(Phase::Hiring, Form3View::go, 1, {Phase::Hiring, {}, {{"Combo1", "Draw"}}}),
         on(Phase::Hiring, Form3View::grid, 3,
            {Phase::Hiring, {}, {{"numbooked", "1"}, {"costing", "368"}, {"moneyleft", "84482"}}}),
         on(Phase::Hiring, Form3View::back, {Phase::VenueChoice}),
         on(Phase::VenueChoice, Form2View::zone(2),
            {Phase::Hiring,
             {},
             {{"numbooked", "0"},
              {"costing", "0"},
              {"moneyleft", "84850"},
              {"Combo1", "Name"},
              {"grid", rosterInNameOrder()}}})}};
}

// The hiring's three refusals, each answered OK and leaving the counters as they were: too
// few, a fifteenth, and at the Dome the fourteen dearest.
Scenario theHiringRefusals()
{
    // No sort is clicked at the first venue, so the rows are in name order. Twelve hires come from
    // hireRows(0, 11, 0) and row 12 is the thirteenth, after which 10570 + 74380 makes that
    // venue's 84950. The same texts are expected after the hire, under the message and after its
    // OK.
    const Texts thirteen = {{"numbooked", "13"}, {"costing", "10570"}, {"moneyleft", "74380"}};
    // Row 13 adds 176 to the cost and takes it from the money left. Row 20, clicked next, is
    // nobody's row yet, so that click asks for a fifteenth performer and does not touch one
    // already hired.
    const Texts fourteen = {{"numbooked", "14"}, {"costing", "10746"}, {"moneyleft", "74204"}};
    // Going over budget is allowed while hiring: 45000 - 59899 gives -14899 with no message up.
    // The refusal comes only when OK is clicked, and it leaves the negative figure on show. The
    // rows are hired from 68 down to 55, as the fee order puts the dearest of the 69 performers
    // last.
    const Texts dearest = {{"numbooked", "14"}, {"costing", "59899"}, {"moneyleft", "-14899"}};
    // The second venue also shows that the fourteen hired at the first are dropped on the way
    // back: its count starts at 0 and its money at 45000. Its sort by fee has to come before the
    // hires, since going from row 68 upwards finds the dearest only in that order.
    return {
        "theHiringRefusals", "no room at the inn",
        join({{on(Phase::Title, Form1View::bringItOn, {Phase::VenueChoice}),
               on(Phase::VenueChoice, Form2View::zone(1), {Phase::Hiring})},
              hireRows(0, 11, 0),
              {on(Phase::Hiring, Form3View::grid, 12, {Phase::Hiring, {}, thirteen}),
               on(Phase::Hiring, Form3View::ok, {Phase::Hiring, kNeed14, thirteen}),
               answer(Phase::Hiring, "OK", {Phase::Hiring, {}, thirteen}),
               on(Phase::Hiring, Form3View::grid, 13, {Phase::Hiring, {}, fourteen}),
               on(Phase::Hiring, Form3View::grid, 20, {Phase::Hiring, kAlreadyChosen14, fourteen}),
               answer(Phase::Hiring, "OK", {Phase::Hiring, {}, fourteen}),
               on(Phase::Hiring, Form3View::back, {Phase::VenueChoice}),
               on(Phase::VenueChoice, Form2View::zone(5),
                  {Phase::Hiring, {}, {{"numbooked", "0"}, {"moneyleft", "45000"}}}),
               on(Phase::Hiring, Form3View::go, 3, {Phase::Hiring, {}, {{"Combo1", "Fee"}}})},
              hireRows(68, 56, 0),
              {on(Phase::Hiring, Form3View::grid, 55, {Phase::Hiring, {}, dearest}),
               on(Phase::Hiring, Form3View::ok, {Phase::Hiring, kCantAfford, dearest}),
               answer(Phase::Hiring, "OK", {Phase::Hiring, {}, dearest})}})};
}

// The card's refusal, and its "Back": a question that nothing beneath answers, No keeps the
// card, Yes goes back to the hires and the sort key as they were, and the next OK brings a
// fresh card.
Scenario theCardsBackQuestion()
{
    const std::string empty(kEmptySlot);
    // Used twice, once when the fourteenth performer is hired and again after "Yes", so the return
    // has to bring back the same count, the same 2868 + 70132 = 73000 and the "Fee" sort entry.
    const Texts hires = {
        {"numbooked", "14"}, {"costing", "2868"}, {"moneyleft", "70132"}, {"Combo1", "Fee"}};
    // The single booking of 8xw tells the outcomes apart: m2b must still show him after the
    // refusal and after "No", and must be empty once "Yes" and a new OK have led to the next card.
    // The question is asked twice because each answer closes it. The click on m1a in between comes
    // while the question is up, so the slot stays empty, the picker stays closed and the same
    // message is still there.
    return {"theCardsBackQuestion", "back to the hiring",
            join({hireTheCheapest(Form2View::zone(4), hires),
                  {on(Phase::Hiring, Form3View::ok, {Phase::Card})},
                  book(2, Side::B, 0, "8xw"),
                  {on(Phase::Card, Form4View::confirm, {Phase::Card, kCardNotFinished}),
                   answer(Phase::Card, "OK", {Phase::Card, {}, {{"m2b", "8xw"}}}),
                   on(Phase::Card, Form4View::back, {Phase::Card, kBackToHiringQuestion}),
                   on(Phase::Card, Form4View::slot(1, Side::A),
                      {Phase::Card, kBackToHiringQuestion, {{"m1a", empty}, {"List1", ""}}}),
                   answer(Phase::Card, "No", {Phase::Card, {}, {{"m2b", "8xw"}}}),
                   on(Phase::Card, Form4View::back, {Phase::Card, kBackToHiringQuestion}),
                   answer(Phase::Card, "Yes", {Phase::Hiring, {}, hires}),
                   on(Phase::Hiring, Form3View::ok, {Phase::Card, {}, {{"m2b", empty}}})}})};
}

// Leaving from the title takes two steps: the button only brings up the message, and the game ends
// with its OK. The first step leaves ended at false, so a front end that stopped before the answer
// would fail it.
Scenario notUpToIt()
{
    // Naming the fields in the last Seen skips message and texts, which keep their defaults: no
    // message is up and no text is checked. The window stays Title, as the last one shown.
    return {"notUpToIt",
            "goodbye",
            {on(Phase::Title, Form1View::notUpToIt, {Phase::Title, kMerryChristmas}),
             answer(Phase::Title, "OK", {.window = Phase::Title, .ended = true})}};
}

// The close box ends the game in one step with no message to answer, unlike notUpToIt(). It is
// clicked in the hiring window, two windows into the game.
Scenario theCloseBox()
{
    // The last step is written out in full because on() takes a Control, and kCloseBox is a bare
    // name that goes straight into the step.
    return {"theCloseBox",
            "close",
            {on(Phase::Title, Form1View::bringItOn, {Phase::VenueChoice}),
             on(Phase::VenueChoice, Form2View::zone(1), {Phase::Hiring}),
             {Phase::Hiring, kCloseBox, 0, {.window = Phase::Hiring, .ended = true}}}};
}

} // namespace

// The order here is also the order of the JSON table. A new scenario needs its own function and an
// entry in this list, and then each user of scenarios() gets it.
const std::vector<Scenario>& scenarios()
{
    // Built on the first call and kept until the program ends, so the reference stays valid and
    // later calls build nothing anew.
    static const std::vector<Scenario> table = {
        aWholeShow(),        clearOnMatchSeven(),    aFreshHiringTableAfterTheVenues(),
        theHiringRefusals(), theCardsBackQuestion(), notUpToIt(),
        theCloseBox(),
    };
    return table;
}

} // namespace zf::test
