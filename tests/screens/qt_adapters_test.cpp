// SPDX-License-Identifier: MIT
// The desktop's own: the game's message box, and the end of the program through the close box.

#include "fakes.h"
#include "game_window.h"
#include "modal_box.h"
#include "screen_flow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QProxyStyle>
#include <QPushButton>
#include <QStyleFactory>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <gtest/gtest.h>

#include <functional>

namespace zf {
namespace {

// What the open box looked like, and the button the test then clicked.
struct SeenBox {
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::Information;
    QMessageBox::StandardButtons buttons;
    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
    bool buttonsHaveIcons = true;
};

// Answers the next modal box with the given button, once it is up.
void answerNextBox(QMessageBox::StandardButton answer, SeenBox& seen)
{
    QTimer::singleShot(0, [answer, &seen] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) {
            ADD_FAILURE() << "no message box is open";
            return;
        }
        seen = {box->windowTitle(), box->text(), box->icon(), box->standardButtons(),
                box->defaultButton() ? box->standardButton(box->defaultButton())
                                     : QMessageBox::NoButton};
        seen.buttonsHaveIcons = false;
        for (QAbstractButton* button : box->buttons())
            seen.buttonsHaveIcons = seen.buttonsHaveIcons || !button->icon().isNull();
        box->button(answer)->click();
    });
}

struct BoxCase {
    const char* what;
    Buttons buttons;
    QMessageBox::StandardButton click;
    Answer expected;
};

// A style that, like the desktop themes, puts pictures on a box's standard buttons.
class ButtonIconsStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returned) const override
    {
        if (hint == SH_DialogButtonBox_ButtonsHaveIcons)
            return 1;
        return QProxyStyle::styleHint(hint, option, widget, returned);
    }
};

class QtMessageBoxTest : public ::testing::TestWithParam<BoxCase> {
protected:
    void SetUp() override
    {
        m_style = QApplication::style()->name();
        QApplication::setStyle(new ButtonIconsStyle(QStyleFactory::create(m_style)));
    }
    void TearDown() override { QApplication::setStyle(QStyleFactory::create(m_style)); }

private:
    QString m_style;
};

TEST_P(QtMessageBoxTest, theBoxHasTheGameTitleNoIconItsButtonsAndAnswersTheClickedOne)
{
    const BoxCase& c = GetParam();
    QWidget window;
    window.show();
    SeenBox seen;
    answerNextBox(c.click, seen);
    EXPECT_EQ(askInABox({kBackToHiringQuestion, c.buttons}), c.expected);
    EXPECT_EQ(seen.title, "Santa Folbert Says...");
    EXPECT_EQ(seen.text.toStdString(), kBackToHiringQuestion);
    EXPECT_EQ(seen.icon, QMessageBox::NoIcon);
    EXPECT_FALSE(seen.buttonsHaveIcons);
    if (c.buttons == Buttons::YesNo) {
        EXPECT_EQ(seen.buttons, QMessageBox::Yes | QMessageBox::No);
        EXPECT_EQ(seen.defaultButton, QMessageBox::Yes);
    } else {
        EXPECT_EQ(seen.buttons, QMessageBox::Ok);
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Answers, QtMessageBoxTest,
    ::testing::Values(BoxCase{"Ok", Buttons::Ok, QMessageBox::Ok, Answer::Ok},
                      BoxCase{"Yes", Buttons::YesNo, QMessageBox::Yes, Answer::Yes},
                      BoxCase{"No", Buttons::YesNo, QMessageBox::No, Answer::No}),
    [](const auto& info) { return std::string(info.param.what); });
// clang-format on

// The game's own flow, as the program runs it: the close box that the window system offers
// asks nothing, hides every window and returns from the event loop with status 0.
TEST(GameEndTest, theCloseBoxEndsTheProgramHidingEveryWindowAndReturningFromTheEventLoop)
{
    QWidget other;
    other.show();
    GameState game;
    test::SeededRandom random(test::kFixtureSeed);
    ScreenFlow flow(game, random);
    flow.start();
    QTimer::singleShot(0, [&flow] { flow.shownWindow()->windowHandle()->close(); });
    // Should the loop not end, the test fails rather than hangs.
    QTimer::singleShot(5000, [] { QCoreApplication::exit(1); });
    EXPECT_EQ(QApplication::exec(), 0);
    EXPECT_FALSE(flow.shownWindow()->isVisible());
    EXPECT_FALSE(other.isVisible());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "the close box asked something";
}

} // namespace
} // namespace zf
