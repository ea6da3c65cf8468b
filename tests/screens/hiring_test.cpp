// SPDX-License-Identifier: MIT
// The hiring window: clicks on the grid, the counters, the sort and the two ways out.

#include "screens_fixture.h"

#include "message_box.h"

#include <QComboBox>
#include <QImage>
#include <QTableWidget>

#include <algorithm>

namespace zf::test {
namespace {

// The tests compare this list as a whole, before and after an action, so the order of the three
// texts must match the literal lists, such as {"0", "0", "81000"}.
class HiringTest : public ScreensTest {
protected:
    // The three counters as shown: number booked, costing, money left.
    QStringList counters() const
    {
        return {text(Form3View::numbooked), text(Form3View::costing), text(Form3View::moneyleft)};
    }
};

// The parameter is the column clicked, 0 to 4, so each column of the grid gets a run of its own.
class HireByColumnTest : public ScreensTest, public ::testing::WithParamInterface<int> {};

TEST_P(HireByColumnTest, aClickOnAnyCellOfARowHiresItAndASecondClickAnywhereReleasesIt)
{
    toHiring(1);
    const int column = GetParam();
    const int row = 5;
    // The fee is read off the grid's fourth column before the click, so the expected sums follow
    // the roster instead of a fixed number.
    const int fee = shownRows()[row].texts[3].toInt();

    clickCell(row, column);
    ShownRow shown = shownRows()[row];
    EXPECT_TRUE(shown.yellow);
    EXPECT_EQ(shown.texts[4], "Click To Unbook");
    EXPECT_EQ(text(Form3View::numbooked), "1");
    EXPECT_EQ(text(Form3View::costing), QString::number(fee));
    // A fee of 1000, for example, would have to leave 85000 - 50 - 1000 = 83950.
    EXPECT_EQ(text(Form3View::moneyleft), QString::number(85000 - 50 - fee));
    EXPECT_EQ(grid()->currentRow(), row);
    // The current cell ends in the action column whichever column was clicked.
    EXPECT_EQ(grid()->currentColumn(), 4);

    // Two columns further on, wrapping round, is a different cell in each run: column 0 goes to 2,
    // column 4 to (4 + 2) % 5 = 1.
    clickCell(row, (column + 2) % 5);
    shown = shownRows()[row];
    EXPECT_FALSE(shown.yellow);
    EXPECT_EQ(shown.texts[4], "Click To Hire");
    EXPECT_EQ(text(Form3View::numbooked), "0");
    EXPECT_EQ(text(Form3View::costing), "0");
    EXPECT_EQ(text(Form3View::moneyleft), "84950");
    EXPECT_TRUE(messages.shown.empty());
}

INSTANTIATE_TEST_SUITE_P(Columns, HireByColumnTest, ::testing::Range(0, 5));

TEST_F(HiringTest, aFifteenthHireIsRefusedWithTheMessageWhileAHiredRowStillReleases)
{
    toHiring(1);
    // Rows 0 to 13 fill the show, which leaves row 40 unhired for the refused click and row 3
    // hired for the release.
    for (int row = 0; row < 14; ++row)
        clickCell(row);
    const auto before = shownRows();
    const QString costing = text(Form3View::costing);

    clickCell(40, 0);
    // This has to stop the test on failure, because the next line indexes the first message.
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, kAlreadyChosen14);
    EXPECT_EQ(shownRows()[40].texts, before[40].texts);
    EXPECT_FALSE(shownRows()[40].yellow);
    EXPECT_EQ(text(Form3View::numbooked), "14");
    EXPECT_EQ(text(Form3View::costing), costing);

