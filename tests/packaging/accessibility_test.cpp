// What a screen reader finds on the five windows, asked in process through QAccessible.

#include "accessibility.h"
#include "fakes.h"
#include "game.h"
#include "game_state.h"
#include "game_window.h"
#include "labels.h"
#include "match_card.h"
#include "message_box.h"
#include "random_source.h"
#include "screen_flow.h"
#include "venue.h"

#include <QAccessible>
#include <QApplication>
#include <QDialog>
#include <QHeaderView>
#include <QListView>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QStandardItemModel>
#include <QStringListModel>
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

class AccessibilityTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        installAccessibility();
        flow = std::make_unique<ScreenFlow>(game, random, messages, end);
        flow->start();
    }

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

    static void press(QAccessibleInterface* item)
    {
        ASSERT_NE(item, nullptr);
        ASSERT_NE(item->actionInterface(), nullptr);
        item->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    }

    QTableWidget* grid() const { return shown().findChild<QTableWidget*>(QStringLiteral("grid")); }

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

    // Takes the game on to a phase by the rules' own moves and puts its window on screen.
    void reach(Phase phase)
    {
        if (phase >= Phase::VenueChoice) {
            ASSERT_TRUE(bringItOn(game, random));
        }
        if (phase >= Phase::Hiring) {
            ASSERT_TRUE(chooseVenue(game, 1));
        }
        if (phase >= Phase::Card) {
            ASSERT_TRUE(sortRows(game, SortKey::Fee));
            for (int row = 0; row < 14; ++row)
                ASSERT_EQ(toggleHire(game, row, messages), ToggleOutcome::Hired);
            ASSERT_TRUE(confirmHires(game, messages));
        }
        if (phase >= Phase::Results) {
            for (int n = 1; n <= 7; ++n) {
                for (Side side : {Side::A, Side::B}) {
                    ASSERT_TRUE(openSlot(game, {n, side}));
                    ASSERT_TRUE(pickPerformer(game, 0));
                }
            }
            ASSERT_TRUE(confirmShow(game, random, messages));
        }
        ASSERT_EQ(game.phase, phase);
        flow->showPhase(phase);
    }

    GameState game;
    ClockRandomSource random;
    test::FakeMessageBox messages;
    test::FakeProgramEnd end;
    std::unique_ptr<ScreenFlow> flow;
};

class EveryWindow : public AccessibilityTest, public ::testing::WithParamInterface<Phase> {};

// Every click label is a button named by its text whose one action is "Press", and no reader
// can give it the keyboard focus; every other label is a static text named by its text.
TEST_P(EveryWindow, clickLabelsArePressableButtonsAndOtherLabelsReadAsTheirText)
{
    reach(GetParam());
    int buttons = 0;
    for (QLabel* label : shown().findChildren<QLabel*>()) {
        QAccessibleInterface* item = QAccessible::queryAccessibleInterface(label);
        ASSERT_NE(item, nullptr);
        SCOPED_TRACE(qPrintable(label->objectName()));
        if (qobject_cast<ClickLabel*>(label) == nullptr) {
            EXPECT_EQ(item->role(), QAccessible::StaticText);
            EXPECT_EQ(nameOf(item), label->text());
            continue;
        }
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

INSTANTIATE_TEST_SUITE_P(Phases, EveryWindow,
                         ::testing::Values(Phase::Title, Phase::VenueChoice, Phase::Hiring,
                                           Phase::Card, Phase::Results),
                         phaseName);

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
    EXPECT_EQ(end.calls, 0);

    ASSERT_TRUE(QTest::qWaitFor([&] { return end.calls == 1; }, 2000));
    ASSERT_EQ(messages.shown.size(), 1U);
    EXPECT_EQ(messages.shown[0].text, kMerryChristmas);
}

// The picker a slot's press opens lists the hired performers to the reader, entry by entry.
TEST_F(AccessibilityTest, aSlotsPressOpensThePickerWhoseEntriesAreReadAsShown)
{
    reach(Phase::Card);
    auto* picker = shown().findChild<QListWidget*>(QStringLiteral("List1"));
    ASSERT_NE(picker, nullptr);

    press(button(QStringLiteral("< Click To Book >")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return picker->isVisible(); }, 2000));

    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(picker);
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->childCount(), static_cast<int>(game.card.List1.size()));
    ASSERT_EQ(game.card.List1.size(), 14U);
    for (int i = 0; i < list->childCount(); ++i) {
        const std::string entry = pickerEntry(game.card.List1[static_cast<std::size_t>(i)]);
        EXPECT_EQ(nameOf(list->child(i)), QString::fromStdString(entry));
    }
}

