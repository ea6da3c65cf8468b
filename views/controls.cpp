// SPDX-License-Identifier: MIT
#include "controls.h"

namespace zf {

// Answers from a control's style how it is drawn, read out and clicked, as pure functions without
// shared state. The control's own size or alignment wins over the style's where it gives one. Here
// the four non-label styles are listed, so a newly added style counts as a label.
bool isLabel(Style style)
{
    switch (style) {
    case Style::Grid:
    case Style::Picker:
    case Style::ReportBox:
    case Style::DropDown: return false;
    default: return true;
    }
}

bool isButton(Style style)
{
    return style == Style::Button || style == Style::SmallButton;
}

bool takesClicks(Style style)
{
    // The grid and the picker report clicks by row or entry, and are not counted here.
    return isButton(style) || style == Style::Slot || style == Style::Zone;
}

Role roleOf(Style style)
{
    switch (style) {
    case Style::Grid: return Role::Table;
    case Style::Picker: return Role::List;
    case Style::ReportBox: return Role::TextBox;
    case Style::DropDown: return Role::ComboBox;
    default: return takesClicks(style) ? Role::Button : Role::Text;
    }
}

Font fontOf(const Control& control)
{
    // A size of 15 on a Story gives 15 px bold; only the grid stays regular.
    if (control.pixelSize > 0)
        return {control.pixelSize, control.style != Style::Grid};
    switch (control.style) {
    case Style::Button:
    case Style::Story:
    case Style::Picker: return {16, true};
    case Style::Heading: return {21, true};
    case Style::Grid: return {12, false};
    case Style::ReportBox: return {12, true};
    case Style::DropDown: return {0, false};
    // Listed without a default, so compilers can warn about an unhandled new style.
    case Style::SmallButton:
    case Style::FieldName:
    case Style::Value:
    case Style::Slot:
    case Style::Zone: break;
    }
    return {13, true};
}

Align alignmentOf(const Control& control)
{
    if (control.align != Align::Auto)
        return control.align;
    return isButton(control.style) ? Align::Centre : Align::Left;
}

Rgb textColourOf(Style style)
{
    switch (style) {
    case Style::FieldName: return kYellow;
    case Style::Grid: return kBlack;
    default: return kWhite;
    }
}

std::optional<Rgb> backColourOf(Style style)
{
    switch (style) {
    case Style::Button:
    case Style::SmallButton: return kButtonBack;
    case Style::Picker:
    case Style::ReportBox: return kNavy;
    case Style::Grid: return kGrey;
    // The drop-down also ends here, not just the transparent labels.
    default: return std::nullopt;
    }
}

} // namespace zf
