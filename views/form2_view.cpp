// SPDX-License-Identifier: MIT
#include "form2_view.h"

#include "game.h"

namespace zf {

// Lists the venue texts before the click zones, and finds the clicked row by comparing names with
// each zone's: "Label23" is zone(3), so it calls chooseVenue with row 3.
const std::vector<Control>& Form2View::controls()
{
    static const std::vector<Control> all = [] {
        std::vector<Control> texts(kTexts.begin(), kTexts.end());
        texts.insert(texts.end(), kZones.begin(), kZones.end());
        return texts;
    }();
    return all;
}

Said<Outcome> Form2View::click(Session& session, const Click& click)
{
    for (int row = 1; row <= kVenueCount; ++row) {
        if (click.control == zone(row).name)
            return {chooseVenue(session.game, row) ? Outcome::Moved : Outcome::Unchanged};
    }
    return {};
}

} // namespace zf
