// The card window: booking from the picker, the winner arrows, Clear, and the two ways out.

#include "screens_fixture.h"

#include "labels.h"
#include "message_box.h"

#include <QLabel>
#include <QListWidget>

namespace zf::test {
namespace {

const QColor kLit{0xC0, 0xC0, 0x00};
const QColor kUnlit{0x00, 0x00, 0x40};

class CardTest : public ScreensTest {
protected:
    void SetUp() override
    {
        ScreensTest::SetUp();
        toHiring();
        toCard();
    }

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

    QStringList slotTexts() const
    {
        QStringList texts;
        for (int n = 1; n <= kMatchCount; ++n) {
            for (Side side : {Side::A, Side::B})
                texts << text(("m" + slotCode(n, side)).c_str());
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
        EXPECT_EQ(paintedBackColour(("winner" + slotCode(n, Side::A)).c_str()), kUnlit);
        EXPECT_EQ(paintedBackColour(("winner" + slotCode(n, Side::B)).c_str()), kUnlit);
    }
}

TEST_F(CardTest, pickingAnEntryBooksItsNameAndTakesItOutOfThePicker)
{
    click("m3b");
    ASSERT_TRUE(picker()->isVisible());
    const QStringList before = pickerEntries();
    const QString entry = before[2];
    clickEntry(2);

    const QString name = entry.left(entry.indexOf(" (Draw"));
    EXPECT_EQ(text("m3b"), name);
    EXPECT_FALSE(picker()->isVisible());
    QStringList expected = before;
    expected.removeAt(2);
    EXPECT_EQ(pickerEntries(), expected);
}

TEST_F(CardTest, aBookedSlotNeitherOpensThePickerNorChanges)
{
    click("m2a");
    clickEntry(0);
    const QString booked = text("m2a");
    click("m2a");
    EXPECT_FALSE(picker()->isVisible());
    EXPECT_FALSE(game.card.pickerOpen);
    EXPECT_EQ(text("m2a"), booked);
}

TEST_F(CardTest, theOpenPickerLiesOverEveryControlThatTakesAClick)
{
    click("m1a");
    ASSERT_TRUE(picker()->isVisible());
    const auto clickable = current().findChildren<ClickLabel*>();
    ASSERT_EQ(clickable.size(), 14 + 14 + 7 + 2);
    for (const ClickLabel* label : clickable) {
        const QPoint centre = label->geometry().center();
        QWidget* top = current().childAt(centre);
        EXPECT_TRUE(top == picker() || picker()->isAncestorOf(top))
            << qPrintable(label->objectName()) << " can still be clicked";
        EXPECT_TRUE(picker()->geometry().contains(label->geometry()))
            << qPrintable(label->objectName()) << " sticks out of the picker";
    }
}

TEST_F(CardTest, afterTheFourteenthBookingNoSlotOpensThePicker)
{
    bookAll();
    EXPECT_TRUE(pickerEntries().isEmpty());
    const QStringList booked = slotTexts();
    for (const char* code : {"m1a", "m4b", "m7b"}) {
        click(code);
        EXPECT_FALSE(picker()->isVisible());
    }
    EXPECT_EQ(slotTexts(), booked);
}

struct ArrowStep {
    const char* arrow;
    QColor a;
    QColor b;
};

TEST_F(CardTest, theClickedArrowLightsAndTheOtherOfItsRowGoesOut)
{
    // Match 4 is still empty: a mark needs no booking, and stays when both sides are booked.
    const ArrowStep steps[] = {
        {"winner4b", kUnlit, kLit},
        {"winner4b", kUnlit, kLit},
        {"winner4a", kLit, kUnlit},
    };
    for (const ArrowStep& step : steps) {
        click(step.arrow);
        EXPECT_EQ(paintedBackColour("winner4a"), step.a) << "after " << step.arrow;
        EXPECT_EQ(paintedBackColour("winner4b"), step.b) << "after " << step.arrow;
    }
    bookAll();
    EXPECT_EQ(paintedBackColour("winner4a"), kLit);
    EXPECT_EQ(game.card.mark(4), WinnerMark::SideA);
}

TEST_F(CardTest, clearOnMatchSevenEmptiesOnlyTheChampionshipRow)
{
    bookAll();
    click("winner7a");
    click("winner1b");
    QStringList expected = slotTexts();
    const QStringList freed = {expected[12], expected[13]};
    expected[12] = expected[13] = "< Click To Book >";

    click("Label50");
    EXPECT_EQ(slotTexts(), expected);
    EXPECT_EQ(paintedBackColour("winner7a"), kUnlit);
    EXPECT_EQ(paintedBackColour("winner7b"), kUnlit);
    EXPECT_EQ(paintedBackColour("winner1b"), kLit);
    EXPECT_EQ(pickerEntries(), cardEntries());
    ASSERT_EQ(pickerEntries().size(), 2);
    for (const QString& name : freed)
        EXPECT_TRUE(pickerEntries().filter(name + " (Draw").size() == 1) << qPrintable(name);
}

TEST_F(CardTest, confirmWithOneEmptySlotShowsTheMessageAndChangesNothing)
{
    bookAll();
    click("Label50");
    click("m7a");
    clickEntry(0);
    const QStringList booked = slotTexts();
    const std::string report = game.report.text;

    click("Label53");
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, kCardNotFinished);
    EXPECT_EQ(game.phase, Phase::Card);
    EXPECT_EQ(visibleWindows(), std::vector<GameWindow*>{flow->window(Phase::Card)});
    EXPECT_EQ(slotTexts(), booked);
    EXPECT_EQ(game.report.text, report);
}

TEST_F(CardTest, backAnsweredNoKeepsTheCardAndYesThenOkShowsAnEmptyCard)
{
    click("m1a");
    clickEntry(0);
    click("winner1a");
    const QStringList booked = slotTexts();

    messages.answer(Answer::No);
    click("Label54");
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, kBackToHiringQuestion);
    EXPECT_EQ(messages.shown[0].buttons, Buttons::YesNo);
    EXPECT_EQ(game.phase, Phase::Card);
    EXPECT_EQ(slotTexts(), booked);
    EXPECT_EQ(paintedBackColour("winner1a"), kLit);

    messages.answer(Answer::Yes);
    click("Label54");
    ASSERT_EQ(game.phase, Phase::Hiring);
    click("Label2");
    ASSERT_EQ(game.phase, Phase::Card);
    EXPECT_EQ(slotTexts(), QStringList(kSlotCount, "< Click To Book >"));
    EXPECT_EQ(paintedBackColour("winner1a"), kUnlit);
    EXPECT_FALSE(picker()->isVisible());
    EXPECT_EQ(pickerEntries().size(), 14);
}

} // namespace
} // namespace zf::test
