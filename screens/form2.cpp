#include "form2.h"

#include "game.h"
#include "labels.h"
#include "screen_flow.h"

namespace zf {

namespace {

struct Text {
    const char* name;
    const char* text;
    QRect rect;
    LabelStyle style;
    Qt::Alignment alignment;
};

// The window's captions are fixed texts, thousands separators included; the rules compute
// with the venue table's plain numbers.
const Text kTexts[] = {
    {"Label5", "Capacity", {216, 160, 105, 25}, LabelStyle::FieldName, Qt::AlignHCenter},
    {"Label6", "Hire Cost", {336, 160, 105, 25}, LabelStyle::FieldName, Qt::AlignHCenter},
    {"Label10", "Tumbrill's House", {80, 192, 105, 25}, LabelStyle::Value, Qt::AlignRight},
    {"Label11", "10", {216, 192, 105, 25}, LabelStyle::Value, Qt::AlignHCenter},
    {"Label12", "$50", {336, 192, 105, 25}, LabelStyle::Value, Qt::AlignHCenter},
    {"Label13", "Vexa's Back Garden", {56, 224, 129, 25}, LabelStyle::Value, Qt::AlignRight},
    {"Label14", "30", {216, 224, 105, 25}, LabelStyle::Value, Qt::AlignHCenter},
    {"Label15", "$150", {336, 224, 105, 25}, LabelStyle::Value, Qt::AlignHCenter},
    {"Label16", "Tesco's Car Park", {80, 256, 105, 25}, LabelStyle::Value, Qt::AlignRight},
    {"Label17", "500", {216, 256, 105, 25}, LabelStyle::Value, Qt::AlignHCenter},
    {"Label18", "$4,000", {336, 256, 105, 25}, LabelStyle::Value, Qt::AlignHCenter},
    // As wide as the other long names: at 105 pixels "The Zarnow Arena" would break in two
    // and lose its second line below the label's edge. The column still ends at 185.
    {"Label2", "The Zarnow Arena", {56, 288, 129, 25}, LabelStyle::Value, Qt::AlignRight},
    {"Label3", "1,500", {216, 288, 105, 25}, LabelStyle::Value, Qt::AlignHCenter},
    {"Label4", "$12,000", {336, 288, 105, 25}, LabelStyle::Value, Qt::AlignHCenter},
    {"Label7", "The Zarnow Dome", {56, 320, 129, 25}, LabelStyle::Value, Qt::AlignRight},
    {"Label8", "5,000", {216, 320, 105, 25}, LabelStyle::Value, Qt::AlignHCenter},
    {"Label9", "$40,000", {336, 320, 105, 25}, LabelStyle::Value, Qt::AlignHCenter},
    {"Label19", "Your Show Budget", {64, 376, 161, 25}, LabelStyle::FieldName, Qt::AlignHCenter},
    {"Label20", "$85,000", {216, 376, 209, 25}, LabelStyle::Value, Qt::AlignHCenter},
};

struct Zone {
    const char* name;
    QRect rect;
};

// Row 1 to 5 of the venue table, top to bottom.
const Zone kZones[] = {
    {"Label21", {80, 192, 329, 17}},
    {"Label22", {56, 224, 353, 17}},
    {"Label23", {72, 256, 345, 17}},
    {"Label24", {88, 288, 329, 17}},
    {"Label25", {88, 320, 329, 17}},
};

} // namespace

Form2::Form2(ScreenFlow& flow)
    : GameWindow(flow, Picture::Tree, "Form2")
{
    addLabel(this, "Label1", QStringLiteral("Where will you hold this special Christmas show?"),
             {56, 40, 513, 33}, LabelStyle::Heading);
    for (const Text& t : kTexts)
        addLabel(this, t.name, QString::fromUtf8(t.text), t.rect, t.style, t.alignment);
    int row = 1;
    for (const Zone& zone : kZones) {
        // Made after the texts, so each zone lies on top of its row.
        auto* label = addClickLabel(this, zone.name, QString(), zone.rect, LabelStyle::Value);
        connect(label, &ClickLabel::clicked, this, [this, row] { venueClicked(row); });
        ++row;
    }
}

void Form2::venueClicked(int row)
{
    if (chooseVenue(flow().game(), row))
        moved();
}

} // namespace zf
