// SPDX-License-Identifier: MIT
// What a screen reader finds on the five windows, asked in process through QAccessible.

#include "fakes.h"
#include "form3_view.h"
#include "form4_view.h"
#include "form5_view.h"
#include "game.h"
#include "game_state.h"
#include "game_window.h"
#include "match_card.h"
#include "message_box.h"
#include "play.h"
#include "qt_values.h"
#include "random_source.h"
#include "screen_flow.h"
#include "screens_fixture.h"
#include "venue.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QDialog>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <QTest>

#include <algorithm>

#include <gtest/gtest.h>

#include <memory>
#include <ostream>

namespace zf {
namespace {

QString nameOf(QAccessibleInterface* item)
{
    return item->text(QAccessible::Name);
}

class AccessibilityTest : public test::ScreensTest {
protected:
    GameWindow& shown() const { return *flow->window(flow->shownPhase()); }

    // The button a reader finds by its name among the children of the window on screen.
    QAccessibleInterface* button(const QString& name) const
    {
        QAccessibleInterface* window = QAccessible::queryAccessibleInterface(&shown());
        for (int i = 0; i < window->childCount(); ++i) {
            QAccessibleInterface* child = window->child(i);
            if (child->role() == QAccessible::Button && nameOf(child) == name)
                return child;
        }
        ADD_FAILURE() << "no button " << qPrintable(name) << " on "
                      << qPrintable(shown().objectName());
        return nullptr;
    }

    // A reader's action on a button, "Press", or on a cell of the grid or the picker, Qt's
    // "Toggle" of its selection.
    static void act(QAccessibleInterface* item, const QString& action)
    {
        ASSERT_NE(item, nullptr);
        ASSERT_NE(item->actionInterface(), nullptr);
        ASSERT_EQ(item->actionInterface()->actionNames(), QStringList{action});
        item->actionInterface()->doAction(action);
    }
    static void press(QAccessibleInterface* button)
    {
        act(button, QAccessibleActionInterface::pressAction());
    }
    static void toggle(QAccessibleInterface* cell)
    {
        act(cell, QAccessibleActionInterface::toggleAction());
    }

    // A cell of the hiring grid as a reader finds it, through the grid's table.
    QAccessibleInterface* gridCell(int row, int column) const
    {
        QAccessibleInterface* table = QAccessible::queryAccessibleInterface(grid());
        if (table == nullptr || table->tableInterface() == nullptr) {
            ADD_FAILURE() << "the grid is no table to a reader";
            return nullptr;
        }
        return table->tableInterface()->cellAt(row, column);
    }

    // Runs every press and click already queued, and what they queue in turn.
    static void settle()
    {
        for (int i = 0; i < 3; ++i) {
            QCoreApplication::sendPostedEvents();
            QCoreApplication::processEvents();
        }
    }

    // On the card, a reader's press on the first empty slot, which opens the picker.
    QListWidget* openPicker()
    {
        reach(Phase::Card);
        auto* picker = widgetOf<QListWidget>(&shown(), Form4View::picker);
        if (picker != nullptr) {
            press(button(QStringLiteral("< Click To Book >")));
            EXPECT_TRUE(QTest::qWaitFor([&] { return picker->isVisible(); }, 2000));
        }
        return picker;
    }