// The grid reads as a table of its cells under their column headers; a point on screen finds
// the cell drawn there, and a row scrolled out of sight reads as not showing.
TEST_F(AccessibilityTest, theGridIsATableOfItsCellsUnderTheirHeadersFoundByTheirPlaceOnScreen)
{
    reach(Phase::Hiring);
    QTableWidget* table = grid();
    ASSERT_NE(table, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&shown()));
    QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(table);
    ASSERT_NE(reader, nullptr);
    EXPECT_EQ(reader->role(), QAccessible::Table);
    ASSERT_NE(reader->tableInterface(), nullptr);
    ASSERT_EQ(reader->tableInterface()->rowCount(), 69);
    ASSERT_EQ(reader->tableInterface()->columnCount(), 5);
    ASSERT_EQ(reader->childCount(), 70 * 6) << "the header row and the header column count";

    for (int row = 0; row < 69; ++row) {
        for (int column = 0; column < 5; ++column) {
            SCOPED_TRACE(testing::Message() << "cell " << row << ", " << column);
            QAccessibleInterface* cell = gridCell(row, column);
            ASSERT_NE(cell, nullptr);
            EXPECT_EQ(cell->role(), QAccessible::Cell);
            EXPECT_EQ(nameOf(cell), table->item(row, column)->text());
            const int index = (row + 1) * 6 + column + 1;
            EXPECT_EQ(reader->indexOfChild(cell), index);
            EXPECT_EQ(reader->child(index), cell);
            ASSERT_NE(cell->tableCellInterface(), nullptr);
            const QList<QAccessibleInterface*> headers =
                cell->tableCellInterface()->columnHeaderCells();
            ASSERT_EQ(headers.size(), 1);
            EXPECT_EQ(headers[0]->role(), QAccessible::ColumnHeader);
            EXPECT_EQ(nameOf(headers[0]), table->horizontalHeaderItem(column)->text());
            EXPECT_TRUE(cell->tableCellInterface()->rowHeaderCells().isEmpty())
                << "the row headers are hidden";
        }
    }

    QTableWidgetItem* item = table->item(3, 1);
    const QRect onScreen = table->visualItemRect(item).translated(
        table->viewport()->mapToGlobal(QPoint(0, 0)));
    EXPECT_EQ(gridCell(3, 1)->rect(), onScreen);
    EXPECT_EQ(reader->childAt(onScreen.center().x(), onScreen.center().y()), gridCell(3, 1));
    EXPECT_FALSE(gridCell(3, 1)->state().invisible);
    EXPECT_TRUE(gridCell(68, 1)->state().invisible) << "the last row is scrolled out of sight";
}

// Qt's item views tell a reader of their current cell by its place among the view's children:
// a grid and a list keep their cells in the places Qt's own tables give them, with the grid's
// row headers hidden, as on the hiring window, or shown.
TEST_F(AccessibilityTest, gridAndListCellsSitAmongTheirViewsChildrenWhereQtsOwnTablesHaveThem)
{
    constexpr int kRows = 4;
    constexpr int kColumns = 3;
    QStandardItemModel model(kRows, kColumns);
    for (bool rowHeaders : {false, true}) {
        SCOPED_TRACE(rowHeaders ? "row headers shown" : "row headers hidden");
        QTableView qtGrid;
        qtGrid.setModel(&model);
        QTableWidget grid(kRows, kColumns);
        qtGrid.verticalHeader()->setHidden(!rowHeaders);
        grid.verticalHeader()->setHidden(!rowHeaders);
        QAccessibleInterface* theirs = QAccessible::queryAccessibleInterface(&qtGrid);
        QAccessibleInterface* ours = QAccessible::queryAccessibleInterface(&grid);
        ASSERT_NE(theirs->tableInterface(), nullptr);
        ASSERT_NE(ours->tableInterface(), nullptr);
        ASSERT_EQ(ours->childCount(), theirs->childCount());
        for (int row = 0; row < kRows; ++row) {
            for (int column = 0; column < kColumns; ++column) {
                EXPECT_EQ(ours->indexOfChild(ours->tableInterface()->cellAt(row, column)),
                          theirs->indexOfChild(theirs->tableInterface()->cellAt(row, column)))
                    << "cell " << row << ", " << column;
            }
        }
    }

    QStringListModel entries({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
    QListView qtList;
    qtList.setModel(&entries);
    QListWidget list;
    list.addItems(entries.stringList());
    QAccessibleInterface* theirs = QAccessible::queryAccessibleInterface(&qtList);
    QAccessibleInterface* ours = QAccessible::queryAccessibleInterface(&list);
    ASSERT_EQ(ours->childCount(), theirs->childCount());
    for (int row = 0; row < entries.rowCount(); ++row) {
        EXPECT_EQ(ours->indexOfChild(ours->tableInterface()->cellAt(row, 0)),
                  theirs->indexOfChild(theirs->tableInterface()->cellAt(row, 0)))
            << "entry " << row;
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
    QAccessibleInterface* cell = gridCell(row, column);
    ASSERT_NE(cell, nullptr);
    ASSERT_NE(cell->actionInterface(), nullptr);
    EXPECT_EQ(cell->actionInterface()->actionNames(),
              QStringList{QAccessibleActionInterface::pressAction()});

    press(cell);
    EXPECT_EQ(game.ledger.numbooked, 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return game.ledger.numbooked > 0; }, 2000));
    settle();
    EXPECT_EQ(game.ledger.numbooked, 1);
    EXPECT_TRUE(game.ledger.rows[static_cast<std::size_t>(row)].hired);
    EXPECT_EQ(nameOf(gridCell(row, 4)), QStringLiteral("Click To Unbook"));
    EXPECT_EQ(grid()->currentRow(), row);
    EXPECT_EQ(grid()->currentColumn(), 4);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(grid())->focusChild(), gridCell(row, 4));

    press(gridCell(row, (column + 2) % 5));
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
    QTableWidget* table = grid();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&shown()));
    ASSERT_NE(gridCell(2, 0), nullptr);
    const auto click = [&](int row, int column) {
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {},
                          table->visualItemRect(table->item(row, column)).center());
        settle();
    };

    click(2, 0);
    EXPECT_EQ(game.ledger.numbooked, 1);
    EXPECT_TRUE(game.ledger.rows[2].hired);
    click(2, 3);
    EXPECT_EQ(game.ledger.numbooked, 0);
    EXPECT_FALSE(game.ledger.rows[2].hired);
}

