// SPDX-License-Identifier: MIT
// The moves between the five windows and what every window has in common.

#include "screens_fixture.h"

#include "game.h"
#include "show_run.h"

#include <QAbstractButton>
#include <QApplication>
#include <QBackingStore>
#include <QFontInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QTest>

#include <algorithm>
#include <cctype>

namespace zf::test {
namespace {

using FlowTest = ScreensTest;

// Records, in order, every window of the game being shown or hidden.
class ShowHideLog final : public QObject {
public:
    // The filter sits on the application object, so it also sees the events of windows that are
    // created after the log.
    ShowHideLog() { qApp->installEventFilter(this); }
    ~ShowHideLog() override { qApp->removeEventFilter(this); }
    QStringList events;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Showing a window sends show events to its child controls as well. The cast to GameWindow
        // keeps those out of the list.
        if (qobject_cast<GameWindow*>(watched)
            && (event->type() == QEvent::Show || event->type() == QEvent::Hide))
            events << (event->type() == QEvent::Show ? "show " : "hide ") + watched->objectName();
        // False lets the event go on to its receiver; true would swallow the very show or hide
        // being recorded.
        return false;
    }
};

TEST_F(FlowTest, afterEveryMoveExactlyTheWindowOfThePhaseIsVisibleAndActive)
{
    // A failed ASSERT returns from this lambda, not from the test, so the moves after it still
    // run. It has to come first, because front() on an empty list is undefined.
    const auto expectOnly = [this](const char* form) {
        ASSERT_EQ(visibleWindows().size(), 1u) << "after the move to " << form;
        EXPECT_EQ(visibleWindows().front()->objectName(), form);
        EXPECT_EQ(&current(), visibleWindows().front());
        // The window system activates a window some time after it is shown, hence a wait here and
        // not a plain check.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&current())) << form << " is not active";
    };
    expectOnly("Form1");
    toHiring();
    expectOnly("Form3");
    click(Form3View::back);
    expectOnly("Form2");
    click(Form2View::zone(1));
    expectOnly("Form3");
    toCard();
    expectOnly("Form4");
    // The card's Back asks a question, and the answer has to be waiting before the click that
    // brings it up.
    messages.answer(Answer::Yes);
    click(Form4View::back);
    expectOnly("Form3");
    // OK leads straight to the card this time: the people hired by toCard() are still hired after
    // going back.
    click(Form3View::ok);
    expectOnly("Form4");
    bookAll();
    click(Form4View::confirm);
    expectOnly("Form5");
    click(Form5View::tryAgain);
    expectOnly("Form1");
    click(Form1View::bringItOn);
    expectOnly("Form2");
}

// A window the program hides gives its back buffer back; shown again, it is painted whole:
// what the screen holds of it is what it draws.
TEST_F(FlowTest, aHiddenWindowGivesItsBackBufferBackAndIsPaintedWholeWhenShownAgain)
{
    toHiring();
    // Kept by reference, because the test is about one window object being hidden and shown again.
    // The checks on current() below prove that it was left and that the same object came back.
    GameWindow& hiring = current();
    click(Form3View::back);
    ASSERT_NE(&current(), &hiring);
    ASSERT_NE(hiring.backingStore(), nullptr);
    // The backing store object outlives the hiding, but shrunk to a single pixel, which is how its
    // memory is given back.
    EXPECT_EQ(hiring.backingStore()->size(), QSize(1, 1));
    click(Form2View::zone(1));
    ASSERT_EQ(&current(), &hiring);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&hiring));
    // Exposed means that the window system shows the window, not that its painting is finished.
    // The pause runs the event loop so that the pixels reach the screen before they are grabbed.
    QTest::qWait(50);
    EXPECT_EQ(hiring.backingStore()->size(), hiring.size());
    // grabWindow() reads the pixels on the screen, while grab() below makes the window draw itself
    // afresh. A part left unpainted after the showing would differ between the two.
    const QImage onScreen = hiring.screen()->grabWindow(hiring.winId()).toImage();
    const QImage drawn = hiring.grab().toImage();
    // Images of different formats do not compare equal, so both are brought to one format without
    // alpha first.
    EXPECT_EQ(onScreen.convertToFormat(QImage::Format_RGB32),
              drawn.convertToFormat(QImage::Format_RGB32));
}