    // The game taken on to a phase by the rules' own moves, its window on screen.
    void reach(Phase phase)
    {
        switch (phase) {
        case Phase::Title: return;
        case Phase::VenueChoice: showStage(test::Stage::VenueFirst); return;
        case Phase::Hiring: showStage(test::Stage::HiringFresh); return;
        case Phase::Card: showStage(test::Stage::CardFresh); return;
        case Phase::Results: showStage(test::Stage::Results); return;
        }
    }
};

class EveryWindow : public AccessibilityTest, public ::testing::WithParamInterface<Phase> {};

// Every click label is a button named by its text whose one action is "Press", and no reader
// can give it the keyboard focus; every other label is a static text named by its text.
TEST_P(EveryWindow, clickLabelsArePressableButtonsAndOtherLabelsReadAsTheirText)
{
    reach(GetParam());
    for (QLabel* label : shown().findChildren<QLabel*>()) {
        QAccessibleInterface* item = QAccessible::queryAccessibleInterface(label);
        ASSERT_NE(item, nullptr);
        SCOPED_TRACE(qPrintable(label->objectName()));
        EXPECT_EQ(item->role(), QAccessible::StaticText);
        EXPECT_EQ(nameOf(item), label->text());
    }
    int buttons = 0;
    for (QAbstractButton* label :
         shown().findChildren<QAbstractButton*>(Qt::FindDirectChildrenOnly)) {
        QAccessibleInterface* item = QAccessible::queryAccessibleInterface(label);
        ASSERT_NE(item, nullptr);
        SCOPED_TRACE(qPrintable(label->objectName()));
        ++buttons;
        EXPECT_EQ(item->role(), QAccessible::Button);
        EXPECT_FALSE(nameOf(item).isEmpty());
        if (!label->text().isEmpty()) {
            EXPECT_EQ(nameOf(item), label->text());
        }
        ASSERT_NE(item->actionInterface(), nullptr);
        EXPECT_EQ(item->actionInterface()->actionNames(),
                  QStringList{QAccessibleActionInterface::pressAction()});
        EXPECT_FALSE(item->state().focusable);
    }
    EXPECT_GE(buttons, 2) << "too few click labels on " << qPrintable(shown().objectName());
}

const char* const kPhaseNames[] = {"Title", "VenueChoice", "Hiring", "Card", "Results"};

std::string phaseName(const ::testing::TestParamInfo<Phase>& info)
{
    return kPhaseNames[static_cast<int>(info.param)];
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Phases, EveryWindow,
                         ::testing::Values(Phase::Title, Phase::VenueChoice, Phase::Hiring,
                                           Phase::Card, Phase::Results),
                         phaseName);
// clang-format on

// The press runs from the event loop, after the reader's call has returned.
TEST_F(AccessibilityTest, pressingBringItOnShowsTheVenueWindowOnceTheReaderCallHasReturned)
{
    press(button(QStringLiteral("Bring It On!")));
    EXPECT_EQ(flow->shownPhase(), Phase::Title);
    EXPECT_EQ(game.phase, Phase::Title);

    ASSERT_TRUE(QTest::qWaitFor([&] { return flow->shownPhase() == Phase::VenueChoice; }, 2000));
    EXPECT_EQ(game.phase, Phase::VenueChoice);
    EXPECT_TRUE(flow->window(Phase::VenueChoice)->isVisible());
    EXPECT_FALSE(flow->window(Phase::Title)->isVisible());
}

// A message box opened by a press must not hold up the reader that pressed.
TEST_F(AccessibilityTest, pressingNotUpToItSaysMerryChristmasAndEndsAfterTheReaderCallHasReturned)
{
    press(button(QStringLiteral("I'm Not Up To It")));
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_TRUE(end.messagesBeforeEnd.empty());

    ASSERT_TRUE(QTest::qWaitFor([&] { return end.messagesBeforeEnd.size() == 1; }, 2000));
    ASSERT_EQ(messages.shown.size(), 1U);
    EXPECT_EQ(messages.shown[0].text, kMerryChristmas);
}

// The picker a slot's press opens lists the hired performers to the reader, entry by entry.
TEST_F(AccessibilityTest, aSlotsPressOpensThePickerWhoseEntriesAreReadAsShown)
{
    QListWidget* picker = openPicker();
    ASSERT_TRUE(picker != nullptr && picker->isVisible());

    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(picker);
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->childCount(), static_cast<int>(game.card.List1.size()));
    ASSERT_EQ(game.card.List1.size(), 14U);
    for (int i = 0; i < list->childCount(); ++i) {
        const std::string entry = pickerEntry(game.card.List1[static_cast<std::size_t>(i)]);
        EXPECT_EQ(nameOf(list->child(i)), QString::fromStdString(entry));
    }
}

// The grid reads as a table of its cells, named by their texts, under its column headers.
TEST_F(AccessibilityTest, theGridIsATableOfItsCellsUnderTheirColumnHeaders)
{
    reach(Phase::Hiring);
    QTableWidget* table = grid();
    ASSERT_NE(table, nullptr);
    QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(table);
    ASSERT_NE(reader, nullptr);
    EXPECT_EQ(reader->role(), QAccessible::Table);
    ASSERT_NE(reader->tableInterface(), nullptr);
    ASSERT_EQ(reader->tableInterface()->rowCount(), 69);
    ASSERT_EQ(reader->tableInterface()->columnCount(), 5);

    for (int column = 0; column < 5; ++column) {
        // The header row comes first, after the corner of the hidden header column.
        QAccessibleInterface* header = reader->child(1 + column);
        ASSERT_NE(header, nullptr);
        EXPECT_EQ(header->role(), QAccessible::ColumnHeader);
        EXPECT_EQ(nameOf(header), table->horizontalHeaderItem(column)->text());
        for (int row = 0; row < 69; ++row) {
            SCOPED_TRACE(testing::Message() << "cell " << row << ", " << column);
            QAccessibleInterface* cell = gridCell(row, column);
            ASSERT_NE(cell, nullptr);
            EXPECT_EQ(cell->role(), QAccessible::Cell);
            EXPECT_EQ(nameOf(cell), table->item(row, column)->text());
        }
    }
}

class GridPress : public AccessibilityTest, public ::testing::WithParamInterface<int> {};

// A reader's press on any cell of a row hires it once the reader's call has returned, exactly
// once; a press on another cell of the row releases it. The row's action cell becomes the
// current cell, as after a click, and is the one a reader finds in the grid's focus.
TEST_P(GridPress, aPressOnAnyCellOfARowHiresItOnceAndAPressOnAnotherReleasesIt)
{
    reach(Phase::Hiring);
    const int column = GetParam();
    const int row = 5 + 7 * column;
    toggle(gridCell(row, column));
    EXPECT_EQ(game.ledger.numbooked, 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return game.ledger.numbooked > 0; }, 2000));
    settle();
    EXPECT_EQ(game.ledger.numbooked, 1);
    EXPECT_TRUE(game.ledger.rows[static_cast<std::size_t>(row)].hired);
    EXPECT_EQ(nameOf(gridCell(row, 4)), QStringLiteral("Click To Unbook"));
    EXPECT_EQ(grid()->currentRow(), row);
    EXPECT_EQ(grid()->currentColumn(), 4);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(grid())->focusChild(), gridCell(row, 4));

    toggle(gridCell(row, (column + 2) % 5));
    ASSERT_TRUE(QTest::qWaitFor([&] { return game.ledger.numbooked == 0; }, 2000));
    settle();
    EXPECT_EQ(game.ledger.numbooked, 0);
    EXPECT_FALSE(game.ledger.rows[static_cast<std::size_t>(row)].hired);
    EXPECT_EQ(nameOf(gridCell(row, 4)), QStringLiteral("Click To Hire"));
    EXPECT_TRUE(messages.shown.empty());
}

