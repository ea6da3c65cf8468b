// SPDX-License-Identifier: MIT
// The windows on screens of any density. CTest runs this once per scale factor
// (QT_SCALE_FACTOR): at 1, saving the title window's screenshot, at 1.25 and 1.5, and at 2,
// comparing its own screenshot with the one taken at 1.

#include "fakes.h"
#include "form1_view.h"
#include "form2_view.h"
#include "form3_view.h"
#include "form4_view.h"
#include "form5_view.h"
#include "game_state.h"
#include "game_window.h"
#include "qt_values.h"
#include "random_source.h"
#include "screen_flow.h"
#include "screens_fixture.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

namespace zf {
namespace {

// The scale factor this run was started with.
qreal scaleFactor()
{
    const QByteArray factor = qgetenv("QT_SCALE_FACTOR");
    return factor.isEmpty() ? 1.0 : factor.toDouble();
}

// Adjacent pixel pairs whose grey levels differ by at least kStrongStep: the hard edges of
// letters and outlines, counted across and down a rectangle of device pixels.
constexpr int kStrongStep = 96;

struct Steps {
    int total = 0;
    // Steps between the two pixels of one aligned 2 x 2 block. An image scaled up twofold
    // from a smaller one has none: each of its pixels is repeated over a block.
    int withinBlocks = 0;
};

Steps strongSteps(const QImage& image, const QRect& rect)
{
    const QImage grey = image.convertToFormat(QImage::Format_Grayscale8);
    Steps steps;
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        const uchar* line = grey.constScanLine(y);
        const uchar* below = y < rect.bottom() ? grey.constScanLine(y + 1) : nullptr;
        for (int x = rect.left(); x <= rect.right(); ++x) {
            if (x < rect.right() && std::abs(line[x] - line[x + 1]) >= kStrongStep) {
                ++steps.total;
                steps.withinBlocks += x % 2 == 0 ? 1 : 0;
            }
            if (below != nullptr && std::abs(line[x] - below[x]) >= kStrongStep) {
                ++steps.total;
                steps.withinBlocks += y % 2 == 0 ? 1 : 0;
            }
        }
    }
    return steps;
}

// Mean difference of grey levels per pixel between two images of one size.
double meanDifference(const QImage& a, const QImage& b)
{
    const QImage greyA = a.convertToFormat(QImage::Format_Grayscale8);
    const QImage greyB = b.convertToFormat(QImage::Format_Grayscale8);
    double sum = 0;
    for (int y = 0; y < greyA.height(); ++y) {
        for (int x = 0; x < greyA.width(); ++x)
            sum += std::abs(greyA.constScanLine(y)[x] - greyB.constScanLine(y)[x]);
    }
    return sum / (greyA.width() * greyA.height());
}

QRect devicePixels(const QRect& logical, qreal ratio)
{
    return {QPoint(qRound(logical.left() * ratio), qRound(logical.top() * ratio)),
            logical.size() * ratio};
}

class HighDensityTest : public test::ScreensTest {
protected:
    GameWindow& shown() const { return *flow->window(flow->shownPhase()); }

    // A left click at a point of the window given in logical pixels, delivered to the window
    // as the platform delivers it, so that Qt finds the control under it.
    void clickThroughTheWindowAt(QPoint point) const
    {
        QTest::mouseClick(shown().windowHandle(), Qt::LeftButton, {}, point);
    }
};

TEST_F(HighDensityTest, aWindowCoversItsClientAreaTimesTheScaleFactorInDevicePixels)
{
    const qreal factor = scaleFactor();
    EXPECT_EQ(shown().devicePixelRatioF(), factor);
    EXPECT_EQ(shown().size(), QSize(kClientWidth, kClientHeight));

    const QPixmap shot = shown().grab();
    EXPECT_EQ(shot.size(), QSize(kClientWidth, kClientHeight) * factor);
    EXPECT_EQ(shot.devicePixelRatio(), factor);

    if (const QString path = qEnvironmentVariable("ZF_SHOT"); !path.isEmpty()) {
        ASSERT_TRUE(shot.toImage().save(path)) << qPrintable(path);
    }
}

// Logical points: the centre of "Bring It On!", then the text "500" in the third venue row,
// where the row's zone covers it.
TEST_F(HighDensityTest, clicksLandOnTheControlsAtTheirLogicalPlaces)
{
    clickThroughTheWindowAt(qrect(Form1View::bringItOn.rect).center());
    ASSERT_EQ(flow->shownPhase(), Phase::VenueChoice);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&shown()));

    const auto& texts = Form2View::kTexts;
    const auto* capacity =
        std::find_if(texts.begin(), texts.end(), [](const Control& c) { return c.text == "500"; });
    ASSERT_NE(capacity, texts.end());
    clickThroughTheWindowAt(
        qrect(capacity->rect).intersected(qrect(Form2View::zone(3).rect)).center());
    EXPECT_EQ(flow->shownPhase(), Phase::Hiring);
    ASSERT_TRUE(game.venue.has_value());
    EXPECT_EQ(game.venue->venuename, "Tesco's Car Park");
}

struct Region {
    const char* what;
    QRect logical;
};

