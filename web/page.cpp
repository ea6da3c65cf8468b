// SPDX-License-Identifier: MIT
// The game as a web page: the rules and the window descriptions, handed to the page's script
// as embind's value objects and enums. The script draws what it gets and hands every click
// back here in one call, which answers with everything the script does next; no rule, text,
// place or colour is written in it.

#include "css.h"
#include "form3_view.h"
#include "form4_view.h"
#include "form5_view.h"
#include "game_state.h"
#include "message_box.h"
#include "random_source.h"
#include "roll.h"
#include "window_view.h"

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

using emscripten::val;

namespace zf {
namespace {

// An array of the script's from a range of values embind knows how to hand over.
template <typename Range> val arrayOf(const Range& range)
{
    val all = val::array();
    for (const auto& item : range) {
        if constexpr (std::is_convertible_v<decltype(item), std::string_view>)
            all.call<void>("push", std::string(item)); // embind hands std::string over as UTF-8
        else
            all.call<void>("push", item);
    }
    return all;
}

// One control as the script makes it.
struct ControlPage {
    std::string id;
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    Style style = Style::Value;
    Role role = Role::Text;
    std::string text;
    std::string readerName; // what a screen reader calls it
    int fontSize = 0;       // 0: the platform's own font
    bool bold = false;
    std::string align; // a CSS text alignment
    std::string color;
    val back = val::null(); // a CSS colour, or null for none
    bool button = false;    // drawn as a button: solid, with the sunken edge
    bool clicks = false;
    bool selectable = false;
    val entries = val::array();  // a drop-down's
    val indexFrom = val::null(); // the id of the drop-down whose entry a click carries
};

ControlPage controlPage(const Control& control)
{
    const Font font = fontOf(control);
    const auto back = backColourOf(control.style);
    return {
        .id = control.name,
        .left = control.rect.left,
        .top = control.rect.top,
        .width = control.rect.width,
        .height = control.rect.height,
        .style = control.style,
        .role = roleOf(control.style),
        .text = std::string(control.text),
        .readerName = std::string(control.readerName.empty() ? control.text : control.readerName),
        .fontSize = font.pixelSize,
        .bold = font.bold,
        .align = cssAlign(alignmentOf(control)),
        .color = cssColour(textColourOf(control.style)),
        .back = back ? val(cssColour(*back)) : val::null(),
        .button = isButton(control.style),
        .clicks = takesClicks(control.style),
        .selectable = control.selectable,
        .entries = arrayOf(control.entries),
        .indexFrom = control.indexFrom ? val(std::string(control.indexFrom)) : val::null(),
    };
}

// The hiring grid's looks, which its description gives as constants.
struct GridLooks {
    val columnTitles = val::array();
    val columnWidths = val::array();
    int actionColumn = 0;
    int rowPadding = 0;
    std::string headerText;
    std::string headerBack;
    std::string headerBorder;
    int headerBorderWidth = 0;
    int headerPadding = 0;
    std::string cellText;
    std::string ground; // behind the header and right of the last column
};

GridLooks gridLooks()
{
    return {
        .columnTitles = arrayOf(Form3View::kColumnTitles),
        .columnWidths = arrayOf(Form3View::kColumnWidths),
        .actionColumn = Form3View::kActionColumn,
        .rowPadding = Form3View::kRowPadding,
        .headerText = cssColour(Form3View::kHeaderText),
        .headerBack = cssColour(Form3View::kHeaderBack),
        .headerBorder = cssColour(Form3View::kHeaderBorder),
        .headerBorderWidth = Form3View::kHeaderBorderWidth,
        .headerPadding = Form3View::kHeaderPadding,
        .cellText = cssColour(textColourOf(Style::Grid)),
        .ground = cssColour(*backColourOf(Style::Grid)),
    };
}

// A window as the script makes it.
struct WindowPage {
    Phase phase = Phase::Title;
    std::string name;
    std::string caption;
    std::string picture;
    int pictureWidth = 0;
    int pictureHeight = 0;
    int width = 0;
    int height = 0;
    val controls = val::array(); // ControlPage, in the order they are made, a later one on top
    int pickerSpacing = 0;
};

WindowPage windowPage(Phase window)
{
    std::vector<ControlPage> controls;
    for (const Control& control : controlsOf(window))
        controls.push_back(controlPage(control));
    return {
        .phase = window,
        .name = windowName(window),
        .caption = std::string(kCaption),
        .picture = std::string(pictureName(pictureOf(window))),
        .pictureWidth = kPictureWidth,
        .pictureHeight = kPictureHeight,
        .width = kClientWidth,
        .height = kClientHeight,
        .controls = arrayOf(controls),
        .pickerSpacing = Form4View::kPickerSpacing,
    };
}

val allWindows()
{
    std::vector<WindowPage> windows;
    for (Phase phase :
         {Phase::Title, Phase::VenueChoice, Phase::Hiring, Phase::Card, Phase::Results})
        windows.push_back(windowPage(phase));
    return arrayOf(windows);
}

struct ButtonPage {
    std::string name;
    std::string text;
};

struct MessagePage {
    std::string title;
    std::string text;
    val buttons = val::array(); // ButtonPage, the default first
};

// A text or a colour of one control.
struct ControlValue {
    std::string id;
    std::string value;
};

// The grid's rows as one text, a line a row: its cells, then its colour, each followed by a
// tab (no text of the game holds a tab or a line break). One string crosses to the script
// rather than a value for every cell.
std::string tableOf(const std::vector<Form3View::Row>& rows)
{
    std::string table;
    for (const Form3View::Row& row : rows) {
        if (!table.empty())
            table += '\n';
        for (const std::string& cell : row.cells)
            table += cell + '\t';
        table += cssColour(row.back);
    }
    return table;
}

// What the window shows: the texts and colours of its labels by id, and its grid's rows, its
// picker's entries or its report, each null when the window has none.
struct ShownPage {
    val texts = val::array(); // ControlValue
    val backs = val::array(); // ControlValue
    val table = val::null();
    val entries = val::null();
    bool pickerOpen = false;
    val report = val::null();
};

ShownPage shownPage(const Form3View::Shown& shown)
{
    const std::vector<ControlValue> texts = {{Form3View::numbooked.name, shown.numbooked},
                                             {Form3View::costing.name, shown.costing},
                                             {Form3View::moneyleft.name, shown.moneyleft}};
    return {.texts = arrayOf(texts), .table = val(tableOf(shown.rows))};
}

ShownPage shownPage(const Form4View::Shown& shown)
{
    std::vector<ControlValue> texts;
    std::vector<ControlValue> backs;
    for (int n = 1; n <= kMatchCount; ++n) {
        for (Side side : {Side::A, Side::B}) {
            const auto m = static_cast<std::size_t>(n - 1);
            const std::size_t s = Form4View::index(side);
            texts.push_back({Form4View::slot(n, side).name, shown.slotTexts[m][s]});
            backs.push_back(
                {Form4View::arrow(n, side).name, cssColour(Form4View::arrowBack(shown.lit[m][s]))});
        }
    }
    return {.texts = arrayOf(texts),
            .backs = arrayOf(backs),
            .entries = arrayOf(shown.entries),
            .pickerOpen = shown.pickerOpen};
}

ShownPage shownPage(const Form5View::Shown& shown)
{
    const std::vector<ControlValue> texts = {{Form5View::verdict.name, shown.verdict}};
    return {.texts = arrayOf(texts), .report = val(shown.report)};
}

ShownPage shownPage(std::monostate)
{
    return {};
}

// All the script does after a click.
struct Reply {
    Outcome outcome = Outcome::Unchanged;
    Phase window = Phase::Title;
    ShowReset reset;
    val message = val::null();   // MessagePage, or null
    val shown = val::null();     // ShownPage, or null when there is nothing to draw
    val rowsAhead = val::null(); // the hiring grid's rows to lay out ahead, or null
};

struct Page {
    explicit Page(std::unique_ptr<RandomSource> source) : random(std::move(source)) {}
    Page(const Page&) = delete;
    Page& operator=(const Page&) = delete;