INSTANTIATE_TEST_SUITE_P(Columns, GridPress, ::testing::Range(0, 5));

// With the grid known to a reader, a mouse click on a cell still hires or releases its row
// exactly once.
TEST_F(AccessibilityTest, aMouseClickOnACellStillTogglesItsRowExactlyOnce)
{
    reach(Phase::Hiring);
    ASSERT_NE(gridCell(2, 0), nullptr);

    clickCell(2, 0);
    settle();
    EXPECT_EQ(game.ledger.numbooked, 1);
    EXPECT_TRUE(game.ledger.rows[2].hired);
    clickCell(2, 3);
    settle();
    EXPECT_EQ(game.ledger.numbooked, 0);
    EXPECT_FALSE(game.ledger.rows[2].hired);
}

// Presses queued one after the other hire one row each; with 14 hired, a press on another row
// gets the message and hires nobody, and a press on a hired row still releases it.
TEST_F(AccessibilityTest, aFifteenthHireByAReaderGetsTheMessageWhileAHiredRowStillReleases)
{
    reach(Phase::Hiring);
    for (int row = 0; row < 14; ++row)
        toggle(gridCell(row, row % 5));
    ASSERT_TRUE(QTest::qWaitFor([&] { return game.ledger.numbooked == 14; }, 2000));
    EXPECT_TRUE(messages.shown.empty());

    toggle(gridCell(40, 0));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !messages.shown.empty(); }, 2000));
    settle();
    ASSERT_EQ(messages.shown.size(), 1U);
    EXPECT_EQ(messages.shown[0].text, kAlreadyChosen14);
    EXPECT_FALSE(game.ledger.rows[40].hired);
    EXPECT_EQ(nameOf(gridCell(40, 4)), QStringLiteral("Click To Hire"));
    EXPECT_EQ(game.ledger.numbooked, 14);

    toggle(gridCell(3, 1));
    ASSERT_TRUE(QTest::qWaitFor([&] { return game.ledger.numbooked == 13; }, 2000));
    EXPECT_EQ(messages.shown.size(), 1U);
}

