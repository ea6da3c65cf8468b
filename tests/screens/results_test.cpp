// SPDX-License-Identifier: MIT
// The results window: the report box, the verdict and "Try Again".

#include "screens_fixture.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>

#include <memory>

namespace zf::test {
namespace {

// Each test starts on the results window of a show already played through by mouse, with the
// window exposed so that scrolling and clicks work on a finished layout.
class ResultsTest : public ScreensTest {
protected:
    void SetUp() override
    {
        // The base set-up must come first, since it creates and starts the flow that toResults()
        // then clicks through.
        ScreensTest::SetUp();
        toResults();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&current()));
    }

    QPlainTextEdit* box() const { return control<QPlainTextEdit>(Form5View::report); }

    // The report ends its lines with \r\n while the text box gives back plain \n, so the expected
    // text is converted before it is compared.
    static QString shownAs(const std::string& report)
    {
        return QString::fromStdString(report).replace("\r\n", "\n");
    }

    // The report line at the top, or the bottom, of the box's visible part.
    QString lineAt(bool top) const
    {
        // The point lies two pixels inside the viewport's left corner, and the text block under it
        // is the report line, even if the box were to wrap it.
        const QRect view = box()->viewport()->rect();
        return box()
            ->cursorForPosition(top ? view.topLeft() + QPoint(2, 2)
                                    : view.bottomLeft() + QPoint(2, -2))
            .block()
            .text();
    }
};

TEST_F(ResultsTest, theBoxShowsTheWholeReportFromItsFirstLineAndScrollsToItsLast)
{
    EXPECT_EQ(box()->toPlainText(), shownAs(game.report.text));
    EXPECT_EQ(box()->verticalScrollBar()->value(), 0);
    EXPECT_EQ(lineAt(true), "ZARNOW FORUMS CHRISTMAS SHOW");
    EXPECT_EQ(text(Form5View::verdict).toStdString(), game.verdictText);

    QScrollBar* bar = box()->verticalScrollBar();
    // Without a scroll range the check of the last line would say nothing about scrolling.
    ASSERT_GT(bar->maximum(), 0) << "a report of 35 lines should not fit the box";
    bar->setValue(bar->maximum());
    // At the far end the bottom line may be the rating or an empty line after it.
    EXPECT_TRUE(lineAt(false).isEmpty() || lineAt(false).startsWith("Show Rating: "))
        << "the box ends at \"" << qPrintable(lineAt(false)) << "\"";
}

TEST_F(ResultsTest, selectAllAndCopyGiveThePlayerTheWholeReportToPaste)
{
    const QString expected = shownAs(game.report.text);
    // The clipboard is emptied before each way of copying, so text left by an earlier copy cannot
    // make the check pass.
    QGuiApplication::clipboard()->clear();
    QTest::mouseClick(box()->viewport(), Qt::LeftButton, {}, QPoint(20, 20));
    QTest::keyClick(box(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(box(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), expected) << "by the keys";

    // The same through the box's own right-click menu.
    QGuiApplication::clipboard()->clear();
    // Moving the cursor drops the selection made by the keys, so the menu's own select-all has to
    // do the work.
    box()->moveCursor(QTextCursor::Start);
    // The caller owns the menu that createStandardContextMenu() returns, hence the unique_ptr.
    std::unique_ptr<QMenu> menu(box()->createStandardContextMenu());
    QAction* selectAll = nullptr;
    QAction* copy = nullptr;
    for (QAction* action : menu->actions()) {
        if (action->objectName() == "select-all")
            selectAll = action;
        else if (action->objectName() == "edit-copy")
            copy = action;
    }
    ASSERT_NE(selectAll, nullptr);
    ASSERT_NE(copy, nullptr);
    selectAll->trigger();
    // The copy action is enabled or disabled when the menu is built, so a new one is needed after
    // the selection. The reset deletes the old menu with its actions, and copy has to be looked up
    // again.
    menu.reset(box()->createStandardContextMenu()); // the menu of a box with a selection
    for (QAction* action : menu->actions()) {
        if (action->objectName() == "edit-copy")
            copy = action;
    }
    ASSERT_TRUE(copy->isEnabled());
    copy->trigger();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), expected) << "by the menu";
    EXPECT_FALSE(expected.contains(QChar('\r')));
}