    // With the show still full, a click on a hired row must release it without a second message,
    // so the message count stays at 1 and the bookings fall from 14 to 13.
    clickCell(3, 1);
    EXPECT_EQ(messages.shown.size(), 1u);
    EXPECT_FALSE(shownRows()[3].yellow);
    EXPECT_EQ(text(Form3View::numbooked), "13");
}

TEST_F(HiringTest, aSortKeyTakesEffectOnGoAndHiredRowsStayYellowWhereverTheyMove)
{
    toHiring(1);
    clickCell(0);
    clickCell(30);
    // Names are kept rather than row numbers, since the sort moves the rows and only the name
    // still identifies a hire.
    const QString hiredA = shownRows()[0].texts[0];
    const QString hiredB = shownRows()[30].texts[0];
    const auto byName = shownRows();
    const QStringList before = counters();

    // Choosing the key alone must leave the rows as they are; the sort comes with the click on go
    // below.
    control<QComboBox>(Form3View::sortKey)->setCurrentText("Fee");
    const auto untouched = shownRows();
    ASSERT_EQ(untouched.size(), byName.size());
    for (std::size_t r = 0; r < byName.size(); ++r)
        EXPECT_EQ(untouched[r].texts, byName[r].texts) << "choosing a key sorted row " << r;

    click(Form3View::go);
    const auto byFee = shownRows();
    ASSERT_EQ(byFee.size(), 69u);
    // Each fee is compared with the one above it, and equal fees may stand next to each other in
    // either order.
    for (std::size_t r = 1; r < byFee.size(); ++r)
        EXPECT_LE(byFee[r - 1].texts[3].toInt(), byFee[r].texts[3].toInt()) << "row " << r;
    for (const ShownRow& row : byFee) {
        // Yellow and the action text must go with the two names, which also catches a sort that
        // leaves the colour behind on rows 0 and 30.
        const bool hired = row.texts[0] == hiredA || row.texts[0] == hiredB;
        EXPECT_EQ(row.yellow, hired) << qPrintable(row.texts[0]);
        EXPECT_EQ(row.texts[4], hired ? "Click To Unbook" : "Click To Hire");
    }
    EXPECT_EQ(counters(), before);
}

// Every performer's fee set to 4000 before the venue is chosen: at the Dome 14 of them
// cost 56000 of the 45000 left.
TEST_F(HiringTest, overBudgetMoneyLeftShowsAMinusSignAndOkNamesTheCountBeforeTheMoney)
{
    click(Form1View::bringItOn);
    // The wages are overwritten between the title and the venue click, so the hiring window opens
    // with the new fees.
    std::fill(game.roster.wages.begin(), game.roster.wages.end(), 4000);
    click(Form2View::zone(5));
    for (int row = 0; row < 13; ++row)
        clickCell(row);
    // Thirteen hires cost 13 * 4000 = 52000, and 45000 - 52000 = -7000.
    EXPECT_EQ(text(Form3View::moneyleft), "-7000");
    // Both rules are broken here, with 13 hired and the money below zero, and only the message
    // about the count may come up. After the fourteenth hire the same button has just the money
    // left to complain about.
    click(Form3View::ok);
    clickCell(13);
    EXPECT_EQ(text(Form3View::moneyleft), "-11000");
    EXPECT_EQ(text(Form3View::costing), "56000");
    click(Form3View::ok);

    ASSERT_EQ(messages.shown.size(), 2u);
    EXPECT_EQ(messages.shown[0].text, kNeed14);
    EXPECT_EQ(messages.shown[1].text, kCantAfford);
    EXPECT_EQ(game.phase, Phase::Hiring);
    EXPECT_EQ(visibleWindows(), std::vector<GameWindow*>{flow->window(Phase::Hiring)});
}

TEST_F(HiringTest, backAndTheSameVenueAgainDropsEveryHireAndTheSortKey)
{
    toHiring(3);
    // A key other than the default is chosen and applied, so that finding "Name" and the ledger's
    // order afterwards proves a reset.
    control<QComboBox>(Form3View::sortKey)->setCurrentText("Draw");
    click(Form3View::go);
    for (int row = 0; row < 14; ++row)
        clickCell(row);
    click(Form3View::back);
    ASSERT_EQ(game.phase, Phase::VenueChoice);
    click(Form2View::zone(3));

    EXPECT_EQ(control<QComboBox>(Form3View::sortKey)->currentText(), "Name");
    EXPECT_EQ(counters(), QStringList({"0", "0", "81000"}));
    const auto rows = shownRows();
    for (std::size_t r = 0; r < rows.size(); ++r) {
        EXPECT_FALSE(rows[r].yellow) << qPrintable(rows[r].texts[0]);
        // The shown rows are matched one by one with the ledger's, so the order is checked along
        // with the names.
        EXPECT_EQ(rows[r].texts[0].toStdString(), game.ledger.rows[r].name);
    }
}

TEST_F(HiringTest, comingBackFromTheCardShowsTheSameHiresInNameOrderWithTheLastSortKey)
{
    toHiring(1);
    toCard(); // sorts by fee and hires the first 14 rows
    QStringList hired;
    // The hires and counters are taken from the ledger while the card is up, to be compared with
    // what the window shows after the return.
    for (const HireRow& row : game.ledger.rows) {
        if (row.hired)
            hired << QString::fromStdString(row.name);
    }
    const QStringList shown = {QString::number(game.ledger.numbooked),
                               QString::number(game.ledger.costing),
                               QString::number(game.ledger.moneyleft)};
    // The answer is set before the click because the question is put and answered while the click
    // is handled.
    messages.answer(Answer::Yes);
    click(Form4View::back);
    ASSERT_EQ(game.phase, Phase::Hiring);

    // The drop-down keeps "Fee" although the rows are back in name order: the key shown and the
    // order of the grid may differ until go is clicked again.
    EXPECT_EQ(control<QComboBox>(Form3View::sortKey)->currentText(), "Fee");
    EXPECT_EQ(counters(), shown);
    QStringList shownHired;
    QStringList names;
    for (const ShownRow& row : shownRows()) {
        names << row.texts[0];
        if (row.yellow)
            shownHired << row.texts[0];
    }
    const auto inNameOrder = [](const QString& a, const QString& b) {
        return nameBefore(a.toStdString(), b.toStdString());
    };
    EXPECT_TRUE(std::is_sorted(names.begin(), names.end(), inNameOrder));
    // Sorting by the same rule as the grid lets the two lists be compared entry by entry, whatever
    // order the ledger held.
    std::sort(hired.begin(), hired.end(), inNameOrder);
    EXPECT_EQ(shownHired, hired);
}

// The first row of a cell's dark pixels: the top of its capitals, digits and tall letters,
// which every name, number and action text has.
int inkTop(const QImage& shot, const QRect& cell)
{
    // The scan goes down line by line and stops at the first dark pixel, giving its distance from
    // the cell's top. The outermost pixel column on each side is left out.
    for (int y = cell.top(); y <= cell.bottom(); ++y) {
        for (int x = cell.left() + 1; x < cell.right(); ++x) {
            if (qGray(shot.pixel(x, y)) < 110)
                return y - cell.top();
        }
    }
    // A cell without dark pixels gives -1, which no real distance can be.
    return -1;
}

TEST_F(HiringTest, theTextsOfEveryCellOfARowStandOnOneLine)
{
    toHiring(1);
    QTableWidget* table = grid();
    ASSERT_NE(table, nullptr);
    // The picture is of the viewport, not the whole table, because visualItemRect() gives its
    // rectangles in viewport coordinates.
    const QImage shot = table->viewport()->grab().toImage();
    // The row at the bottom edge may be cut off, so the loop stops before it. Where no row reaches
    // the edge rowAt() gives -1, and the assertion below fails.
    const int shown = table->rowAt(table->viewport()->height() - 1);
    ASSERT_GT(shown, 10);
    for (int row = 0; row < shown; ++row) {
        const int numberTop = inkTop(shot, table->visualItemRect(table->item(row, 1)));
        // Greater than zero rules out both a cell without text (-1) and ink that touches the
        // cell's first pixel line.
        ASSERT_GT(numberTop, 0) << "no text in row " << row;
        for (int column : {0, 2, 3, 4}) {
            EXPECT_EQ(inkTop(shot, table->visualItemRect(table->item(row, column))), numberTop)
                << "row " << row << " (" << qPrintable(table->item(row, 0)->text()) << ") column "
                << column;
        }
    }
}

} // namespace
} // namespace zf::test