class PressUnderABox : public AccessibilityTest, public ::testing::WithParamInterface<bool> {};

// While a message box is up the game's windows take no clicks, and no press either: neither
// a cell's nor a button's, whose click follows the press a moment later.
TEST_P(PressUnderABox, isLostLikeAClick)
{
    reach(Phase::Hiring);
    const bool onGrid = GetParam();
    const auto pressIt = [&] {
        if (onGrid)
            toggle(gridCell(7, 0));
        else
            press(button(QStringLiteral("OK")));
    };
    const auto happened = [&] {
        return onGrid ? game.ledger.numbooked == 1 : messages.shown.size() == 1;
    };
    QDialog box(&shown());
    box.setModal(true);
    box.show();
    ASSERT_EQ(QApplication::activeModalWidget(), &box);

    pressIt();
    QTest::qWait(300);
    EXPECT_FALSE(happened());
    EXPECT_FALSE(grid()->selectionModel()->hasSelection());

    box.hide();
    pressIt();
    ASSERT_TRUE(QTest::qWaitFor(happened, 2000));
    settle();
    EXPECT_EQ(game.ledger.numbooked, onGrid ? 1 : 0);
    EXPECT_EQ(messages.shown.size(), onGrid ? 0U : 1U);
}

INSTANTIATE_TEST_SUITE_P(Targets, PressUnderABox, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "GridCell" : "OkButton"; });

// A press on a picker entry books it into the slot that opened the picker, as a click does.
TEST_F(AccessibilityTest, aPressOnAPickerEntryBooksItIntoTheOpenedSlotAndClosesThePicker)
{
    QListWidget* picker = openPicker();
    ASSERT_TRUE(picker != nullptr && picker->isVisible());
    ASSERT_EQ(game.card.bookwhich, (SlotRef{1, Side::A}));

    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(picker);
    ASSERT_NE(list, nullptr);
    QAccessibleInterface* entry = list->child(3);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->role(), QAccessible::ListItem);
    const HireRow shownRow = game.card.List1[3];
    ASSERT_EQ(nameOf(entry), QString::fromStdString(pickerEntry(shownRow)));
    const std::string name = shownRow.name;

    toggle(entry);
    EXPECT_TRUE(picker->isVisible());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !picker->isVisible(); }, 2000));
    settle();
    EXPECT_EQ(game.card.slot(1, Side::A), name);
    EXPECT_EQ(game.card.List1.size(), 13U);
    EXPECT_EQ(std::count(game.card.List1.begin(), game.card.List1.end(), shownRow), 0);
    EXPECT_FALSE(game.card.pickerOpen);
}

// The report box gives the reader the whole report, line by line.
TEST_F(AccessibilityTest, theReportIsReadWholeFromTheReportBox)
{
    reach(Phase::Results);
    auto* box = widgetOf<QPlainTextEdit>(&shown(), Form5View::report);
    ASSERT_NE(box, nullptr);
    QAccessibleInterface* report = QAccessible::queryAccessibleInterface(box);
    ASSERT_NE(report, nullptr);
    ASSERT_NE(report->textInterface(), nullptr);

    QString expected = QString::fromStdString(game.report.text);
    expected.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    ASSERT_GT(expected.count(QLatin1Char('\n')), 10);
    const QAccessibleTextInterface* text = report->textInterface();
    EXPECT_EQ(text->text(0, text->characterCount()), expected);
}

class VenueZone : public AccessibilityTest, public ::testing::WithParamInterface<int> {};

// The invisible zone over a venue row is found by the venue's name and chooses that venue.
TEST_P(VenueZone, isNamedAfterItsVenueAndPressingItChoosesThatVenue)
{
    const Venue& venue = venueOfRow(GetParam());
    reach(Phase::VenueChoice);

    press(button(
        QString::fromUtf8(venue.venuename.data(), static_cast<qsizetype>(venue.venuename.size()))));

    ASSERT_TRUE(QTest::qWaitFor([&] { return flow->shownPhase() == Phase::Hiring; }, 2000));
    ASSERT_TRUE(game.venue.has_value());
    EXPECT_EQ(game.venue->venuename, venue.venuename);
}

INSTANTIATE_TEST_SUITE_P(Rows, VenueZone, ::testing::Range(1, kVenueCount + 1));

} // namespace

void PrintTo(Phase phase, std::ostream* out)
{
    *out << kPhaseNames[static_cast<int>(phase)];
}

} // namespace zf