TEST_F(FlowTest, theNewWindowIsShownBeforeTheOldOneIsHidden)
{
    // Made once the title window is already up, so the list begins with the first move.
    ShowHideLog log;
    click(Form1View::bringItOn);
    click(Form2View::zone(3));
    click(Form3View::back);
    // Were the old window hidden first, there would be a moment with no window of the game on the
    // screen.
    EXPECT_EQ(log.events,
              QStringList({"show Form2", "hide Form1", "show Form3", "hide Form2", "show Form2",
                           "hide Form3"}));
}

TEST_F(FlowTest, aWindowComesUpCentredAtFirstAndWhereThePlayerLeftItAfterwards)
{
    click(Form1View::bringItOn);
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    const QPoint offCentre = current().geometry().center() - screen.center();
    // The centre of a rectangle is rounded to whole pixels, so one pixel off in each direction is
    // allowed.
    EXPECT_LE(offCentre.manhattanLength(), 2) << "Form2 first came up off centre";

    // The shift is 10 pixels by the measure above, well past the tolerance of 2, so a window
    // centred again on its return would fail the last check.
    const QPoint moved = current().pos() + QPoint(-3, -7);
    current().move(moved);
    click(Form2View::zone(4));
    click(Form3View::back);
    EXPECT_EQ(current().objectName(), "Form2");
    EXPECT_EQ(current().pos(), moved);
}

TEST_F(FlowTest, everyWindowHasTheCommonFixedFrame)
{
    // Playing through to the results passes all five phases, so that flow->window() has a window
    // to give for each of them.
    toResults();
    for (Phase phase :
         {Phase::Title, Phase::VenueChoice, Phase::Hiring, Phase::Card, Phase::Results}) {
        const GameWindow* window = flow->window(phase);
        ASSERT_NE(window, nullptr);
        SCOPED_TRACE(qPrintable(window->objectName()));
        EXPECT_EQ(window->windowTitle(), "The Zarnow Forums Christmas Special");
        EXPECT_EQ(window->size(), QSize(792, 573));
        // Equal minimum and maximum sizes are what keeps the player from resizing the window.
        EXPECT_EQ(window->minimumSize(), window->maximumSize());
        const Qt::WindowFlags flags = window->windowFlags();
        EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
        EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint));
        EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
    }
}

// The lines a label's text breaks into at the width inside its edge, and the lines it has
// room for there (at least one: a line taller than a small button still shows its letters).
int linesNeeded(const QWidget& label, const QString& text)
{
    // The height of 10000 is just more than a text can need, so that the width alone decides where
    // the lines break.
    const QRect needed = label.fontMetrics().boundingRect(
        QRect(0, 0, label.contentsRect().width(), 10000), Qt::TextWordWrap, text);
    // The measured height need not be an exact multiple of the line spacing, so it is rounded: 29
    // pixels at a spacing of 15 is 1.93, which counts as 2 lines.
    return qRound(needed.height() / static_cast<double>(label.fontMetrics().lineSpacing()));
}

int linesRoom(const QWidget& label)
{
    // The division drops a line that fits in part: 40 pixels at a spacing of 15 hold 2 lines. A
    // label 12 pixels high would give 0, which is raised to 1.
    return std::max(1, label.contentsRect().height() / label.fontMetrics().lineSpacing());
}

