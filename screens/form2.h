#pragma once

#include "game_window.h"
#include "labels.h"
#include "venue.h"

#include <array>
#include <vector>

namespace zf {

// The venue window: the five venues with capacity and hire cost, and the show budget. An
// invisible click zone over the upper part of each row chooses that venue.
class Form2 final : public GameWindow {
    Q_OBJECT
public:
    static constexpr Control budget{"Label20", {216, 376, 209, 25}, LabelStyle::Value,
                                    "$85,000", Qt::AlignHCenter};
    // The window's captions are fixed texts, thousands separators included; the rules compute
    // with the venue table's plain numbers.
    static constexpr std::array<Control, 20> kTexts{{
        {"Label1", {56, 40, 513, 33}, LabelStyle::Heading,
         "Where will you hold this special Christmas show?"},
        {"Label5", {216, 160, 105, 25}, LabelStyle::FieldName, "Capacity", Qt::AlignHCenter},
        {"Label6", {336, 160, 105, 25}, LabelStyle::FieldName, "Hire Cost", Qt::AlignHCenter},
        {"Label10", {80, 192, 105, 25}, LabelStyle::Value, kVenues[0].venuename, Qt::AlignRight},
        {"Label11", {216, 192, 105, 25}, LabelStyle::Value, "10", Qt::AlignHCenter},
        {"Label12", {336, 192, 105, 25}, LabelStyle::Value, "$50", Qt::AlignHCenter},
        {"Label13", {56, 224, 129, 25}, LabelStyle::Value, kVenues[1].venuename, Qt::AlignRight},
        {"Label14", {216, 224, 105, 25}, LabelStyle::Value, "30", Qt::AlignHCenter},
        {"Label15", {336, 224, 105, 25}, LabelStyle::Value, "$150", Qt::AlignHCenter},
        {"Label16", {80, 256, 105, 25}, LabelStyle::Value, kVenues[2].venuename, Qt::AlignRight},
        {"Label17", {216, 256, 105, 25}, LabelStyle::Value, "500", Qt::AlignHCenter},
        {"Label18", {336, 256, 105, 25}, LabelStyle::Value, "$4,000", Qt::AlignHCenter},
        // As wide as the other long names: at 105 pixels "The Zarnow Arena" would break in two
        // and lose its second line below the label's edge. The column still ends at 185.
        {"Label2", {56, 288, 129, 25}, LabelStyle::Value, kVenues[3].venuename, Qt::AlignRight},
        {"Label3", {216, 288, 105, 25}, LabelStyle::Value, "1,500", Qt::AlignHCenter},
        {"Label4", {336, 288, 105, 25}, LabelStyle::Value, "$12,000", Qt::AlignHCenter},
        {"Label7", {56, 320, 129, 25}, LabelStyle::Value, kVenues[4].venuename, Qt::AlignRight},
        {"Label8", {216, 320, 105, 25}, LabelStyle::Value, "5,000", Qt::AlignHCenter},
        {"Label9", {336, 320, 105, 25}, LabelStyle::Value, "$40,000", Qt::AlignHCenter},
        {"Label19", {64, 376, 161, 25}, LabelStyle::FieldName, "Your Show Budget",
         Qt::AlignHCenter},
        budget,
    }};
    // The click zones of rows 1 to 5, in the order of the venue table; made after the texts,
    // so that each lies on top of its row.
    static constexpr std::array<Control, kVenueCount> kZones{{
        {"Label21", {80, 192, 329, 17}, LabelStyle::Zone},
        {"Label22", {56, 224, 353, 17}, LabelStyle::Zone},
        {"Label23", {72, 256, 345, 17}, LabelStyle::Zone},
        {"Label24", {88, 288, 329, 17}, LabelStyle::Zone},
        {"Label25", {88, 320, 329, 17}, LabelStyle::Zone},
    }};
    // The zone of venue row 1 to 5.
    static constexpr const Control& zone(int row)
    {
        return kZones.at(static_cast<std::size_t>(row - 1));
    }
    // Every control of the window; its labels are made in this order, a later one on top.
    static std::vector<Control> controls();

    explicit Form2(ScreenFlow& flow);
    void redraw() override {}

private:
    void venueClicked(int row);
};

} // namespace zf
