// SPDX-License-Identifier: MIT
// Random clicks on the windows: left clicks at points of the visible window's client area -
// on controls, on the bare background, between rows and inside the grid - with the boxes
// answered at random. After every click exactly one window is visible, it is the window of
// the game's phase, and everything it shows is what the game state holds.
// `random_click_tests --replay=SEED` plays one session again and prints every click.

#include "fakes.h"
#include "form1_view.h"
#include "form2_view.h"
#include "form3_view.h"
#include "form4_view.h"
#include "form5_view.h"
#include "game_window.h"
#include "invariants.h"
#include "qt_values.h"
#include "runtime_dir.h"
#include "screen_flow.h"

#include <QApplication>
#include <QComboBox>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>
#include <memory>
#include <sstream>

namespace zf::random_play {
namespace {

// Plays the game through its real windows with a seeded player. ClickSession chooses a point that
// suits the game's phase, sends the click to the widget under it, answers a drop-down if one
// opened, and then compares the windows with the game state. When the flow reports the end of the
// program, the session starts a new game and carries on with the same random streams. Four tests
// run such sessions under neighbouring seeds, and main can replay a single seed instead. A replay
// repeats a session only as long as the random draws are made in the same order.
constexpr int kShards = 4;
// Together the shards make at least 20,000 clicks.
constexpr int kClicksPerShard = 5'000;

// problem() walks this list to find visible windows, so the window of a phase missing here would
// go unnoticed.
constexpr std::array<Phase, 5> kPhases = {Phase::Title, Phase::VenueChoice, Phase::Hiring,
                                          Phase::Card, Phase::Results};
// The seed of the first shard's session.
constexpr std::uint64_t kFirstSessionSeed = 0xC1C0000;

// One game from program start: its state, the windows over it and the seeded player.
class ClickSession {
public:
    // One seed feeds three separate streams, told apart by the XOR masks, so that a draw made by
    // the game or by a box does not use up one of the player's. `log` may be null; it is not owned
    // and must outlive the session.
    ClickSession(std::uint64_t seed, std::ostream* log)
        : m_rng(seed),
          m_random(seed ^ 0xC11C4ULL),
          m_messages(seed ^ 0xA45ULL),
          m_log(log)
    {
        // Called from the body because the flow's callbacks use m_messages and m_ended, which must
        // be built by then.
        restart();
    }

    // One click chosen by the player; returns the problem it showed, or empty.
    std::string click()
    {
        // The reference belongs to the current flow and must not be used after restart(), which
        // destroys the windows.
        GameWindow& window = *m_flow->window(m_game->phase);
        const QPoint point = choosePoint(window);
        // childAt gives the visible child under the point, or null over bare background, where the
        // window itself takes the click.
        QWidget* target = window.childAt(point);
        if (!target)
            target = &window;
        // mouseClick expects the target's own coordinates: for a control at (100,40), the window's
        // point (110,45) becomes (10,5).
        const QPoint local = target->mapFrom(&window, point);
        std::ostringstream note;
        note << qPrintable(window.objectName()) << "(" << point.x() << "," << point.y() << ")";
        // Recorded before the click, so that the last entry of replayNote is the click that caused
        // the problem.
        m_clicks.push_back(note.str());
        if (m_log)
            *m_log << m_clicks.size() << ": " << note.str() << " on "
                   << qPrintable(target->objectName()) << '\n';
        // The click's handlers have run when this returns, so m_ended and the phase can be read
        // straight away.
        QTest::mouseClick(target, Qt::LeftButton, {}, local);
        answerPopup();
        // The callback only sets the flag, and the restart waits until the click has returned:
        // destroying the flow inside the callback would delete windows whose handler is still
        // running. A click that ends the program is not checked, as its game is over.
        if (m_ended) {
            ++quits;
            restart();
            return {};
        }
        return problem();
    }

