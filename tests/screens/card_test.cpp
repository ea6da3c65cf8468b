// SPDX-License-Identifier: MIT
// The card window: booking from the picker, the winner arrows, Clear, and the two ways out.

#include "screens_fixture.h"

#include "message_box.h"
#include "qt_values.h"

#include <QAbstractButton>
#include <QLabel>
#include <QListWidget>

namespace zf::test {
namespace {

// Drives the card window by clicks and compares what it shows with the rules' state in game.card.
// Every test starts from a freshly opened card, which SetUp reaches by way of hiring. Tests
// usually take the slot texts or picker entries before a click and compare them afterwards, so
// that unwanted changes elsewhere on the card show up as well. Arrow marks are judged by the
// painted background, lit or unlit.
const QColor kLit = qcolour(Form4View::arrowBack(true));
const QColor kUnlit = qcolour(Form4View::arrowBack(false));

class CardTest : public ScreensTest {
protected:
    // The base fixture has to be set up before the windows are used, and the card is reached only
    // through hiring.
    void SetUp() override
    {
        ScreensTest::SetUp();
        toHiring();
        toCard();
    }

    // Reads the entries from the widget itself, whereas cardEntries builds them from
    // game.card.List1. Comparing the two shows that the picker follows the rules' list in content
    // and order.
    QStringList pickerEntries() const
    {
        QStringList entries;
        for (int i = 0; i < picker()->count(); ++i)
            entries << picker()->item(i)->text();
        return entries;
    }

    QStringList cardEntries() const
    {
        QStringList entries;
        for (const HireRow& row : game.card.List1)
            entries << QString::fromStdString(pickerEntry(row));
        return entries;
    }

