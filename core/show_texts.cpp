// SPDX-License-Identifier: MIT
#include "show_texts.h"

namespace zf {

// clang-format off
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
// clang-format on

// clang-format off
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
// clang-format on

} // namespace zf