    // The history runs through the restarts, so the count is that of the whole session and matches
    // the numbers a replay prints.
    std::string replayNote(std::uint64_t seed) const
    {
        std::ostringstream out;
        out << "session with seed " << seed << ", after click " << m_clicks.size() << ":";
        // At most the last 60 clicks are listed, and the test keeps the unsigned subtraction from
        // wrapping in a short session. After 130 clicks the list starts at index 70, with line
        // breaks before indexes 72, 80 and so on.
        const std::size_t from = m_clicks.size() > 60 ? m_clicks.size() - 60 : 0;
        for (std::size_t i = from; i < m_clicks.size(); ++i)
            out << (i % 8 == 0 ? "\n  " : " ") << m_clicks[i];
        out << "\nreplay with: random_click_tests --replay=" << seed << '\n';
        return out.str();
    }

    // Counts arrivals at the results from the card, not clicks made there. Like `quits`, it adds
    // up over all games of the session.
    int shows = 0;
    int quits = 0;

private:
    // Starts the next game without reseeding: each stream goes on where the last game left it, so
    // later games differ from the first and still follow from the seed.
    void restart()
    {
        // The flow works on *m_game, so it has to go before the game is replaced.
        m_flow.reset();
        m_game = std::make_unique<GameState>();
        m_ended = false;
        // The callbacks capture `this`, so a session must stay at its address while the flow
        // lives.
        m_flow = std::make_unique<ScreenFlow>(
            *m_game, m_random, [this](const Message& m) { return m_messages.ask(m); },
            [this] { m_ended = true; });
        m_flow->start();
        m_lastPhase = Phase::Title;
    }

    // --- where the player clicks: mostly on what leads on, now and then anywhere at all ---

    QPoint anywhere() { return {m_rng.below(kClientWidth), m_rng.below(kClientHeight)}; }

    // A random point inside a control, in the window's coordinates.
    QPoint inside(const QWidget& window, const QWidget* control, QRect within = {})
    {
        // A control that cannot be found does not stop the player; the click falls at random, and
        // the checks on shown texts report what is missing.
        if (!control)
            return anywhere();
        // `within` is in the control's coordinates; a null rectangle stands for the whole control.
        QRect r = within.isNull() ? control->rect() : within;
        r = QRect(control->mapTo(&window, r.topLeft()), r.size());
        // An empty rectangle still gives a range of one, hence its top left corner. The braces
        // also fix the order of the draws, x before y, which a replay relies on.
        return {r.left() + m_rng.below(std::max(1, r.width())),
                r.top() + m_rng.below(std::max(1, r.height()))};
    }

    QPoint on(const QWidget& window, const Control& control)
    {
        return inside(window, widgetOf<QWidget>(&window, control));
    }

    QPoint choosePoint(GameWindow& window)
    {
        // Whatever the phase, 15 clicks in 100 are not aimed at all.
        if (m_rng.percent(15))
            return anywhere();
        // One roll from 0 to 99 picks the branch. The helpers test it against rising limits, so a
        // share is the distance from the previous limit, and moving one limit changes the next
        // share too.
        const int roll = m_rng.below(100);
        switch (m_game->phase) {
        case Phase::Title:
            // Quitting is kept rare, at 4 aimed clicks in 100, so that most sessions get past the
            // title; the results window gives it 10.
            return on(window, roll < 96 ? Form1View::bringItOn : Form1View::notUpToIt);
        case Phase::VenueChoice: return on(window, Form2View::zone(1 + m_rng.below(kVenueCount)));
        case Phase::Hiring: return hiringPoint(window, roll);
        case Phase::Card: return cardPoint(window, roll);
        case Phase::Results:
            return on(window, roll < 90 ? Form5View::tryAgain : Form5View::quitter);
        }
        // Reached only for a phase that the switch does not name.
        return anywhere();
    }