// The forum's logo and the glowing title of the title picture, where no control lies, and the
// letters of "Bring It On!" inside its edge.
const Region kRegions[] = {
    {"artwork", {100, 10, 600, 240}},
    {"button text",
     qrect(Form1View::bringItOn.rect)
         .adjusted(kSunkenEdge.width, kSunkenEdge.width, -kSunkenEdge.width, -kSunkenEdge.width)},
};

// Drawn at the higher density, a region has twice as many hard edge steps (edges are twice
// as long in device pixels, and each still changes within one pixel), and they fall inside
// 2 x 2 blocks as often as between them. Scaled up from the lower density, the steps either
// soften below the threshold (smooth scaling) or all fall between blocks (pixel repetition).
TEST_F(HighDensityTest, artworkAndTextAreDrawnAtTheDensityOfTheScreenNotScaledUp)
{
    ASSERT_EQ(scaleFactor(), 2.0) << "compares a shot at the factor 2 with one at 1";
    const QString referencePath = qEnvironmentVariable("ZF_REFERENCE_SHOT");
    const QImage reference(referencePath);
    ASSERT_EQ(reference.size(), QSize(kClientWidth, kClientHeight)) << qPrintable(referencePath);
    const QImage shot = shown().grab().toImage();
    ASSERT_EQ(shot.size(), QSize(kClientWidth, kClientHeight) * 2);

    for (const Region& region : kRegions) {
        SCOPED_TRACE(region.what);
        const QRect dense = devicePixels(region.logical, 2);
        // The same picture at the same place: halved again, the dense shot is the reference.
        const QImage halved = shot.copy(dense).scaled(region.logical.size(), Qt::IgnoreAspectRatio,
                                                      Qt::SmoothTransformation);
        EXPECT_LT(meanDifference(halved, reference.copy(region.logical)), 8.0);

        const Steps low = strongSteps(reference, region.logical);
        const Steps high = strongSteps(shot, dense);
        ASSERT_GT(low.total, 100) << "too few edges to judge";
        EXPECT_GE(high.total, 1.6 * low.total)
            << high.total << " steps at 2, " << low.total << " at 1";
        EXPECT_GE(high.withinBlocks, 0.3 * high.total)
            << high.withinBlocks << " of " << high.total << " steps inside 2 x 2 blocks";
    }
}

// A colour no control paints.
const QColor kMarker{0xFF, 0x00, 0xFF};

// The controls that paint their whole rectangle: the label-buttons, the grid, the picker, the
// report box and the sort drop-down.
bool isOpaque(const QWidget& control)
{
    return control.autoFillBackground() || qobject_cast<const QAbstractScrollArea*>(&control)
        || qobject_cast<const QComboBox*>(&control);
}

// The device pixels of a control, drawn alone over the marker colour, where the marker still
// shows: the first few as "x,y", and how many in all. Only pixels the control covers whole are
// judged; at 1.25 and 1.5 its last row and column may be shared with a neighbour.
QString unpainted(QWidget& control, qreal ratio)
{
    const QSize covered(static_cast<int>(control.width() * ratio),
                        static_cast<int>(control.height() * ratio));
    QImage image(covered + QSize(1, 1), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(kMarker);
    control.render(&image, {}, {}, QWidget::DrawChildren);
    QStringList places;
    int count = 0;
    for (int y = 0; y < covered.height(); ++y) {
        for (int x = 0; x < covered.width(); ++x) {
            if (image.pixelColor(x, y) != kMarker)
                continue;
            if (++count <= 4)
                places << QStringLiteral("%1,%2").arg(x).arg(y);
        }
    }
    if (count == 0)
        return {};
    return QStringLiteral("%1 pixels, at %2").arg(count).arg(places.join(' '));
}

using OpaqueControlsTest = test::ScreensTest;

// At 2 a frame drawn with lines one device pixel wide left the second pixel of the edge
// bare, and the controls under the picker showed through it.
TEST_F(OpaqueControlsTest, everyOpaqueControlPaintsEachDevicePixelOfItsRectangle)
{
    toResults();
    // The picker is drawn open, as it is while the player books.
    GameWindow* card = flow->window(Phase::Card);
    widgetOf<QWidget>(card, Form4View::picker)->show();
    QStringList judged;
    for (Phase phase :
         {Phase::Title, Phase::VenueChoice, Phase::Hiring, Phase::Card, Phase::Results}) {
        GameWindow* window = flow->window(phase);
        ASSERT_NE(window, nullptr);
        for (QWidget* control : window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (!isOpaque(*control))
                continue;
            judged << control->objectName();
            EXPECT_EQ(unpainted(*control, scaleFactor()).toStdString(), "")
                << qPrintable(window->objectName()) << " " << qPrintable(control->objectName())
                << " leaves the ground bare";
        }
    }
    for (const Control& c : {Form4View::picker, Form3View::grid, Form3View::sortKey,
                             Form5View::report, Form4View::confirm, Form4View::arrow(7, Side::B)})
        EXPECT_TRUE(judged.contains(QLatin1String(c.name))) << c.name << " was not judged";
}

} // namespace
} // namespace zf