    GameState game;
    std::unique_ptr<RandomSource> random;
    Session session{game, *random};
};

// The roll of the page's address, if any: every game of the tab plays it.
std::optional<std::uint64_t> g_roll;

std::unique_ptr<RandomSource> randomSource()
{
    if (g_roll)
        return std::make_unique<ClockRandomSource>(ClockRandomSource::heldAt(*g_roll));
    return std::make_unique<ClockRandomSource>();
}

std::unique_ptr<Page> g_page;

Reply replyOf(const Response& response)
{
    Reply reply{.outcome = response.outcome, .window = response.window, .reset = response.reset};
    if (response.message) {
        std::vector<ButtonPage> buttons;
        for (const MessageButton& button : messageButtonsOf(response.message->buttons))
            buttons.push_back({std::string(button.name), std::string(button.text)});
        reply.message = val(MessagePage{std::string(kMessageTitle),
                                        std::string(response.message->text), arrayOf(buttons)});
    }
    if (response.outcome == Outcome::Moved || response.outcome == Outcome::Redraw) {
        if (const auto* hiring = std::get_if<Form3View::Shown>(&response.shown))
            reply.shown = val(shownPage(*hiring));
        else if (const auto* card = std::get_if<Form4View::Shown>(&response.shown))
            reply.shown = val(shownPage(*card));
        else if (const auto* results = std::get_if<Form5View::Shown>(&response.shown))
            reply.shown = val(shownPage(*results));
        else
            reply.shown = val(ShownPage{});
    }
    if (response.window == Phase::VenueChoice && response.outcome == Outcome::Moved)
        reply.rowsAhead = val(tableOf(Form3View::rowsAhead(g_page->game.roster)));
    return reply;
}

// A new game from the title, as a fresh start of the program gives: what the script shows.
Reply newGame()
{
    g_page = std::make_unique<Page>(randomSource());
    return {.outcome = Outcome::Moved,
            .window = Phase::Title,
            .shown = val(shownPage(std::monostate{}))};
}

// The one call for a click, on the control of this id in the window it was made on, or on a
// message box's button or the frame's close box.
Reply pageClick(Phase window, const std::string& control, int index)
{
    return replyOf(zf::click(g_page->session, window, {control, index}));
}

// The buttons' sunken edge is a bitmap of the page's own, made at build time
// (static_title.cpp): its width.
int sunkenEdgeWidth()
{
    return kSunkenEdge.width;
}

// The page's roll, read from its address before the first game: what to show beneath the
// window (nothing without a roll).
std::string useRoll(const std::string& text)
{
    const RollReading reading = readRoll(text);
    g_roll = reading.instant;
    return rollLine(text, reading);
}

} // namespace
} // namespace zf