    // A point on row of the grid, scrolled into view first as a player's wheel would.
    QPoint rowPoint(const QWidget& window, int row)
    {
        auto* grid = widgetOf<QTableWidget>(&window, Form3View::grid);
        QTableWidgetItem* item = grid->item(row, m_rng.below(grid->columnCount()));
        // Scrolling comes first, because visualItemRect below depends on the scroll position.
        grid->scrollToItem(item);
        // Item rectangles are relative to the viewport, which leaves out the headers. Taking one
        // pixel off each side keeps the click inside the cell: 60 by 20 becomes 58 by 18.
        return inside(window, grid->viewport(), grid->visualItemRect(item).adjusted(1, 1, -1, -1));
    }

    // While the show is not full, the roll presses OK for 0 to 3, Back for 4 and 5, the sort key
    // for 6 and 7 and Go for 8. It takes any row for 9 to 19 and an affordable one from 20 on.
    QPoint hiringPoint(const QWidget& window, int roll)
    {
        const HireLedger& l = m_game->ledger;
        if (l.numbooked == kShowSize) {
            if (l.moneyleft >= 0)
                return roll < 70 ? on(window, Form3View::ok)
                                 : rowPoint(window, m_rng.below(kRosterSize));
            // Full but overspent: mostly the dearest hired row is clicked to free money, and one
            // time in five OK is pressed all the same.
            return roll < 20 ? on(window, Form3View::ok) : rowPoint(window, priciestHired());
        }
        if (roll < 4)
            return on(window, Form3View::ok);
        if (roll < 6)
            return on(window, Form3View::back);
        if (roll < 9)
            return on(window, roll < 8 ? Form3View::sortKey : Form3View::go);
        if (roll < 20)
            return rowPoint(window, m_rng.below(kRosterSize));
        return rowPoint(window, affordableRow());
    }

    // Picks a free row whose wage is within an even share of the money left, so that the remaining
    // places can still be paid for. With 1000 left and 4 places open the share is 250.
    int affordableRow()
    {
        const HireLedger& l = m_game->ledger;
        // The divisor is kept at one or more, so a full show cannot divide by zero.
        const int share = l.moneyleft / std::max(1, kShowSize - l.numbooked);
        std::vector<int> fits;
        for (int i = 0; i < kRosterSize; ++i) {
            const HireRow& r = l.rows[static_cast<std::size_t>(i)];
            if (!r.hired && r.wage <= share)
                fits.push_back(i);
        }
        // When nothing fits, as when the money left is below zero, any row will do, even one
        // already hired.
        return fits.empty()
            ? m_rng.below(kRosterSize)
            : fits[static_cast<std::size_t>(m_rng.below(static_cast<int>(fits.size())))];
    }

    // Among equal wages the first row wins, as the comparison is strict. With nobody hired, the -1
    // becomes row 0.
    int priciestHired()
    {
        const HireLedger& l = m_game->ledger;
        int best = -1;
        for (int i = 0; i < kRosterSize; ++i) {
            const HireRow& r = l.rows[static_cast<std::size_t>(i)];
            if (r.hired && (best < 0 || r.wage > l.rows[static_cast<std::size_t>(best)].wage))
                best = i;
        }
        return std::max(best, 0);
    }