    // Goes match by match, side A before side B, so match n has its sides at 2(n - 1) and 2(n - 1)
    // + 1. Match 7 is at 12 and 13.
    QStringList slotTexts() const
    {
        QStringList texts;
        for (int n = 1; n <= kMatchCount; ++n) {
            for (Side side : {Side::A, Side::B})
                texts << text(Form4View::slot(n, side));
        }
        return texts;
    }
};

TEST_F(CardTest, theCardOpensEmptyWithAllFourteenHiresInThePickerInNameOrder)
{
    EXPECT_EQ(slotTexts(), QStringList(kSlotCount, "< Click To Book >"));
    EXPECT_FALSE(picker()->isVisible());
    EXPECT_EQ(pickerEntries(), cardEntries());
    EXPECT_EQ(pickerEntries().size(), 14);
    for (int n = 1; n <= kMatchCount; ++n) {
        EXPECT_EQ(paintedBackColour(Form4View::arrow(n, Side::A)), kUnlit);
        EXPECT_EQ(paintedBackColour(Form4View::arrow(n, Side::B)), kUnlit);
    }
}

TEST_F(CardTest, pickingAnEntryBooksItsNameAndTakesItOutOfThePicker)
{
    click(Form4View::slot(3, Side::B));
    ASSERT_TRUE(picker()->isVisible());
    // Taken before the pick, because the booked entry leaves the list.
    const QStringList before = pickerEntries();
    const QString entry = before[2];
    clickEntry(2);

    // An entry is the name followed by " (Draw" and more, while the slot shows the name alone.
    const QString name = entry.left(entry.indexOf(" (Draw"));
    EXPECT_EQ(text(Form4View::slot(3, Side::B)), name);
    EXPECT_FALSE(picker()->isVisible());
    // Only the third entry may go; the others must keep their order.
    QStringList expected = before;
    expected.removeAt(2);
    EXPECT_EQ(pickerEntries(), expected);
}

TEST_F(CardTest, aBookedSlotNeitherOpensThePickerNorChanges)
{
    click(Form4View::slot(2, Side::A));
    clickEntry(0);
    const QString booked = text(Form4View::slot(2, Side::A));
    // The second click on the same slot must leave both the widget and the rules' pickerOpen flag
    // closed.
    click(Form4View::slot(2, Side::A));
    EXPECT_FALSE(picker()->isVisible());
    EXPECT_FALSE(game.card.pickerOpen);
    EXPECT_EQ(text(Form4View::slot(2, Side::A)), booked);
}

TEST_F(CardTest, theOpenPickerLiesOverEveryControlThatTakesAClick)
{
    click(Form4View::slot(1, Side::A));
    ASSERT_TRUE(picker()->isVisible());
    const auto clickable = current().findChildren<QAbstractButton*>(Qt::FindDirectChildrenOnly);
    // 14 slots, 14 arrows, 7 Clear labels and the 2 ways out, 37 in all. A new clickable control
    // has to be added to this sum.
    ASSERT_EQ(clickable.size(), 14 + 14 + 7 + 2);
    for (const QAbstractButton* label : clickable) {
        const QPoint centre = label->geometry().center();
        // childAt may return a widget inside the list, such as its viewport, so a descendant of
        // the picker counts too.
        QWidget* top = current().childAt(centre);
        EXPECT_TRUE(top == picker() || picker()->isAncestorOf(top))
            << qPrintable(label->objectName()) << " can still be clicked";
        // The centre alone would miss a control whose edge reaches past the picker and could be
        // clicked there.
        EXPECT_TRUE(picker()->geometry().contains(label->geometry()))
            << qPrintable(label->objectName()) << " sticks out of the picker";
    }
}

TEST_F(CardTest, afterTheFourteenthBookingNoSlotOpensThePicker)
{
    bookAll();
    EXPECT_TRUE(pickerEntries().isEmpty());
    const QStringList booked = slotTexts();
    // One slot each from the first, a middle and the last match.
    for (const Control& slot :
         {Form4View::slot(1, Side::A), Form4View::slot(4, Side::B), Form4View::slot(7, Side::B)}) {
        click(slot);
        EXPECT_FALSE(picker()->isVisible());
    }
    EXPECT_EQ(slotTexts(), booked);
}

// One click and the colours both arrows of the row must have after it.
struct ArrowStep {
    Side arrow;
    QColor a;
    QColor b;
};

// The second click on B repeats the first and must leave it lit, so an arrow is no on-off switch.
// The click on A then moves the light across.
TEST_F(CardTest, theClickedArrowLightsAndTheOtherOfItsRowGoesOut)
{
    // Match 4 is still empty: a mark needs no booking, and stays when both sides are booked.
    // clang-format off
    const ArrowStep steps[] = {
        {Side::B, kUnlit, kLit},
        {Side::B, kUnlit, kLit},
        {Side::A, kLit, kUnlit},
    };
    // clang-format on
    for (const ArrowStep& step : steps) {
        const Control arrow = Form4View::arrow(4, step.arrow);
        click(arrow);
        EXPECT_EQ(paintedBackColour(Form4View::arrow(4, Side::A)), step.a)
            << "after " << arrow.name;
        EXPECT_EQ(paintedBackColour(Form4View::arrow(4, Side::B)), step.b)
            << "after " << arrow.name;
    }
    bookAll();
    EXPECT_EQ(paintedBackColour(Form4View::arrow(4, Side::A)), kLit);
    EXPECT_EQ(game.card.mark(4), WinnerMark::SideA);
}

TEST_F(CardTest, clearOnMatchSevenEmptiesOnlyTheChampionshipRow)
{
    bookAll();
    click(Form4View::arrow(7, Side::A));
    click(Form4View::arrow(1, Side::B));
    QStringList expected = slotTexts();
    // Keep the two names before the next line overwrites them in the expected texts.
    const QStringList freed = {expected[12], expected[13]};
    expected[12] = expected[13] = "< Click To Book >";

    click(Form4View::clear(7));
    EXPECT_EQ(slotTexts(), expected);
    EXPECT_EQ(paintedBackColour(Form4View::arrow(7, Side::A)), kUnlit);
    EXPECT_EQ(paintedBackColour(Form4View::arrow(7, Side::B)), kUnlit);
    // The mark on match 1 was set only to show that Clear leaves other rows alone.
    EXPECT_EQ(paintedBackColour(Form4View::arrow(1, Side::B)), kLit);
    EXPECT_EQ(pickerEntries(), cardEntries());
    ASSERT_EQ(pickerEntries().size(), 2);
    // The freed names may stand in either order in the picker, so each is looked up. The " (Draw"
    // ending keeps a name from matching a longer one that begins with it.
    for (const QString& name : freed)
        EXPECT_TRUE(pickerEntries().filter(name + " (Draw").size() == 1) << qPrintable(name);
}

TEST_F(CardTest, confirmWithOneEmptySlotShowsTheMessageAndChangesNothing)
{
    bookAll();
    // Clearing match 7 and booking only its side A again leaves 13 slots filled and 7 B empty.
    click(Form4View::clear(7));
    click(Form4View::slot(7, Side::A));
    clickEntry(0);
    const QStringList booked = slotTexts();
    const std::string report = game.report.text;

    click(Form4View::confirm);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, kCardNotFinished);
    EXPECT_EQ(game.phase, Phase::Card);
    // The card must be the only window on screen, so no results window may have opened beside it.
    EXPECT_EQ(visibleWindows(), std::vector<GameWindow*>{flow->window(Phase::Card)});
    EXPECT_EQ(slotTexts(), booked);
    EXPECT_EQ(game.report.text, report);
}

TEST_F(CardTest, backAnsweredNoKeepsTheCardAndYesThenOkShowsAnEmptyCard)
{
    click(Form4View::slot(1, Side::A));
    clickEntry(0);
    // A booking and a mark, so that both can be seen to survive No and to be gone after Yes.
    click(Form4View::arrow(1, Side::A));
    const QStringList booked = slotTexts();

    // The answer is set before the click, because the question is asked while the click is
    // handled.
    messages.answer(Answer::No);
    click(Form4View::back);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, kBackToHiringQuestion);
    EXPECT_EQ(messages.shown[0].buttons, Buttons::YesNo);
    EXPECT_EQ(game.phase, Phase::Card);
    EXPECT_EQ(slotTexts(), booked);
    EXPECT_EQ(paintedBackColour(Form4View::arrow(1, Side::A)), kLit);

    messages.answer(Answer::Yes);
    click(Form4View::back);
    ASSERT_EQ(game.phase, Phase::Hiring);
    // No performer is hired again here, so reaching the card shows that the 14 hires outlived the
    // way back.
    click(Form3View::ok);
    ASSERT_EQ(game.phase, Phase::Card);
    EXPECT_EQ(slotTexts(), QStringList(kSlotCount, "< Click To Book >"));
    EXPECT_EQ(paintedBackColour(Form4View::arrow(1, Side::A)), kUnlit);
    EXPECT_FALSE(picker()->isVisible());
    // The performer booked before going back is in the picker again.
    EXPECT_EQ(pickerEntries().size(), 14);
}

} // namespace
} // namespace zf::test
