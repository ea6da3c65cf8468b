// SPDX-License-Identifier: MIT
#include "screens_fixture.h"

#include "match_card.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QTableWidget>
#include <QTest>

namespace zf::test {

// Looks the window up by the game's phase on each call, so after a click that changes the phase
// the next lookup is made in the new window. A reference kept from before such a click still means
// the old one.
GameWindow& WindowPlayer::current() const
{
    GameWindow* window = m_flow.window(m_flow.game().phase);
    if (!window)
        throw std::logic_error("the window of the current phase was never made");
    return *window;
}

void WindowPlayer::click(const Control& c)
{
    // With no position given, QTest clicks the middle of the widget.
    QTest::mouseClick(&widget(c), Qt::LeftButton);
}

void WindowPlayer::clickCell(int row, int column)
{
    auto& table = widget<QTableWidget>(Form3View::grid);
    QTableWidgetItem* item = table.item(row, column);
    if (!item)
        throw std::logic_error("no cell " + std::to_string(row) + ", " + std::to_string(column));
    if (!QTest::qWaitForWindowExposed(table.window()))
        throw std::logic_error("the hiring window is not on screen");
    // The scroll comes first: visualItemRect() gives the cell's place in the viewport as it is
    // scrolled now, and a row further down would lie outside it. The click goes to the viewport
    // because that is the widget which takes a table's mouse events.
    table.scrollToItem(item);
    QTest::mouseClick(table.viewport(), Qt::LeftButton, {}, table.visualItemRect(item).center());
}

void WindowPlayer::clickEntry(int index)
{
    auto& list = widget<QListWidget>(Form4View::picker);
    QListWidgetItem* item = list.item(index);
    // A closed picker counts as a failure, so a slot click that did not open it is noticed here.
    if (!list.isVisible() || !item)
        throw std::logic_error("no open picker entry " + std::to_string(index));
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualItemRect(item).center());
}

void WindowPlayer::hireCheapest()
{
    // Choosing the key does not sort by itself; the click on Go does, and only then are the top
    // rows the cheapest.
    widget<QComboBox>(Form3View::sortKey).setCurrentText(QStringLiteral("Fee"));
    click(Form3View::go);
    for (int row = 0; row < kShowSize; ++row)
        clickCell(row);
}

void WindowPlayer::bookAll()
{
    // One pass per slot is enough, and the limit stops a booking that does not take from looping
    // for ever. Slots already filled are kept. Entry 0 will do each time, as booked performers
    // leave the picker.
    for (int booked = 0; booked < kSlotCount; ++booked) {
        const std::optional<SlotRef> slot = firstEmptySlot(m_flow.game().card);
        if (!slot)
            return;
        click(Form4View::slot(slot->match, slot->side));
        clickEntry(0);
    }
    if (firstEmptySlot(m_flow.game().card))
        throw std::logic_error("a slot stayed empty after its booking");
}

void ScreensTest::SetUp()
{
    // The callbacks capture this fixture, so the flow must not outlive it; TearDown() destroys the
    // flow first.
    flow = std::make_unique<ScreenFlow>(
        game, random, [this](const Message& m) { return messages.ask(m); },
        [this] { end.endProgram(); });
    flow->start();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&current()));
}

void ScreensTest::TearDown()
{
    flow.reset();
    // Handles events still queued, so that they are not left for the next test.
    QApplication::processEvents();
}

std::vector<GameWindow*> ScreensTest::visibleWindows() const
{
    std::vector<GameWindow*> visible;
    for (Phase phase :
         {Phase::Title, Phase::VenueChoice, Phase::Hiring, Phase::Card, Phase::Results}) {
        GameWindow* window = flow->window(phase);
        // A window not made yet is null and counts as not visible.
        if (window && window->isVisible())
            visible.push_back(window);
    }
    return visible;
}

QString ScreensTest::text(const Control& c) const
{
    // Reading the property by name serves labels and buttons alike; a widget without one gives an
    // empty string.
    return control(c)->property("text").toString();
}

void ScreensTest::clickAt(QPoint point)
{
    GameWindow& window = current();
    // childAt() finds nothing on bare background, and the click then goes to the window itself.
    // The point is mapped because mouseClick() expects the target's own coordinates.
    QWidget* target = window.childAt(point);
    if (!target)
        target = &window;
    QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(&window, point));
}

QTableWidget* ScreensTest::grid() const
{
    return control<QTableWidget>(Form3View::grid);
}

std::vector<ScreensTest::ShownRow> ScreensTest::shownRows() const
{
    const QColor hired = qcolour(Form3View::kHiredBack);
    const QColor free = qcolour(Form3View::kFreeBack);
    std::vector<ShownRow> rows;
    const QTableWidget* table = grid();
    for (int r = 0; r < table->rowCount(); ++r) {
        ShownRow row{{}, false};
        int yellow = 0;
        for (int c = 0; c < table->columnCount(); ++c) {
            row.texts << table->item(r, c)->text();
            const QColor colour = table->item(r, c)->background().color();
            EXPECT_TRUE(colour == hired || colour == free)
                << "row " << r << " column " << c << " is " << qPrintable(colour.name());
            yellow += colour == hired ? 1 : 0;
        }
        // A row must be coloured throughout or not at all. EXPECT lets the walk go on, so one call
        // reports each bad row.
        EXPECT_TRUE(yellow == 0 || yellow == table->columnCount())
            << "row " << r << " has " << yellow << " cells on the hired colour";
        row.yellow = yellow == table->columnCount();
        rows.push_back(row);
    }
    return rows;
}

QListWidget* ScreensTest::picker() const
{
    return control<QListWidget>(Form4View::picker);
}

QColor ScreensTest::paintedBackColour(const Control& c) const
{
    // Just inside the two-pixel sunken edge, clear of the centred text.
    return control(c)->grab().toImage().pixelColor(3, 3);
}

void ScreensTest::toHiring(int venueRow)
{
    // A failed ASSERT leaves only this helper, not the test that called it.
    ASSERT_EQ(game.phase, Phase::Title);
    click(Form1View::bringItOn);
    ASSERT_EQ(game.phase, Phase::VenueChoice);
    click(Form2View::zone(venueRow));
    ASSERT_EQ(game.phase, Phase::Hiring);
}

void ScreensTest::hireCheapest()
{
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&current()));
    player().hireCheapest();
}

void ScreensTest::toCard()
{
    hireCheapest();
    click(Form3View::ok);
    ASSERT_EQ(game.phase, Phase::Card) << "the 14 cheapest performers were refused";
}

void ScreensTest::bookAll()
{
    player().bookAll();
    ASSERT_TRUE(game.card.isComplete());
}

void ScreensTest::toResults()
{
    toHiring();
    toCard();
    bookAll();
    click(Form4View::confirm);
    ASSERT_EQ(game.phase, Phase::Results);
}

void ScreensTest::showStage(Stage stage)
{
    // The state is replaced first, because the window to show is taken from its phase; the
    // assignment alone would leave the old window up.
    game = reach(stage);
    flow->showPhase(game.phase);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&current()));
}

} // namespace zf::test
