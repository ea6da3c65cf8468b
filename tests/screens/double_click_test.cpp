// SPDX-License-Identifier: MIT
// Quick double-clicks: the first click often brings up another window, or the picker, under
// the pointer, and the second click lands there. A double-click must do what one click does.

#include "screens_fixture.h"

#include "match_card.h"
#include "modal_box.h"
#include "qt_values.h"

#include <QAccessible>
#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyleHints>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <ostream>
#include <string>
#include <vector>

namespace zf::test {
namespace {

// Where the game is when the double-click starts.
enum class Start { Title, Venues, Hiring, HiringFull, Card, CardAnsweringYes, CardFull, Results };

struct Case {
    const char* name;
    Start start;
    // A point of the window's client area, inside the control the first click acts on and,
    // where there is one, inside the control of the next window that lies under it.
    QPoint at;
    // The phase one click leads to.
    Phase after;
};

// clang-format off
const Case kCases[] = {
    // The venue window has nothing under "Bring It On!".
    {"BringItOn", Start::Title, {244, 492}, Phase::VenueChoice},
    // The first venue row lies over a row of the hiring grid.
    {"VenueRow", Start::Venues, {244, 200}, Phase::Hiring},
    // The top line of "OK" is the bottom line of "Confirm Show".
    {"HiringOk", Start::HiringFull, {132, 488}, Phase::Card},
    {"HiringBack", Start::Hiring, {380, 500}, Phase::VenueChoice},
    // The left end of the card's "Back" lies over the last visible row of the grid.
    {"CardBackYes", Start::CardAnsweringYes, {450, 470}, Phase::Hiring},
    // The left end of "Confirm Show" lies under the verdict.
    {"ConfirmShow", Start::CardFull, {350, 468}, Phase::Results},
    // The top line of "Try Again" is the bottom line of "Bring It On!".
    {"TryAgain", Start::Results, {244, 504}, Phase::Title},
    // An empty slot opens the picker over itself.
    {"EmptySlot", Start::Card, {256, 148}, Phase::Card},
    // No move: a row of the grid hired by a double-click stays hired.
    {"HiringRow", Start::Hiring, {100, 120}, Phase::Hiring},
};
// clang-format on

void PrintTo(const Case& c, std::ostream* os)
{
    *os << c.name;
}

// Where the window system sends the second click: to the window under the pointer by then,
// or, when it was queued before the new window came up, to the window the first one hit.
enum class Landing { UnderThePointer, WhereTheFirstClickWas };

void PrintTo(Landing landing, std::ostream* os)
{
    *os << (landing == Landing::UnderThePointer ? "UnderThePointer" : "WhereTheFirstClickWas");
}

// Counts the mouse presses and releases that reach any control of the game's windows.
class MouseSpy final : public QObject {
public:
    explicit MouseSpy(const ScreenFlow& flow)
    {
        for (Phase phase :
             {Phase::Title, Phase::VenueChoice, Phase::Hiring, Phase::Card, Phase::Results}) {
            if (QWidget* window = flow.window(phase)) {
                window->installEventFilter(this);
                for (QWidget* control : window->findChildren<QWidget*>())
                    control->installEventFilter(this);
            }
        }
    }
    QStringList reached;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick
            || type == QEvent::MouseButtonRelease)
            reached << watched->objectName() + " " + watched->metaObject()->className();
        return false;
    }
};

// One press and release of the left button at a point of the screen, delivered as the window
// system delivers them, time stamps included.
void clickOn(QWindow* window, QPoint global, int pressTime, int releaseTime)
{
    const QPointF local = window->mapFromGlobal(global);
    qt_handleMouseEvent(window, local, global, Qt::LeftButton, Qt::LeftButton,
                        QEvent::MouseButtonPress, {}, pressTime);
    qt_handleMouseEvent(window, local, global, Qt::NoButton, Qt::LeftButton,
                        QEvent::MouseButtonRelease, {}, releaseTime);
    QApplication::processEvents();
}

// A time later than every click QTest has made so far, QTest's next clicks coming later still.
int freshTime()
{
    const int interval = QGuiApplication::styleHints()->mouseDoubleClickInterval();
    const int t0 = QTest::lastMouseTimestamp + 2 * interval;
    QTest::lastMouseTimestamp = t0 + 4 * interval;
    return t0;
}

