// SPDX-License-Identifier: MIT
// The game as a web page: the rules and the window descriptions, handed to the page's script
// as plain JavaScript values. The script draws what it gets and hands every click back here;
// no rule, text, place or colour is written in it.

#include "form3_view.h"
#include "form4_view.h"
#include "form5_view.h"
#include "game.h"
#include "game_state.h"
#include "message_box.h"
#include "random_source.h"
#include "window_view.h"

#include <emscripten.h>
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

using emscripten::val;

namespace zf {
namespace {

// The page's dialog: resolves to 0 for OK, 1 for Yes, 2 for No once the player answered. The
// C++ that asked waits for it (Asyncify), as it waits for a modal box on the desktop.
// clang-format off
EM_ASYNC_JS(int, askPlayer, (const char* text, int yesNo), {
    return await Module.ask(UTF8ToString(text), yesNo !== 0);
});
// clang-format on

class PageMessageBox final : public MessageBox {
public:
    Answer show(std::string_view text, Buttons buttons) override
    {
        const std::string copy(text);
        switch (askPlayer(copy.c_str(), buttons == Buttons::YesNo ? 1 : 0)) {
        case 1: return Answer::Yes;
        case 2: return Answer::No;
        default: return Answer::Ok;
        }
    }
};

// A page cannot close its tab: the game ends and the page says so.
class PageEnd final : public ProgramEnd {
public:
    void endProgram() override { ended = true; }
    bool ended = false;
};

// A clock held at one reading, so that the draws of a game can be replayed elsewhere.
std::uint64_t g_heldClock = 0;
std::uint64_t heldClock()
{
    return g_heldClock;
}

struct Page {
    GameState game;
    std::unique_ptr<RandomSource> random = std::make_unique<ClockRandomSource>();
    PageMessageBox messages;
    PageEnd end;
};

Page& page()
{
    static Page thePage;
    return thePage;
}

std::string colour(Rgb rgb)
{
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", rgb.red, rgb.green, rgb.blue);
    return text;
}

val text(std::string_view s)
{
    return val(std::string(s)); // embind decodes std::string as UTF-8
}

const char* alignName(Align align)
{
    switch (align) {
    case Align::Centre: return "center";
    case Align::Right: return "right";
    default: return "left";
    }
}

const char* kindOf(Style style)
{
    switch (style) {
    case Style::Grid: return "grid";
    case Style::Picker: return "picker";
    case Style::ReportBox: return "report";
    case Style::DropDown: return "dropdown";
    default: return "label";
    }
}

val controlValue(const Control& control, int ordinal, bool selectable)
{
    val v = val::object();
    v.set("id", val(control.name));
    v.set("ordinal", ordinal);
    v.set("left", control.rect.left);
    v.set("top", control.rect.top);
    v.set("width", control.rect.width);
    v.set("height", control.rect.height);
    v.set("kind", val(kindOf(control.style)));
    v.set("text", text(control.text));
    v.set("readerName", text(control.readerName.empty() ? control.text : control.readerName));
    const Font font = fontOf(control);
    v.set("fontSize", font.pixelSize);
    v.set("bold", font.bold);
    v.set("align", val(alignName(alignmentOf(control))));
    v.set("color", colour(textColourOf(control.style)));
    const auto back = backColourOf(control.style);
    v.set("back", back ? val(colour(*back)) : val::null());
    v.set("button", isButton(control.style));
    v.set("clicks", takesClicks(control.style));
    v.set("selectable", selectable);
    return v;
}

// The verdict is the one label a player selects and copies.
bool isVerdict(Phase window, const Control& control)
{
    return window == Phase::Results && control.name == std::string_view(Form5View::verdict.name);
}

template <typename Range> val arrayOf(const Range& range)
{
    val all = val::array();
    for (const auto& item : range)
        all.call<void>("push", text(item));
    return all;
}

template <typename Range> val numbersOf(const Range& range)
{
    val all = val::array();
    for (const auto& item : range)
        all.call<void>("push", item);
    return all;
}

// The looks of the front end's own controls that a window's description gives as constants.
val looksOf(Phase window)
{
    val looks = val::object();
    if (window == Phase::Hiring) {
        looks.set("columnTitles", arrayOf(Form3View::kColumnTitles));
        looks.set("columnWidths", numbersOf(Form3View::kColumnWidths));
        looks.set("actionColumn", Form3View::kActionColumn);
        looks.set("rowPadding", Form3View::kRowPadding);
        looks.set("headerBack", colour(kButtonBack));
        looks.set("headerText", colour(kWhite));
        looks.set("headerBorder", colour(Form3View::kHeaderBorder));
        looks.set("cellText", colour(textColourOf(Style::Grid)));
        looks.set("sortEntries", arrayOf(Form3View::sortKey.entries));
    } else if (window == Phase::Card) {
        looks.set("pickerSpacing", Form4View::kPickerSpacing);
    }
    return looks;
}

val windowView(int phase)
{
    const auto window = static_cast<Phase>(phase);
    val v = val::object();
    v.set("name", val(windowName(window)));
    v.set("caption", text(kCaption));
    v.set("picture", text(pictureName(pictureOf(window))));
    v.set("width", kClientWidth);
    v.set("height", kClientHeight);
    val controls = val::array();
    int ordinal = 0;
    for (const Control& control : controlsOf(window))
        controls.call<void>("push", controlValue(control, ordinal++, isVerdict(window, control)));
    v.set("controls", controls);
    v.set("looks", looksOf(window));
    return v;
}

val sunkenEdge()
{
    val v = val::object();
    v.set("width", kSunkenEdge.width);
    v.set("dark", colour(kSunkenEdge.dark));
    v.set("light", colour(kSunkenEdge.light));
    v.set("shadow", colour(kSunkenEdge.shadow));
    v.set("midlight", colour(kSunkenEdge.midlight));
    return v;
}

// The grid's rows as one text, a line a row: its cells, then its colour, each followed by a
// tab (no text of the game holds a tab or a line break). One string crosses to the script
// rather than a value for every cell.
val tableOf(const std::vector<Form3View::Row>& rows)
{
    std::string table;
    for (const Form3View::Row& row : rows) {
        if (!table.empty())
            table += '\n';
        for (const std::string& cell : row.cells)
            table += cell + '\t';
        table += colour(row.back);
    }
    return val(table);
}

val hiringShown(const GameState& game)
{
    const Form3View::Shown shown = Form3View::shown(game);
    val v = val::object();
    v.set("table", tableOf(shown.rows));
    val texts = val::object();
    texts.set(Form3View::numbooked.name, text(shown.numbooked));
    texts.set(Form3View::costing.name, text(shown.costing));
    texts.set(Form3View::moneyleft.name, text(shown.moneyleft));
    v.set("texts", texts);
    return v;
}

val cardShown(const GameState& game)
{
    const Form4View::Shown shown = Form4View::shown(game);
    val texts = val::object();
    val backs = val::object();
    for (int n = 1; n <= kMatchCount; ++n) {
        for (Side side : {Side::A, Side::B}) {
            const std::size_t m = static_cast<std::size_t>(n - 1);
            const std::size_t s = Form4View::index(side);
            texts.set(Form4View::slot(n, side).name, text(shown.slotTexts[m][s]));
            backs.set(Form4View::arrow(n, side).name,
                      colour(Form4View::arrowBack(shown.lit[m][s])));
        }
    }
    val v = val::object();
    v.set("texts", texts);
    v.set("backs", backs);
    v.set("entries", arrayOf(shown.entries));
    v.set("pickerOpen", shown.pickerOpen);
    return v;
}

val resultsShown(const GameState& game)
{
    const Form5View::Shown shown = Form5View::shown(game);
    val texts = val::object();
    texts.set(Form5View::verdict.name, text(shown.verdict));
    val v = val::object();
    v.set("texts", texts);
    v.set("report", text(shown.report));
    return v;
}

// What the window of the game's phase shows now: texts by control id, and per window the
// grid's rows, the card's arrow colours and picker, or the report.
val shown()
{
    const GameState& game = page().game;
    switch (game.phase) {
    case Phase::Hiring: return hiringShown(game);
    case Phase::Card: return cardShown(game);
    case Phase::Results: return resultsShown(game);
    default: break;
    }
    val v = val::object();
    v.set("texts", val::object());
    return v;
}

// What the hiring grid will show once a venue is chosen, worked out on a copy of the game
// while the venues are up: the page draws it then, so that the click to the grid has only to
// show the window. Null in any other phase.
val hiringTableAhead()
{
    const GameState& game = page().game;
    if (game.phase != Phase::VenueChoice)
        return val::null();
    GameState ahead = game;
    chooseVenue(ahead, 1);
    return tableOf(Form3View::shown(ahead).rows);
}

val resetOnShowValue(int phase, int from)
{
    const ShowReset reset = resetOnShow(static_cast<Phase>(phase), static_cast<Phase>(from));
    val v = val::object();
    v.set("sortKeyToFirst", reset.sortKeyToFirst);
    v.set("gridToTop", reset.gridToTop);
    v.set("reportToTop", reset.reportToTop);
    return v;
}

std::string messageTitle()
{
    return std::string(kMessageTitle);
}

int phase()
{
    return static_cast<int>(page().game.phase);
}

bool ended()
{
    return page().end.ended;
}

// A new game from the title, as a fresh start of the program gives.
void restart()
{
    Page& p = page();
    p.game = GameState{};
    p.end.ended = false;
}

// For the tests only: every later draw comes from a clock held at this reading, so that the
// same games can be played natively and compared. The page itself never calls it.
void holdClockForTests(double reading)
{
    g_heldClock = static_cast<std::uint64_t>(reading);
    page().random = std::make_unique<ClockRandomSource>(&heldClock);
}

} // namespace
} // namespace zf