    QPoint cardPoint(const QWidget& window, int roll)
    {
        const MatchCard& card = m_game->card;
        if (card.pickerOpen) {
            auto* picker = widgetOf<QListWidget>(&window, Form4View::picker);
            // With the picker open, 85 rolls in 100 take one of its entries; the others, and an
            // empty picker, click anywhere.
            if (roll < 85 && picker->count() > 0) {
                QListWidgetItem* item = picker->item(m_rng.below(picker->count()));
                picker->scrollToItem(item);
                return inside(window, picker->viewport(), picker->visualItemRect(item));
            }
            return anywhere();
        }
        const int n = 1 + m_rng.below(kMatchCount);
        const Side side = m_rng.percent(50) ? Side::A : Side::B;
        // An incomplete card gives Confirm 7 rolls, Back 3, the arrows 10 and Clear 4. On a
        // complete card Confirm takes all below 60, so the limits of 10, 20 and 24 are never met
        // and the rest go to slots.
        if (card.isComplete() ? roll < 60 : roll < 7)
            return on(window, Form4View::confirm);
        if (roll < 10)
            return on(window, Form4View::back);
        if (roll < 20)
            return on(window, Form4View::arrow(n, side));
        if (roll < 24)
            return on(window, Form4View::clear(n));
        // Rolls 24 to 84 look for an empty slot by drawing at random. Draws may repeat, so the
        // search can miss the last empty one; it then ends in the slot drawn above.
        for (int tries = 0; tries < kSlotCount && roll < 85; ++tries) {
            const int t = m_rng.below(kSlotCount);
            // t counts the slots match by match, side A before side B: t = 5 is side B of match 3.
            const Side empty = t % 2 == 0 ? Side::A : Side::B;
            if (card.slot(1 + t / 2, empty) == kEmptySlot)
                return on(window, Form4View::slot(1 + t / 2, empty));
        }
        return on(window, Form4View::slot(n, side));
    }

    // An open drop-down takes the next click: the player picks one of its entries.
    void answerPopup()
    {
        QWidget* popup = QApplication::activePopupWidget();
        if (!popup)
            return;
        auto* view = popup->findChild<QAbstractItemView*>();
        // Without a list or without rows there is no entry to draw, so the popup is simply closed.
        if (!view || view->model()->rowCount() == 0) {
            popup->close();
            return;
        }
        const QModelIndex index = view->model()->index(m_rng.below(view->model()->rowCount()), 0);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(index).center());
        // Asked for again instead of using `popup`, since choosing an entry may already have
        // closed it.
        if (QApplication::activePopupWidget())
            QApplication::activePopupWidget()->close();
    }

    // --- what must hold after the click ---

    std::string problem()
    {
        // Returns the first thing found wrong. Visibility and phase come before the texts, because
        // the later checks rely on the right window being there.
        const GameState& g = *m_game;
        int visible = 0;
        for (Phase p : kPhases) {
            const GameWindow* w = m_flow->window(p);
            // A phase may have no window, which counts as not visible.
            if (w && w->isVisible()) {
                ++visible;
                if (p != g.phase)
                    return "the window of another phase is visible: "
                        + w->objectName().toStdString();
            }
        }
        // A visible window of another phase has already returned above, so what fails here is a
        // count of 0.
        if (visible != 1)
            return std::to_string(visible) + " windows are visible";
        if (m_flow->shownPhase() != g.phase)
            return "the flow shows another phase than the game's";
        // The state's own rules are checked before the display, so a broken state is not reported
        // as a wrong text.
        if (std::string broken = test::brokenInvariant(g); !broken.empty())
            return "broken rule: " + broken;
        GameWindow& window = *m_flow->window(g.phase);
        // Activation reaches the window through the event loop.
        if (!window.isActiveWindow() && !QTest::qWaitForWindowActive(&window, 1000))
            return "the visible window does not have the focus";
        // m_lastPhase still holds the phase after the previous click, so staying on the results
        // counts no second show. It may be updated only after this test.
        if (g.phase == Phase::Results && m_lastPhase == Phase::Card)
            ++shows;
        m_lastPhase = g.phase;
        switch (g.phase) {
        case Phase::Hiring: return hiringShown(window);
        case Phase::Card: return cardShown(window);
        case Phase::Results: return resultsShown(window);
        default: return {};
        }
    }

    static QString labelText(const QWidget& window, const Control& control)
    {
        // A plain label or a label-button: both show their text as the property "text".
        const auto* label = widgetOf<QWidget>(&window, control);
        // A missing label gives a text naming the control, so the caller's comparison is meant to
        // fail instead of reading through a null pointer.
        return label ? label->property("text").toString()
                     : QStringLiteral("<no label %1>").arg(QString::fromLatin1(control.name));
    }