class DoubleClickTest : public ScreensTest,
                        public ::testing::WithParamInterface<std::tuple<Case, Landing, int>> {
protected:
    const Case& theCase() const { return std::get<0>(GetParam()); }

    // A fresh game on a fresh set of windows, with the same chance as the last one.
    void restart()
    {
        flow.reset();
        QApplication::processEvents();
        game = GameState{};
        random.rewind();
        messages = ScriptedAnswers{};
        end.messagesBeforeEnd.clear();
        ScreensTest::SetUp();
    }

    void reach(Start start)
    {
        switch (start) {
        case Start::Title: return;
        case Start::Venues: click(Form1View::bringItOn); return;
        case Start::Hiring: toHiring(); return;
        case Start::HiringFull:
            toHiring();
            hireCheapest();
            return;
        case Start::Card:
            toHiring();
            toCard();
            return;
        case Start::CardAnsweringYes:
            toHiring();
            toCard();
            messages.answer(Answer::Yes);
            return;
        case Start::CardFull:
            toHiring();
            toCard();
            bookAll();
            return;
        case Start::Results: toResults(); return;
        }
    }

    // Clicks at the case's point, a quarter of the double-click interval between each press and
    // release and between a release and the next press. Returns the controls that the clicks
    // after the first reached.
    QStringList clickAtTheCase(int clicks, Landing landing)
    {
        const int step = QGuiApplication::styleHints()->mouseDoubleClickInterval() / 4;
        const int t0 = freshTime();
        QWindow* first = current().windowHandle();
        const QPoint global = current().mapToGlobal(theCase().at);
        clickOn(first, global, t0, t0 + step);
        if (clicks == 1)
            return {};
        QWindow* later =
            landing == Landing::UnderThePointer ? QGuiApplication::topLevelAt(global) : first;
        EXPECT_NE(later, nullptr) << "no window under the pointer";
        if (!later)
            return {};
        MouseSpy spy(*flow);
        for (int n = 1; n < clicks; ++n)
            clickOn(later, global, t0 + 2 * n * step, t0 + (2 * n + 1) * step);
        return spy.reached;
    }

    // What the player can see of the game and what the rules hold.
    std::vector<std::string> outcome() const
    {
        std::vector<std::string> seen;
        seen.push_back("phase " + std::to_string(static_cast<int>(game.phase)) + ", shown "
                       + std::to_string(static_cast<int>(flow->shownPhase())));
        std::string hired = "hired:";
        for (const HireRow& row : game.ledger.rows)
            hired += row.hired ? " " + row.name : "";
        seen.push_back(hired);
        std::string card = "card:";
        for (int n = 1; n <= kMatchCount; ++n)
            card += " " + game.card.slot(n, Side::A) + " v " + game.card.slot(n, Side::B) + ";";
        seen.push_back(card);
        seen.push_back(game.card.pickerOpen ? "picker open" : "picker closed");
        for (const Message& message : messages.shown)
            seen.push_back("message: " + std::string(message.text));
        seen.push_back("report: " + game.report.text);
        seen.push_back("ends: " + std::to_string(end.messagesBeforeEnd.size()));
        return seen;
    }
};

// Qt marks only the second press of a quick run as a double-click; a third one comes as a
// plain press, and must not act either.
TEST_P(DoubleClickTest, aDoubleOrTripleClickDoesWhatOneClickDoesAndItsLaterClicksReachNoControl)
{
    const Case& c = theCase();
    reach(c.start);
    clickAtTheCase(1, Landing::UnderThePointer);
    ASSERT_EQ(game.phase, c.after) << "the case's point misses its control";
    const std::vector<std::string> once = outcome();

    restart();
    reach(c.start);
    const QStringList reached = clickAtTheCase(std::get<2>(GetParam()), std::get<1>(GetParam()));
    EXPECT_EQ(outcome(), once);
    EXPECT_TRUE(reached.isEmpty()) << "the later clicks reached " << qPrintable(reached.join(", "));
    EXPECT_EQ(visibleWindows().size(), 1u);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    EveryMoveAClickStarts, DoubleClickTest,
    ::testing::Combine(::testing::ValuesIn(kCases),
                       ::testing::Values(Landing::UnderThePointer, Landing::WhereTheFirstClickWas),
                       ::testing::Values(2, 3)),
    [](const auto& info) {
        return std::string(std::get<0>(info.param).name)
            + ::testing::PrintToString(std::get<1>(info.param))
            + (std::get<2>(info.param) == 2 ? "Twice" : "ThreeTimes");
    });
// clang-format on

// A quick double-click at a point of a control, both clicks going to its window.
void doubleClick(QWidget& control, QPoint at)
{
    const QPoint global = control.mapToGlobal(at);
    const int step = QGuiApplication::styleHints()->mouseDoubleClickInterval() / 4;
    const int t0 = freshTime();
    clickOn(control.window()->windowHandle(), global, t0, t0 + step);
    clickOn(control.window()->windowHandle(), global, t0 + 2 * step, t0 + 3 * step);
}

