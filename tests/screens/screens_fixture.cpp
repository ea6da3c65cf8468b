/*
 * Drives the real windows by simulated mouse clicks and reads back what they show, for the screen
 * tests. SetUp() builds and starts a flow on the fixture's game, and every helper then works on
 * the window of the game's current phase. The to...() helpers chain from the title through venue,
 * hiring and card to the results, each asserting the phase it needs or reaches. A failed assertion
 * in a helper returns from that helper only, so the caller goes on unless it checks for itself.
 */
#include "screens_fixture.h"

#include "match_card.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QTableWidget>
#include <QTest>

namespace zf::test {

// The state moves on by a fixed step and the result is mixed from a copy of it, so the same seed
// gives the same sequence in each run. Overflow is intended, as unsigned arithmetic wraps.
double SeededFractions::randomFraction()
{
    std::uint64_t z = (m_state += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return fractionFromBits(z ^ (z >> 31));
}

void ScreensTest::SetUp()
{
    flow = std::make_unique<ScreenFlow>(game, random, messages, end);
    flow->start();
    // Clicks and positions depend on a window that is on screen and laid out, so no test body
    // starts before that.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&current()));
}

void ScreensTest::TearDown()
{
    // The flow goes first, and the events still pending are then handled here instead of during
    // the next test.
    flow.reset();
    QApplication::processEvents();
}

GameWindow& ScreensTest::current() const
{
    GameWindow* window = flow->window(game.phase);
    // The function returns a reference, so a missing window has to throw.
    if (!window)
        throw std::logic_error("the window of the current phase was never made");
    return *window;
}

std::vector<GameWindow*> ScreensTest::visibleWindows() const
{
    // The result follows the order of the phases, not the order in which windows were opened, and
    // passes over windows not yet made.
    std::vector<GameWindow*> visible;
    for (Phase phase : {Phase::Title, Phase::VenueChoice, Phase::Hiring, Phase::Card,
                        Phase::Results}) {
        GameWindow* window = flow->window(phase);
        if (window && window->isVisible())
            visible.push_back(window);
    }
    return visible;
}

QString ScreensTest::text(const char* name) const
{
    const QLabel* label = control(name);
    // A missing label reads as an empty text, so the test fails on its comparison and not on a
    // null pointer.
    return label ? label->text() : QString();
}

void ScreensTest::click(const char* name)
{
    QLabel* label = control(name);
    ASSERT_NE(label, nullptr);
    QTest::mouseClick(label, Qt::LeftButton);
}

void ScreensTest::clickAt(QPoint point)
{
    GameWindow& window = current();
    QWidget* target = window.childAt(point);
    // Where no child lies under the point, the window itself takes the click. The point is given
    // in window coordinates and must be mapped to the widget that receives it.
    if (!target)
        target = &window;
    QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(&window, point));
}

QTableWidget* ScreensTest::grid() const
{
    return control<QTableWidget>("grid");
}

void ScreensTest::clickCell(int row, int column)
{
    QTableWidget* table = grid();
    ASSERT_NE(table, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(table->window()));
    QTableWidgetItem* item = table->item(row, column);
    ASSERT_NE(item, nullptr) << "no cell " << row << ", " << column;
    // Scrolling has to come before the rectangle is asked for: the rectangle is relative to the
    // viewport, and that of a row out of view would put the click outside it.
    table->scrollToItem(item);
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {},
                      table->visualItemRect(item).center());
}

std::vector<ScreensTest::ShownRow> ScreensTest::shownRows() const
{
    std::vector<ShownRow> rows;
    const QTableWidget* table = grid();
    for (int r = 0; table && r < table->rowCount(); ++r) {
        ShownRow row{{}, false};
        int yellow = 0;
        for (int c = 0; c < table->columnCount(); ++c) {
            row.texts << table->item(r, c)->text();
            const QColor colour = table->item(r, c)->background().color();
            // Reading the rows also checks them: each cell must be pure yellow or white, and a row
            // must be one colour throughout. Every test that calls this gets both checks.
            EXPECT_TRUE(colour == QColor(0xFFFF00) || colour == QColor(0xFFFFFF))
                << "row " << r << " column " << c << " is " << qPrintable(colour.name());
            yellow += colour == QColor(0xFFFF00) ? 1 : 0;
        }
        EXPECT_TRUE(yellow == 0 || yellow == table->columnCount())
            << "row " << r << " has " << yellow << " yellow cells";
        // A row counts as yellow only if all its cells are, so a partly coloured one is reported
        // above and returned as not yellow.
        row.yellow = yellow == table->columnCount();
        rows.push_back(row);
    }
    return rows;
}

QListWidget* ScreensTest::picker() const
{
    return control<QListWidget>("List1");
}

void ScreensTest::clickEntry(int index)
{
    QListWidget* list = picker();
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(list->isVisible()) << "the picker is closed";
    QListWidgetItem* item = list->item(index);
    ASSERT_NE(item, nullptr) << "no picker entry " << index;
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
}

QColor ScreensTest::paintedBackColour(const char* name) const
{
    QLabel* label = control(name);
    if (!label)
        return {};
    // Just inside the two-pixel sunken edge, clear of the centred text.
    return label->grab().toImage().pixelColor(3, 3);
}

void ScreensTest::toHiring(int venueRow)
{
    ASSERT_EQ(game.phase, Phase::Title);
    click("Label2");
    ASSERT_EQ(game.phase, Phase::VenueChoice);
    const char* zones[] = {"Label21", "Label22", "Label23", "Label24", "Label25"};
    // Venue rows count from 1 to 5 and the array from 0, so row 3 clicks "Label23". Other values
    // would read outside the array.
    click(zones[venueRow - 1]);
    ASSERT_EQ(game.phase, Phase::Hiring);
}

// Expects a hiring window with nobody hired, because a click on a hired row would release it. The
// sort must be applied before the clicks, so that the first rows are the lowest fees.
void ScreensTest::hireCheapest()
{
    auto* sortKey = control<QComboBox>("Combo1");
    ASSERT_NE(sortKey, nullptr);
    sortKey->setCurrentText(QStringLiteral("Fee"));
    click("Label9");
    for (int row = 0; row < kShowSize; ++row)
        clickCell(row);
}

void ScreensTest::toCard()
{
    hireCheapest();
    click("Label2");
    ASSERT_EQ(game.phase, Phase::Card) << "the 14 cheapest performers were refused";
}

void ScreensTest::bookAll()
{
    for (int n = 1; n <= kMatchCount; ++n) {
        for (Side side : {Side::A, Side::B}) {
            // Slots already filled are left alone, so a test may book some matches itself and have
            // the rest completed here.
            if (game.card.slot(n, side) != kEmptySlot)
                continue;
            click(("m" + slotCode(n, side)).c_str());
            // The first entry is taken each time, which relies on the click above having opened
            // the picker; clickEntry() fails if it is closed.
            clickEntry(0);
        }
    }
    ASSERT_TRUE(game.card.isComplete());
}

// Starts from the title window, so a second show in the same test must first return there.
void ScreensTest::toResults()
{
    toHiring();
    toCard();
    bookAll();
    click("Label53");
    ASSERT_EQ(game.phase, Phase::Results);
}

} // namespace zf::test