    std::string hiringShown(const QWidget& window) const
    {
        const HireLedger& l = m_game->ledger;
        if (labelText(window, Form3View::numbooked) != QString::number(l.numbooked)
            || labelText(window, Form3View::costing) != QString::number(l.costing)
            || labelText(window, Form3View::moneyleft) != QString::number(l.moneyleft))
            return "the counters show other numbers than the ledger's";
        const auto* grid = widgetOf<QTableWidget>(&window, Form3View::grid);
        // Equal counts are needed before the loop, which uses the grid's row number as an index
        // into the ledger.
        if (grid->rowCount() != static_cast<int>(l.rows.size()))
            return "the grid has another number of rows than the ledger";
        for (int r = 0; r < grid->rowCount(); ++r) {
            const HireRow& row = l.rows[static_cast<std::size_t>(r)];
            // clang-format off
            const std::array<QString, 5> texts = {
                qtext(row.name), QString::number(row.drawval), QString::number(row.ability),
                QString::number(row.wage),
                row.hired ? QStringLiteral("Click To Unbook") : QStringLiteral("Click To Hire")};
            // clang-format on
            const QColor colour = qcolour(row.hired ? Form3View::kHiredBack : Form3View::kFreeBack);
            // The columns follow the order of `texts`, and hiring shows twice: in the wording of
            // the last one and in the background of all five.
            for (int c = 0; c < 5; ++c) {
                const QTableWidgetItem* item = grid->item(r, c);
                if (!item || item->text() != texts[static_cast<std::size_t>(c)])
                    return "grid row " + std::to_string(r) + " shows other texts than the ledger";
                if (item->background().color() != colour)
                    return "grid row " + std::to_string(r) + " has the wrong colour";
            }
        }
        return {};
    }

    std::string cardShown(const QWidget& window) const
    {
        const MatchCard& card = m_game->card;
        for (int n = 1; n <= kMatchCount; ++n) {
            for (Side side : {Side::A, Side::B}) {
                const Control slot = Form4View::slot(n, side);
                if (labelText(window, slot) != qtext(card.slot(n, side)))
                    return std::string("slot ") + slot.name + " shows another name than the card";
                const Control arrowControl = Form4View::arrow(n, side);
                const auto* arrow = widgetOf<QWidget>(&window, arrowControl);
                // A match has one mark, so at most one of its two arrows may have the marked
                // colour; without a winner both must have the plain one.
                const bool marked =
                    card.mark(n) == (side == Side::A ? WinnerMark::SideA : WinnerMark::SideB);
                if (!arrow
                    || arrow->palette().color(QPalette::Window)
                        != qcolour(Form4View::arrowBack(marked)))
                    return std::string("arrow ") + arrowControl.name + " has the wrong colour";
            }
        }
        const auto* picker = widgetOf<QListWidget>(&window, Form4View::picker);
        if (picker->isVisible() != card.pickerOpen)
            return "the picker is shown while closed, or hidden while open";
        // Compared even while the picker is closed, so its entries must follow List1 at all times.
        // Equal counts also keep the index below within List1.
        if (picker->count() != static_cast<int>(card.List1.size()))
            return "the picker shows another number of entries than List1";
        for (int i = 0; i < picker->count(); ++i) {
            if (picker->item(i)->text()
                != qtext(pickerEntry(card.List1[static_cast<std::size_t>(i)])))
                return "picker entry " + std::to_string(i) + " differs from List1";
        }
        return {};
    }

    std::string resultsShown(const QWidget& window) const
    {
        const auto* report = widgetOf<QPlainTextEdit>(&window, Form5View::report);
        QString expected = qtext(m_game->report.text);
        // toPlainText separates lines with "\n" alone, so a report with "\r\n" would differ from
        // its own display.
        expected.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        if (!report || report->toPlainText() != expected)
            return "the report box shows another text than the report";
        if (labelText(window, Form5View::verdict) != qtext(m_game->verdictText))
            return "the verdict label shows another text than the verdict";
        return {};
    }

