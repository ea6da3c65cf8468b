// SPDX-License-Identifier: MIT
#pragma once

// Drives the five windows the way a player does: clicks on labels, grid cells and picker
// entries, with the rules' messages answered in the player's place and recorded.

#include "fakes.h"
#include "form1_view.h"
#include "form2_view.h"
#include "form3_view.h"
#include "form4_view.h"
#include "form5_view.h"
#include "game_state.h"
#include "game_window.h"
#include "play.h"
#include "qt_values.h"
#include "screen_flow.h"

#include <QColor>
#include <QString>

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

class QListWidget;
class QTableWidget;

namespace zf::test {

// Plays the windows of a flow by real clicks on named controls, in a test or in a program
// (the start-up benchmark, the screenshots): the one way the tests click. A control that is
// not there, or not on screen to be clicked, throws.
class WindowPlayer {
public:
    explicit WindowPlayer(ScreenFlow& flow) : m_flow(flow) {}

    // The window of the game's current phase.
    GameWindow& current() const;
    // The widget of a control of the current window, of type T.
    template <typename T = QWidget> T& widget(const Control& c) const
    {
        T* found = widgetOf<T>(&current(), c);
        if (!found)
            throw std::logic_error(std::string("no control ") + c.name + " on "
                                   + current().objectName().toStdString());
        return *found;
    }

    // A left click on a control of the current window.
    void click(const Control& c);
    // A left click on a cell of the hiring grid, scrolled into view.
    void clickCell(int row, int column = Form3View::kActionColumn);
    // A left click on an entry of the open picker.
    void clickEntry(int index);

    // Sorts the grid by fee and hires its first 14 rows, the cheapest performers.
    void hireCheapest();
    // Books every empty slot, from match 1 side a on, with the picker's first entry.
    void bookAll();

private:
    ScreenFlow& m_flow;
};

class ScreensTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // The window of the game's current phase.
    GameWindow& current() const { return player().current(); }
    std::vector<GameWindow*> visibleWindows() const;
    WindowPlayer player() const { return WindowPlayer(*flow); }

    // The widget of a control of the current window.
    template <typename T = QWidget> T* control(const Control& c) const
    {
        return &player().widget<T>(c);
    }
    // The text a label or a label-button shows.
    QString text(const Control& c) const;

    void click(const Control& c) { player().click(c); }
    void clickCell(int row, int column = Form3View::kActionColumn)
    {
        player().clickCell(row, column);
    }
    void clickEntry(int index) { player().clickEntry(index); }
    // A left click at a point of the current window's client area, on whatever lies there.
    void clickAt(QPoint point);

    QTableWidget* grid() const;
    // The hiring grid's rows as shown: the five texts of each and whether all five are on the
    // hired colour (true), all on the free one (false); a row of mixed colours fails the test.
    struct ShownRow {
        QStringList texts;
        bool yellow;
    };
    std::vector<ShownRow> shownRows() const;

    QListWidget* picker() const;

    // The back colour painted inside a label-button's edge.
    QColor paintedBackColour(const Control& c) const;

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
    // The game brought to the stage by the rules' own moves (reach), its window on screen.
    void showStage(Stage stage);

    GameState game;
    SeededRandom random{kFixtureSeed};
    ScriptedAnswers messages;
    RecordingEnd end{messages};
    std::unique_ptr<ScreenFlow> flow;
};

} // namespace zf::test