// Presses queued one after the other hire one row each; with 14 hired, a press on another row
// gets the message and hires nobody, and a press on a hired row still releases it.
TEST_F(AccessibilityTest, aFifteenthHireByAReaderGetsTheMessageWhileAHiredRowStillReleases)
{
    reach(Phase::Hiring);
    for (int row = 0; row < 14; ++row)
        press(gridCell(row, row % 5));
    ASSERT_TRUE(QTest::qWaitFor([&] { return game.ledger.numbooked == 14; }, 2000));
    EXPECT_TRUE(messages.shown.empty());

    press(gridCell(40, 0));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !messages.shown.empty(); }, 2000));
    settle();
    ASSERT_EQ(messages.shown.size(), 1U);
    EXPECT_EQ(messages.shown[0].text, kAlreadyChosen14);
    EXPECT_FALSE(game.ledger.rows[40].hired);
    EXPECT_EQ(nameOf(gridCell(40, 4)), QStringLiteral("Click To Hire"));
    EXPECT_EQ(game.ledger.numbooked, 14);

    press(gridCell(3, 1));
    ASSERT_TRUE(QTest::qWaitFor([&] { return game.ledger.numbooked == 13; }, 2000));
    EXPECT_EQ(messages.shown.size(), 1U);
}

// While a message box is up the game's windows take no clicks, and no press either.
TEST_F(AccessibilityTest, aPressWhileAMessageBoxIsUpIsLostLikeAClick)
{
    reach(Phase::Hiring);
    QDialog box(&shown());
    box.setModal(true);
    box.show();
    ASSERT_EQ(QApplication::activeModalWidget(), &box);

    press(gridCell(7, 0));
    settle();
    EXPECT_EQ(game.ledger.numbooked, 0);

    box.hide();
    press(gridCell(7, 0));
    ASSERT_TRUE(QTest::qWaitFor([&] { return game.ledger.numbooked == 1; }, 2000));
    EXPECT_TRUE(game.ledger.rows[7].hired);
}

// A press on a picker entry books it into the slot that opened the picker, as a click does.
TEST_F(AccessibilityTest, aPressOnAPickerEntryBooksItIntoTheOpenedSlotAndClosesThePicker)
{
    reach(Phase::Card);
    auto* picker = shown().findChild<QListWidget*>(QStringLiteral("List1"));
    ASSERT_NE(picker, nullptr);
    press(button(QStringLiteral("< Click To Book >")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return picker->isVisible(); }, 2000));
    ASSERT_EQ(game.card.bookwhich, (SlotRef{1, Side::A}));

    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(picker);
    ASSERT_NE(list, nullptr);
    QAccessibleInterface* entry = list->child(3);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->role(), QAccessible::ListItem);
    const HireRow shownRow = game.card.List1[3];
    ASSERT_EQ(nameOf(entry), QString::fromStdString(pickerEntry(shownRow)));
    const std::string name = shownRow.name;

    press(entry);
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
    auto* box = shown().findChild<QPlainTextEdit*>(QStringLiteral("Text1"));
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

    press(button(QString::fromUtf8(venue.venuename.data(),
                                   static_cast<qsizetype>(venue.venuename.size()))));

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
