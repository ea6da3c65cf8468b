// SPDX-License-Identifier: MIT
#include "roster.h"

#include <cmath>

namespace zf {

namespace {

// clang-format off
constexpr std::array<std::string_view, kRosterSize> kNames = {
    "Osric Pelling", "Drumble2", "Dorian Vexa Halloway", "Plain QT", "Morty 270388",
    "GrimSpindle", "pebblez", "pj Sable", "Voltrax", "Skylark482",
    "NibZ", "Trundo", "Quad Z 47", "Poltis", "FlintCrest",
    "Wildstorm", "BarnesTull", "QMR", "Echo of Greatness", "Evershade",
    "gardengrappler", "tobyisace", "Sentinel", "8xw", "Halloran42",
    "Only Us", "Smooth Vin", "BoltR8QX", "dukeofcorfu", "ZonQ",
    "T-Cash512", "Da Tank", "Harrower", "patchwill", "RingFury",
    "Grand Champ Nocturno", "g34rb0x", "MoonCarnival", "bluecrabs4ever", "Ned Harrowgate",
    "KLW", "Tavo", "QRZVSBOLTXY19", "Rex NZ-QV", "The-204",
    "sammysharp", "Brutus 731", "Pilk", "Vin Nocturno", "HereGoesTheBank",
    "Rimskull", "Gus", "tha duke of da disco", "bkz_rules", "ornd_lad",
    "Brenk", "bouncerbold", ".mirage", "calvinwestbrook", "Ilvor",
    "downpour", "RJ Holloway", "zzzstone", "Grifffon", "Ghoulito777",
    "Yorrick", "Tarun Velkapor", "Wrecker the jestr", "zim42",
};
// clang-format on

int rating(RandomSource& random)
{
    // The product runs from 20 to just under 100, so the floor reaches both ends of 20..99; a
    // fraction of 0.5 gives 60.
    return static_cast<int>(std::floor(80 * random.randomFraction() + 20));
}

} // namespace

Roster Roster::withNames()
{
    Roster roster;
    roster.names.assign(kNames.begin(), kNames.end());
    return roster;
}

int Roster::indexOf(std::string_view name) const
{
    // Scans from the front, so the first match wins. Callers that use the result as an index have
    // to deal with -1.
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (names[i] == name)
            return static_cast<int>(i);
    }
    return -1;
}

// The bands meet without a jump: at draw 40 the middle formula would also divide by 6, and at draw
// 90 by 1.
int feeFor(int draw, int ability)
{
    const double product = static_cast<double>(draw) * ability;
    if (draw <= 40)
        return static_cast<int>(std::floor(product / 6));
    if (draw < 90) {
        // Stays between 5.9 (draw 41) and 1.1 (draw 89), so it is never zero. For draw 46 it is
        // 5.4, which a double holds slightly too high: 1242 / 5.4 lands just under 230 and the
        // floor gives 229. Multiplying by 10 first would give 230.
        const double divisor = (100 - draw) / 10.0;
        return static_cast<int>(std::floor(product / divisor));
    }
    return draw * ability;
}

void rollRoster(Roster& roster, RandomSource& random)
{
    // A new roll replaces the old ratings; without clearing, they would pile up and entry i would
    // no longer match name i.
    roster.drawval.clear();
    roster.ability.clear();
    roster.wages.clear();
    for (std::size_t i = 0; i < roster.names.size(); ++i) {
        // Separate statements fix the order of the two draws, which function arguments would not.
        const int draw = rating(random);
        const int ability = rating(random);
        roster.drawval.push_back(draw);
        roster.ability.push_back(ability);
        roster.wages.push_back(feeFor(draw, ability));
    }
}

} // namespace zf