    test::SeededRandom m_rng;
    test::SeededRandom m_random;
    test::ScriptedAnswers m_messages;
    bool m_ended = false; // the program has ended
    // Declared before m_flow, so that the flow is destroyed first and never outlives the game it
    // works on.
    std::unique_ptr<GameState> m_game;
    std::unique_ptr<ScreenFlow> m_flow;
    Phase m_lastPhase = Phase::Title;
    // One entry per click, kept through restarts.
    std::vector<std::string> m_clicks;
    std::ostream* m_log;
};

class RandomClicks : public ::testing::TestWithParam<int> {};

TEST_P(RandomClicks, leaveOneWindowVisibleShowingExactlyTheGameState)
{
    // Shard 2 plays seed 0xC1C0002; replayNote prints it in decimal.
    const auto seed = kFirstSessionSeed + static_cast<std::uint64_t>(GetParam());
    ClickSession session(seed, nullptr);
    for (int i = 0; i < kClicksPerShard; ++i) {
        const std::string problem = session.click();
        // Stops at the first problem, since later ones may only follow from it.
        ASSERT_EQ(problem, "") << session.replayNote(seed);
    }
    // The player must get through to the results again and again, and out of the game.
    EXPECT_GE(session.shows, kClicksPerShard / 400);
    // With 5000 clicks a shard needs at least 12 shows, as 5000 / 400 is cut to a whole number.
    // Without these two bounds a player stuck on one window could pass every check.
    EXPECT_GT(session.quits, 0);
    std::cout << kClicksPerShard << " clicks, " << session.shows << " shows, " << session.quits
              << " quits\n";
}

// The end of Range is left out, so the parameters are 0 to 3.
INSTANTIATE_TEST_SUITE_P(Shards, RandomClicks, ::testing::Range(0, kShards));

} // namespace
} // namespace zf::random_play

// The offscreen platform reports every raise() it cannot do; thousands of clicks would bury
// a failure's message under them.
QtMessageHandler g_standardHandler = nullptr;

void quietPlatform(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (message.startsWith(QStringLiteral("This plugin does not support")))
        return;
    // Other messages still go to the handler that was installed before, or to stderr if there was
    // none.
    if (g_standardHandler)
        g_standardHandler(type, context, message);
    else
        std::cerr << qPrintable(qFormatLogMessage(type, context, message)) << '\n';
}

int main(int argc, char** argv)
{
    // Installed before QApplication, so that messages from loading the platform are filtered too.
    g_standardHandler = qInstallMessageHandler(quietPlatform);
    // Only a default: a platform set by the caller is kept. It has to be in place before
    // QApplication reads it.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const auto runtimeDir = zf::test::privateRuntimeDir();
    QApplication app(argc, argv);
    // QApplication has already taken its own options out of argv.
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg.starts_with("--replay=")) {
            // The 9 skips "--replay=". Base 0 takes the decimal seed that replayNote prints as
            // well as hexadecimal: 203161600 and 0xC1C0000 are the same session.
            const std::uint64_t seed = std::strtoull(arg.c_str() + 9, nullptr, 0);
            zf::random_play::ClickSession session(seed, &std::cout);
            // As many clicks as a shard makes, so a problem found by the test lies within reach of
            // its replay.
            for (int c = 0; c < zf::random_play::kClicksPerShard; ++c) {
                if (const std::string problem = session.click(); !problem.empty()) {
                    std::cout << problem << '\n' << session.replayNote(seed);
                    // The exit code tells a script whether the problem came up again; GoogleTest
                    // is not started for a replay.
                    return 1;
                }
            }
            std::cout << "every check held\n";
            return 0;
        }
    }
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