// The tables that the tests and tools/screenshots go by are the windows as built: every
// control of a window's table is on that window once, where its row says, with its text.
TEST_F(FlowTest, everyControlOfAWindowsTableIsOnTheWindowOnceWhereItsRowSays)
{
    toResults();
    // clang-format off
    const std::pair<Phase, std::vector<Control>> tables[] = {
        {Phase::Title, Form1View::controls()},   {Phase::VenueChoice, Form2View::controls()},
        {Phase::Hiring, Form3View::controls()},  {Phase::Card, Form4View::controls()},
        {Phase::Results, Form5View::controls()},
    };
    // clang-format on
    for (const auto& [phase, controls] : tables) {
        const GameWindow& window = *flow->window(phase);
        for (const Control& c : controls) {
            SCOPED_TRACE(qPrintable(window.objectName() + "." + QString::fromLatin1(c.name)));
            // The search stays among direct children, so parts inside a compound control, such as
            // a grid's viewport, are not taken for controls of the window.
            const auto found = window.findChildren<QWidget*>(QString::fromLatin1(c.name),
                                                             Qt::FindDirectChildrenOnly);
            // Catches a control that is missing as well as one built twice, and stops the test
            // before found[0] could be read from an empty list.
            ASSERT_EQ(found.size(), 1);
            EXPECT_EQ(found[0]->geometry(), qrect(c.rect));
            if (isLabel(c.style)) {
                EXPECT_EQ(found[0]->font().pixelSize(), fontOf(c).pixelSize);
                EXPECT_EQ(found[0]->font().bold(), fontOf(c).bold);
            }
            // A row with an empty text says nothing about what the control shows, so there is
            // nothing to compare.
            if (!c.text.empty()) {
                // Read as a Qt property, the text comes from labels and buttons alike, without a
                // cast to either class.
                EXPECT_EQ(found[0]->property("text").toString(), qtext(c.text));
            }
        }
    }
}

// Arial stands in as Liberation Sans, metric for metric; with any other font the fixed
// layout overflows. Every fixed text must then sit inside its label, wrapped or not.
TEST_F(FlowTest, everyLabelIsSetInArialMetricsAndItsTextFitsInsideIt)
{
    toResults();
    for (Phase phase :
         {Phase::Title, Phase::VenueChoice, Phase::Hiring, Phase::Card, Phase::Results}) {
        for (const QWidget* label :
             flow->window(phase)->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (!qobject_cast<const QLabel*>(label) && !qobject_cast<const QAbstractButton*>(label))
                continue;
            const QString where = flow->window(phase)->objectName() + "." + label->objectName();
            const QString text = label->property("text").toString();
            // font() holds the font asked for, QFontInfo the one really used, so a missing font
            // shows up here. The check stands before the skip below, so labels with no text and
            // the slots go through it too.
            EXPECT_EQ(QFontInfo(label->font()).family(), "Liberation Sans") << qPrintable(where);
            if (text.isEmpty() || label->objectName().startsWith('m'))
                continue; // booked names may wrap or clip in their slots
            EXPECT_LE(linesNeeded(*label, text), linesRoom(*label))
                << qPrintable(where) << " cannot hold \"" << qPrintable(text) << "\"";
            // Wrapping breaks at spaces, so a single word too wide for its label still counts as
            // one line above. Its width has to be measured by itself.
            if (!text.contains(' ')) {
                EXPECT_LE(label->fontMetrics().horizontalAdvance(text),
                          label->contentsRect().width())
                    << qPrintable(where) << " is too narrow for \"" << qPrintable(text) << "\"";
            }
        }
    }
}

TEST_F(FlowTest, everyVerdictWrapsWithinTheVerdictLabel)
{
    toResults();
    auto* verdict = control<QLabel>(Form5View::verdict);
    ASSERT_NE(verdict, nullptr);
    for (double rating : {100.0, 94.9, 85.0, 75.0, 65.0, 55.0, 45.0, 35.0, 16.0}) {
        // The verdict is put straight into the game state, which spares playing a show for each
        // rating; redraw() then brings it to the label.
        game.verdictText = std::string(verdictFor(rating));
        current().redraw();
        EXPECT_EQ(verdict->text().toStdString(), game.verdictText);
        EXPECT_LE(linesNeeded(*verdict, verdict->text()), linesRoom(*verdict))
            << "the verdict for " << rating << " runs out of its label";
    }
}

struct Gesture {
    const char* what;
    bool moves;
};

class LabelButtonTest : public ScreensTest, public ::testing::WithParamInterface<Gesture> {};

