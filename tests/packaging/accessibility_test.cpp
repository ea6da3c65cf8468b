// What a screen reader finds on the five windows, asked in process through QAccessible.

#include "accessibility.h"
#include "fakes.h"
#include "game.h"
#include "game_state.h"
#include "game_window.h"
#include "labels.h"
#include "match_card.h"
#include "random_source.h"
#include "screen_flow.h"
#include "venue.h"

#include <QAccessible>
#include <QApplication>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTest>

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
                    ASSERT_TRUE(openSlot(game, slotCode(n, side)));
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
        const std::string& entry = game.card.List1[static_cast<std::size_t>(i)];
        EXPECT_EQ(nameOf(list->child(i)), QString::fromStdString(entry));
    }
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

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
