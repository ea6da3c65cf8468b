// The results window: the report box, the verdict and "Try Again".

#include "screens_fixture.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>

namespace zf::test {
namespace {

class ResultsTest : public ScreensTest {
protected:
    void SetUp() override
    {
        ScreensTest::SetUp();
        toResults();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&current()));
    }

    QPlainTextEdit* box() const { return control<QPlainTextEdit>("Text1"); }

    static QString shownAs(const std::string& report)
    {
        return QString::fromStdString(report).replace("\r\n", "\n");
    }

    // The report line at the top, or the bottom, of the box's visible part.
    QString lineAt(bool top) const
    {
        const QRect view = box()->viewport()->rect();
        return box()->cursorForPosition(top ? view.topLeft() + QPoint(2, 2)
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
    EXPECT_EQ(text("Label1").toStdString(), game.verdictText);

    QScrollBar* bar = box()->verticalScrollBar();
    ASSERT_GT(bar->maximum(), 0) << "a report of 35 lines should not fit the box";
    bar->setValue(bar->maximum());
    EXPECT_TRUE(lineAt(false).isEmpty() || lineAt(false).startsWith("Show Rating: "))
        << "the box ends at \"" << qPrintable(lineAt(false)) << "\"";
}

TEST_F(ResultsTest, typingIntoTheReportChangesNothing)
{
    const QString report = box()->toPlainText();
    QTest::mouseClick(box()->viewport(), Qt::LeftButton, {}, QPoint(20, 20));
    QTest::keyClicks(box(), "snow");
    for (Qt::Key key : {Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_Return})
        QTest::keyClick(box(), key);
    QTest::keyClick(box(), Qt::Key_X, Qt::ControlModifier);
    QTest::keyClick(box(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(box()->toPlainText(), report);
}

TEST_F(ResultsTest, theReportBoxIsTheOnlyControlThatTakesTheFocus)
{
    for (const QWidget* child : current().findChildren<QWidget*>()) {
        if (child == box() || box()->isAncestorOf(child))
            continue;
        EXPECT_EQ(child->focusPolicy(), Qt::NoFocus) << qPrintable(child->objectName());
    }
    EXPECT_NE(box()->focusPolicy(), Qt::NoFocus);
}

TEST_F(ResultsTest, aSecondShowReplacesTheReportAndTheVerdictAndStartsAtTheTopAgain)
{
    box()->verticalScrollBar()->setValue(box()->verticalScrollBar()->maximum());
    const std::string first = game.report.text;
    click("Label2"); // Try Again
    ASSERT_EQ(game.phase, Phase::Title);
    toResults();
    ASSERT_NE(game.report.text, first);

    EXPECT_EQ(box()->toPlainText(), shownAs(game.report.text));
    EXPECT_EQ(box()->verticalScrollBar()->value(), 0);
    EXPECT_EQ(lineAt(true), "ZARNOW FORUMS CHRISTMAS SHOW");
    EXPECT_EQ(text("Label1").toStdString(), game.verdictText);
}

} // namespace
} // namespace zf::test