// "Bring It On!" as the example of every label-button.
TEST_P(LabelButtonTest, onlyALeftPressAndReleaseOverTheLabelIsAClick)
{
    QWidget* button = control(Form1View::bringItOn);
    ASSERT_NE(button, nullptr);
    // A std::string, so that the comparisons below are of the characters and not of pointers.
    const std::string what = GetParam().what;
    if (what == "left click") {
        QTest::mouseClick(button, Qt::LeftButton);
    } else if (what == "right click") {
        QTest::mouseClick(button, Qt::RightButton);
    } else if (what == "middle click") {
        QTest::mouseClick(button, Qt::MiddleButton);
    } else if (what == "left press, release outside") {
        QTest::mousePress(button, Qt::LeftButton);
        // The point is in the button's own coordinates, 5 pixels past its width. QTest still
        // delivers the release to the button, which has to judge by the position that this is no
        // click.
        QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(button->width() + 5, 3));
    }
    EXPECT_EQ(game.phase, GetParam().moves ? Phase::VenueChoice : Phase::Title);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Gestures, LabelButtonTest,
                         ::testing::Values(Gesture{"left click", true},
                                           Gesture{"right click", false},
                                           Gesture{"middle click", false},
                                           Gesture{"left press, release outside", false}),
                         [](const auto& info) {
                             std::string name = info.param.what;
                             // GoogleTest takes no spaces or commas in a test name: "left press,
                             // release outside" becomes "leftpressreleaseoutside".
                             std::erase_if(name, [](char c) {
                                 // isalpha() is undefined for negative values, which a plain char
                                 // can have.
                                 return !std::isalpha(static_cast<unsigned char>(c));
                             });
                             return name;
                         });
// clang-format on

TEST_F(FlowTest, enterEscapeTabAndSpaceDoNothingOnTheTitleAndVenueWindows)
{
    for (Phase phase : {Phase::Title, Phase::VenueChoice}) {
        for (Qt::Key key :
             {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape, Qt::Key_Tab, Qt::Key_Space}) {
            QTest::keyClick(&current(), key);
            // Checked after each key, so that a failure names the key that caused it.
            EXPECT_EQ(game.phase, phase) << "key " << key;
            EXPECT_EQ(visibleWindows(), std::vector<GameWindow*>{&current()});
        }
        // Moves on once the title window has had its five keys; the second round then starts on
        // the venue window.
        if (phase == Phase::Title)
            click(Form1View::bringItOn);
    }
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_TRUE(end.messagesBeforeEnd.empty());
}

TEST_F(FlowTest, notUpToItEndsTheProgramOnlyAfterMerryChristmasWithNoRatingRolled)
{
    click(Form1View::notUpToIt);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, kMerryChristmas);
    EXPECT_EQ(messages.shown[0].buttons, Buttons::Ok);
    // One entry means that the program ended once, and its value, 1, that the message had been
    // shown by then. Ending before the message would give 0.
    EXPECT_EQ(end.messagesBeforeEnd, std::vector<std::size_t>{1});
    EXPECT_TRUE(game.roster.drawval.empty());
}

TEST_F(FlowTest, aQuitterEndsTheProgramOnlyAfterMerryChristmas)
{
    toResults();
    // Counted here because the way to the results may have shown messages of its own; what follows
    // is measured from this number.
    const std::size_t before = messages.shown.size();
    click(Form5View::quitter);
    ASSERT_EQ(messages.shown.size(), before + 1);
    EXPECT_EQ(messages.shown.back().text, kMerryChristmas);
    EXPECT_EQ(messages.shown.back().buttons, Buttons::Ok);
    EXPECT_EQ(end.messagesBeforeEnd, std::vector<std::size_t>{before + 1});
}

TEST_F(FlowTest, theCloseBoxEndsTheProgramWithoutAQuestion)
{
    toHiring();
    // close() sends the window the same close event as a click on its close box.
    current().close();
    EXPECT_EQ(end.messagesBeforeEnd.size(), 1u);
    EXPECT_TRUE(messages.shown.empty());
}

} // namespace
} // namespace zf::test