EMSCRIPTEN_BINDINGS(christmas_special)
{
    using namespace emscripten;
    using namespace zf;
    enum_<Phase>("Phase")
        .value("Title", Phase::Title)
        .value("VenueChoice", Phase::VenueChoice)
        .value("Hiring", Phase::Hiring)
        .value("Card", Phase::Card)
        .value("Results", Phase::Results);
    enum_<Outcome>("Outcome")
        .value("Unchanged", Outcome::Unchanged)
        .value("Redraw", Outcome::Redraw)
        .value("Moved", Outcome::Moved)
        .value("Ended", Outcome::Ended);
    enum_<Style>("Style")
        .value("Button", Style::Button)
        .value("SmallButton", Style::SmallButton)
        .value("Heading", Style::Heading)
        .value("FieldName", Style::FieldName)
        .value("Value", Style::Value)
        .value("Story", Style::Story)
        .value("Slot", Style::Slot)
        .value("Zone", Style::Zone)
        .value("Grid", Style::Grid)
        .value("Picker", Style::Picker)
        .value("ReportBox", Style::ReportBox)
        .value("DropDown", Style::DropDown);
    enum_<Role>("Role")
        .value("Text", Role::Text)
        .value("Button", Role::Button)
        .value("Table", Role::Table)
        .value("List", Role::List)
        .value("TextBox", Role::TextBox)
        .value("ComboBox", Role::ComboBox);
    value_object<ControlPage>("ControlPage")
        .field("id", &ControlPage::id)
        .field("left", &ControlPage::left)
        .field("top", &ControlPage::top)
        .field("width", &ControlPage::width)
        .field("height", &ControlPage::height)
        .field("style", &ControlPage::style)
        .field("role", &ControlPage::role)
        .field("text", &ControlPage::text)
        .field("readerName", &ControlPage::readerName)
        .field("fontSize", &ControlPage::fontSize)
        .field("bold", &ControlPage::bold)
        .field("align", &ControlPage::align)
        .field("color", &ControlPage::color)
        .field("back", &ControlPage::back)
        .field("button", &ControlPage::button)
        .field("clicks", &ControlPage::clicks)
        .field("selectable", &ControlPage::selectable)
        .field("entries", &ControlPage::entries)
        .field("indexFrom", &ControlPage::indexFrom);
    value_object<GridLooks>("GridLooks")
        .field("columnTitles", &GridLooks::columnTitles)
        .field("columnWidths", &GridLooks::columnWidths)
        .field("actionColumn", &GridLooks::actionColumn)
        .field("rowPadding", &GridLooks::rowPadding)
        .field("headerText", &GridLooks::headerText)
        .field("headerBack", &GridLooks::headerBack)
        .field("headerBorder", &GridLooks::headerBorder)
        .field("headerBorderWidth", &GridLooks::headerBorderWidth)
        .field("headerPadding", &GridLooks::headerPadding)
        .field("cellText", &GridLooks::cellText)
        .field("ground", &GridLooks::ground);
    value_object<WindowPage>("WindowPage")
        .field("phase", &WindowPage::phase)
        .field("name", &WindowPage::name)
        .field("caption", &WindowPage::caption)
        .field("picture", &WindowPage::picture)
        .field("pictureWidth", &WindowPage::pictureWidth)
        .field("pictureHeight", &WindowPage::pictureHeight)
        .field("width", &WindowPage::width)
        .field("height", &WindowPage::height)
        .field("controls", &WindowPage::controls)
        .field("pickerSpacing", &WindowPage::pickerSpacing);
    value_object<ButtonPage>("ButtonPage")
        .field("name", &ButtonPage::name)
        .field("text", &ButtonPage::text);
    value_object<MessagePage>("MessagePage")
        .field("title", &MessagePage::title)
        .field("text", &MessagePage::text)
        .field("buttons", &MessagePage::buttons);
    value_object<ControlValue>("ControlValue")
        .field("id", &ControlValue::id)
        .field("value", &ControlValue::value);
    value_object<ShownPage>("ShownPage")
        .field("texts", &ShownPage::texts)
        .field("backs", &ShownPage::backs)
        .field("table", &ShownPage::table)
        .field("entries", &ShownPage::entries)
        .field("pickerOpen", &ShownPage::pickerOpen)
        .field("report", &ShownPage::report);
    value_object<ShowReset>("ShowReset")
        .field("sortKeyToFirst", &ShowReset::sortKeyToFirst)
        .field("gridToTop", &ShowReset::gridToTop)
        .field("reportToTop", &ShowReset::reportToTop);
    value_object<Reply>("Reply")
        .field("outcome", &Reply::outcome)
        .field("window", &Reply::window)
        .field("reset", &Reply::reset)
        .field("message", &Reply::message)
        .field("shown", &Reply::shown)
        .field("rowsAhead", &Reply::rowsAhead);
    function("windows", &allWindows);
    function("gridLooks", &gridLooks);
    function("sunkenEdgeWidth", &zf::sunkenEdgeWidth);
    function(
        "closeBox", +[] { return std::string(kCloseBox); });
    function("newGame", &zf::newGame);
    function("click", &zf::pageClick);
    function("useRoll", &zf::useRoll);
}
