#pragma once

// Drives the five windows the way a player does: clicks on labels, grid cells and picker
// entries, with the rules' messages answered by a recording fake.

#include "fakes.h"
#include "game_state.h"
#include "game_window.h"
#include "screen_flow.h"

#include <QColor>
#include <QString>

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

class QLabel;
class QListWidget;
class QTableWidget;

namespace zf::test {

// A steady stream of fractions from a fixed seed, however many the rules ask for.
class SeededFractions final : public RandomSource {
public:
    explicit SeededFractions(std::uint64_t seed) : m_state(seed) {}
    double randomFraction() override;

private:
    std::uint64_t m_state;
};

// Notes how many messages had been shown when the program was asked to end.
class RecordingEnd final : public ProgramEnd {
public:
    explicit RecordingEnd(const FakeMessageBox& messages) : m_messages(messages) {}
    void endProgram() override { messagesBeforeEnd.push_back(m_messages.shown.size()); }
    std::vector<std::size_t> messagesBeforeEnd;

private:
    const FakeMessageBox& m_messages;
};

class ScreensTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // The window of the game's current phase.
    GameWindow& current() const;
    std::vector<GameWindow*> visibleWindows() const;

    template <typename T = QLabel>
    T* control(const char* name) const
    {
        T* found = current().findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr)
            << "no control " << name << " on " << qPrintable(current().objectName());
        return found;
    }
    QString text(const char* name) const;

    // A left click on a label of the current window.
    void click(const char* name);
    // A left click at a point of the current window's client area, on whatever lies there.
    void clickAt(QPoint point);

    QTableWidget* grid() const;
    void clickCell(int row, int column = 4);
    // The hiring grid's rows as shown: the five texts of each and whether all five are yellow
    // (true), all white (false); a row of mixed colours fails the test.
    struct ShownRow {
        QStringList texts;
        bool yellow;
    };
    std::vector<ShownRow> shownRows() const;

    QListWidget* picker() const;
    void clickEntry(int index);

    // The back colour painted inside a label-button's edge.
    QColor paintedBackColour(const char* name) const;

    // From the title through "Bring It On!" and a click on the venue row (1 to 5).
    void toHiring(int venueRow = 1);
    // Hires the 14 cheapest performers.
    void hireCheapest();
    // Hires the 14 cheapest performers and clicks "OK".
    void toCard();
    // Books every empty slot, from match 1 side a on, with the picker's first entry.
    void bookAll();
    // A booked card confirmed.
    void toResults();

    GameState game;
    SeededFractions random{20051225};
    FakeMessageBox messages;
    RecordingEnd end{messages};
    std::unique_ptr<ScreenFlow> flow;
};

} // namespace zf::test