// A player posts the verdict on the forum: dragged over with the mouse, copied from the
// right-click menu.
TEST_F(ResultsTest, theVerdictIsSelectedByMouseAndCopiedFromItsMenuWithoutLookingDifferent)
{
    auto* verdict = control<QLabel>(Form5View::verdict);
    ASSERT_NE(verdict, nullptr);
    ASSERT_FALSE(verdict->text().isEmpty());
    // This picture of the unselected label serves twice: it must equal the label as plain text and
    // differ from the label with its text selected.
    const QImage unselected = verdict->grab().toImage();
    // The same label as a plain text, for the look.
    const Qt::TextInteractionFlags flags = verdict->textInteractionFlags();
    // QLabel changes its focus policy whenever the interaction flags are set, so the policy is
    // saved here and put back after the flags. In the other order the flags would overwrite it.
    const Qt::FocusPolicy focus = verdict->focusPolicy();
    verdict->setTextInteractionFlags(Qt::NoTextInteraction);
    EXPECT_EQ(verdict->grab().toImage(), unselected) << "selectable, the verdict looks different";
    verdict->setTextInteractionFlags(flags);
    verdict->setFocusPolicy(focus);

    // From the top-left corner to past the end of the last line: the whole verdict.
    QTest::mousePress(verdict, Qt::LeftButton, {}, QPoint(1, 1));
    QTest::mouseMove(verdict, QPoint(verdict->width() - 2, verdict->height() - 2));
    QTest::mouseRelease(verdict, Qt::LeftButton, {},
                        QPoint(verdict->width() - 2, verdict->height() - 2));
    EXPECT_EQ(verdict->selectedText().toStdString(), game.verdictText);
    EXPECT_NE(verdict->grab().toImage(), unselected) << "the selection does not show";

    QGuiApplication::clipboard()->clear();
    // The click goes to the native window rather than the label, because Qt makes the context menu
    // event from a window's mouse event; a click sent straight to the widget would open no menu.
    QTest::mouseClick(current().windowHandle(), Qt::RightButton, {}, verdict->geometry().center());
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr) << "no menu on a right-click";
    QAction* copy = menu->findChild<QAction*>(QStringLiteral("edit-copy"));
    ASSERT_NE(copy, nullptr);
    ASSERT_TRUE(copy->isEnabled());
    // The menu has to be on screen before its entry can be clicked at the place actionGeometry()
    // gives.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(menu));
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(copy).center());
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), game.verdictText);
    // Selecting and copying must not leave the focus on the label.
    EXPECT_FALSE(verdict->hasFocus());
}

TEST_F(ResultsTest, typingIntoTheReportChangesNothing)
{
    const QString report = box()->toPlainText();
    QTest::mouseClick(box()->viewport(), Qt::LeftButton, {}, QPoint(20, 20));
    QTest::keyClicks(box(), "snow");
    for (Qt::Key key : {Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_Return})
        QTest::keyClick(box(), key);
    // Cut and paste are tried as well as typing and deleting, and one comparison at the end covers
    // all the attempts.
    QTest::keyClick(box(), Qt::Key_X, Qt::ControlModifier);
    QTest::keyClick(box(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(box()->toPlainText(), report);
}

TEST_F(ResultsTest, theReportBoxIsTheOnlyControlThatTakesTheFocus)
{
    for (const QWidget* child : current().findChildren<QWidget*>()) {
        // The box's inner widgets, such as its viewport and scroll bars, belong to it and are not
        // judged separately.
        if (child == box() || box()->isAncestorOf(child))
            continue;
        EXPECT_EQ(child->focusPolicy(), Qt::NoFocus) << qPrintable(child->objectName());
    }
    EXPECT_NE(box()->focusPolicy(), Qt::NoFocus);
}

TEST_F(ResultsTest, aSecondShowReplacesTheReportAndTheVerdictAndStartsAtTheTopAgain)
{
    // Scrolling to the end first gives the later check for position 0 its meaning: the second
    // report has to bring the box back to the top.
    box()->verticalScrollBar()->setValue(box()->verticalScrollBar()->maximum());
    // A copy is needed because the second show replaces the game's report.
    const std::string first = game.report.text;
    click(Form5View::tryAgain);
    ASSERT_EQ(game.phase, Phase::Title);
    toResults();
    // Two equal reports would let a box that never changed pass the checks below.
    ASSERT_NE(game.report.text, first);

    EXPECT_EQ(box()->toPlainText(), shownAs(game.report.text));
    EXPECT_EQ(box()->verticalScrollBar()->value(), 0);
    EXPECT_EQ(lineAt(true), "ZARNOW FORUMS CHRISTMAS SHOW");
    EXPECT_EQ(text(Form5View::verdict).toStdString(), game.verdictText);
}

} // namespace
} // namespace zf::test