// The one entry for a click on the control at this place in its window's controls (the
// window of the game's phase). A click may wait for a dialog's answer: the script then
// awaits Asyncify's resumption. Returns the Outcome: 0 unchanged, 1 redraw, 2 moved.
extern "C" EMSCRIPTEN_KEEPALIVE int zf_click(int control, int index)
{
    zf::Page& p = zf::page();
    const std::vector<zf::Control>& controls = zf::controlsOf(p.game.phase);
    if (control < 0 || control >= static_cast<int>(controls.size()))
        return static_cast<int>(zf::Outcome::Unchanged);
    zf::Session session{p.game, *p.random, p.messages, p.end};
    const zf::Click click{controls[static_cast<std::size_t>(control)].name, index};
    return static_cast<int>(zf::click(session, p.game.phase, click));
}

EMSCRIPTEN_BINDINGS(christmas_special)
{
    emscripten::function("windowView", &zf::windowView);
    emscripten::function("sunkenEdge", &zf::sunkenEdge);
    emscripten::function("shown", &zf::shown);
    emscripten::function("hiringTableAhead", &zf::hiringTableAhead);
    emscripten::function("resetOnShow", &zf::resetOnShowValue);
    emscripten::function("messageTitle", &zf::messageTitle);
    emscripten::function("phase", &zf::phase);
    emscripten::function("ended", &zf::ended);
    emscripten::function("restart", &zf::restart);
    emscripten::function("holdClockForTests", &zf::holdClockForTests);
}
