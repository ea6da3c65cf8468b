#include "form2.h"

#include "game.h"
#include "screen_flow.h"

namespace zf {

std::vector<Control> Form2::controls()
{
    std::vector<Control> all(kTexts.begin(), kTexts.end());
    all.insert(all.end(), kZones.begin(), kZones.end());
    return all;
}

Form2::Form2(ScreenFlow& flow)
    : GameWindow(flow, Picture::Tree, "Form2")
{
    addControls(this, controls());
    for (int row = 1; row <= kVenueCount; ++row) {
        ClickLabel* label = widgetOf(this, zone(row));
        // A zone has no text of its own: a reader knows it by the venue it chooses.
        label->setAccessibleName(qtext(venueOfRow(row).venuename));
        connect(label, &ClickLabel::clicked, this, [this, row] { venueClicked(row); });
    }
}

void Form2::venueClicked(int row)
{
    if (chooseVenue(flow().game(), row))
        moved();
}

} // namespace zf