// The guard lets go once the double-click is over: the next click acts.
TEST_F(ScreensTest, aRowHiredByADoubleClickIsReleasedByTheNextClick)
{
    toHiring();
    QTableWidget* table = grid();
    ASSERT_NE(table, nullptr);
    doubleClick(*table->viewport(), table->visualItemRect(table->item(3, 0)).center());
    EXPECT_EQ(text(Form3View::numbooked), "1");
    clickCell(3);
    EXPECT_EQ(text(Form3View::numbooked), "0");
}

// Where a double-click means something of its own, it still does: it picks a word of the
// report or of the verdict, a few pixels into their first line.
TEST_F(ScreensTest, aDoubleClickOnTheReportOrTheVerdictSelectsAWord)
{
    toResults();
    auto* report = control<QPlainTextEdit>(Form5View::report);
    ASSERT_NE(report, nullptr);
    doubleClick(*report->viewport(), {12, 8});
    EXPECT_EQ(report->textCursor().selectedText().toStdString(), "ZARNOW");

    auto* verdict = control<QLabel>(Form5View::verdict);
    ASSERT_NE(verdict, nullptr);
    doubleClick(*verdict, {4, 8});
    const std::string& text = game.verdictText;
    EXPECT_EQ(verdict->selectedText().toStdString(), text.substr(0, text.find(' ')));
}

// The card's Back question in a real message box: a double-click on its "Yes" goes back to the
// hiring grid, and the second click, landing on the grid, releases or refuses no one.
TEST_F(ScreensTest, aDoubleClickOnYesOfTheBackQuestionGoesBackAndHiresNoOne)
{
    flow.reset();
    flow = std::make_unique<ScreenFlow>(game, random, askInABox, [this] { end.endProgram(); });
    flow->start();
    toHiring();
    toCard();
    const int step = QGuiApplication::styleHints()->mouseDoubleClickInterval() / 4;
    const int t0 = freshTime();
    QPoint yes;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        const QAbstractButton* button = box->button(QMessageBox::Yes);
        yes = button->mapToGlobal(button->rect().center());
        clickOn(box->windowHandle(), yes, t0, t0 + step);
    });
    click(Form4View::back);
    ASSERT_EQ(game.phase, Phase::Hiring) << "Yes was not clicked";
    QTableWidget* table = grid();
    ASSERT_NE(table, nullptr);
    ASSERT_TRUE(table->viewport()->rect().contains(table->viewport()->mapFromGlobal(yes)))
        << "the box's Yes does not lie over the grid";

    bool refused = false;
    QTimer::singleShot(0, [&] {
        if (QWidget* box = QApplication::activeModalWidget()) {
            refused = true;
            box->close();
        }
    });
    clickOn(QGuiApplication::topLevelAt(yes), yes, t0 + 2 * step, t0 + 3 * step);
    EXPECT_FALSE(refused) << "the second click opened a message";
    EXPECT_EQ(text(Form3View::numbooked), "14");
}

// A press and everything up to its release belong to the window it began on. Held on "I'm A
// Quitter" while a screen reader presses "Try Again", it is released over a hidden window:
// nothing acts, and the game goes on from the title window.
TEST_F(ScreensTest, aPressHeldWhileAScreenReaderMovesOnActsNowhereWhenReleased)
{
    toResults();
    QWidget* quitter = control(Form5View::quitter);
    QWidget* tryAgain = control(Form5View::tryAgain);
    ASSERT_TRUE(quitter && tryAgain);
    QWindow* results = current().windowHandle();
    const QPoint global = quitter->mapToGlobal(quitter->rect().center());
    const QPointF local = results->mapFromGlobal(global);
    const int t0 = freshTime();
    qt_handleMouseEvent(results, local, global, Qt::LeftButton, Qt::LeftButton,
                        QEvent::MouseButtonPress, {}, t0);
    QApplication::processEvents();

    QAccessible::queryAccessibleInterface(tryAgain)->actionInterface()->doAction(
        QAccessibleActionInterface::pressAction());
    ASSERT_TRUE(QTest::qWaitFor([&] { return flow->shownPhase() == Phase::Title; }))
        << "the screen reader's press did not act";
    qt_handleMouseEvent(results, local, global, Qt::NoButton, Qt::LeftButton,
                        QEvent::MouseButtonRelease, {}, t0 + 1000);
    QApplication::processEvents();

    EXPECT_TRUE(messages.shown.empty()) << messages.shown.front().text;
    EXPECT_TRUE(end.messagesBeforeEnd.empty()) << "the game ended";
    EXPECT_EQ(game.phase, Phase::Title);
    click(Form1View::bringItOn);
    EXPECT_EQ(game.phase, Phase::VenueChoice);
}

} // namespace
} // namespace zf::test
