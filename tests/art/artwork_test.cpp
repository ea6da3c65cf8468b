// SPDX-License-Identifier: MIT
#include "artwork.h"
#include "named_case.h"
#include "runtime_dir.h"
#include "window_view.h"

#include <QFile>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QSet>
#include <QSvgRenderer>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ctime>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

namespace zf {

void PrintTo(Picture picture, std::ostream* out)
{
    *out << static_cast<int>(picture);
}

} // namespace zf

namespace {

using zf::Picture;

// WCAG relative luminance of an sRGB colour.
double luminance(QRgb rgb)
{
    const auto channel = [](int value) {
        const double c = value / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(rgb)) + 0.7152 * channel(qGreen(rgb))
        + 0.0722 * channel(qBlue(rgb));
}

double contrast(QRgb a, QRgb b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The SVG drawn afresh at the ratio, as the reference for what the game shows: the source
// file, or the build's copy of it with its texts as outlines.
QImage drawSource(Picture picture, qreal ratio)
{
    QImage image((QSizeF(zf::kPictureWidth, zf::kPictureHeight) * ratio).toSize(),
                 QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter painter(&image);
    const QString name = QString::fromUtf8(std::string(pictureName(picture)).c_str());
    const QString outlined = QStringLiteral(ZF_OUTLINED_DIR "/%1.svg").arg(name);
    QSvgRenderer svg(QFile::exists(outlined) ? outlined
                                             : QStringLiteral(ZF_ASSETS_DIR "/%1.svg").arg(name));
    svg.render(&painter, QRectF(QPointF(0, 0), QSizeF(image.size())));
    return image;
}

// Mean difference per colour channel, 0 to 255.
double meanDifference(const QImage& a, const QImage& b)
{
    double sum = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q))
                + std::abs(qBlue(p) - qBlue(q));
        }
    }
    return sum / (3.0 * a.width() * a.height());
}

bool nearlyEqual(QRgb a, QRgb b)
{
    return std::abs(qRed(a) - qRed(b)) <= 2 && std::abs(qGreen(a) - qGreen(b)) <= 2
        && std::abs(qBlue(a) - qBlue(b)) <= 2;
}

// A label with a transparent background, its text drawn straight over the picture.
struct TextOnPicture {
    Picture picture;
    std::string window;
    std::string label;
    QRect rect;
    QRgb colour;
};

// Every label of every window whose text lies straight on the picture, where the windows'
// descriptions put it and in their colour.
std::vector<TextOnPicture> textsOnPictures()
{
    std::vector<TextOnPicture> texts;
    for (const zf::Phase window : {zf::Phase::Title, zf::Phase::VenueChoice, zf::Phase::Hiring,
                                   zf::Phase::Card, zf::Phase::Results}) {
        for (const zf::Control& c : zf::controlsOf(window)) {
            if (!zf::isLabel(c.style) || zf::backColourOf(c.style) || c.style == zf::Style::Zone)
                continue;
            const zf::Rgb colour = zf::textColourOf(c.style);
            texts.push_back({zf::pictureOf(window), zf::windowName(window), c.name,
                             QRect(c.rect.left, c.rect.top, c.rect.width, c.rect.height),
                             qRgb(colour.red, colour.green, colour.blue)});
        }
    }
    return texts;
}

// The measure itself, against the figures WCAG's own tools give.
TEST(ContrastRatio, givesTheKnownFiguresOfWcag)
{
    EXPECT_NEAR(contrast(0xFFFFFF, 0x000000), 21.0, 1e-9);
    EXPECT_NEAR(contrast(0x000000, 0xFFFFFF), 21.0, 1e-9);
    EXPECT_NEAR(contrast(0xFFFFFF, 0x767676), 4.54, 0.01);
    EXPECT_NEAR(contrast(0xFFFF00, 0x000000), 19.56, 0.01);
}

struct ContrastCase {
    TextOnPicture text;
    int ratio;
};

void PrintTo(const ContrastCase& c, std::ostream* out)
{
    *out << c.text.window << " " << c.text.label << " at " << c.ratio << "x";
}

std::vector<ContrastCase> contrastCases()
{
    std::vector<ContrastCase> cases;
    for (const TextOnPicture& text : textsOnPictures()) {
        for (const int ratio : {1, 2})
            cases.push_back({text, ratio});
    }
    return cases;
}

class TextOnPictureTest : public testing::TestWithParam<ContrastCase> {};

TEST_P(TextOnPictureTest, contrastsWithEveryPixelOfThePictureBehindIt)
{
    const ContrastCase& c = GetParam();
    const QImage image = zf::backgroundPicture(c.text.picture, c.ratio).toImage();
    ASSERT_EQ(image.size(), QSize(zf::kPictureWidth, zf::kPictureHeight) * c.ratio);
    const QRect device(c.text.rect.topLeft() * c.ratio, c.text.rect.size() * c.ratio);
    double lowest = 21;
    QPoint worst;
    for (int y = device.top(); y <= device.bottom(); ++y) {
        for (int x = device.left(); x <= device.right(); ++x) {
            const double ratio = contrast(c.text.colour, image.pixel(x, y));
            if (ratio < lowest) {
                lowest = ratio;
                worst = QPoint(x, y) / c.ratio;
            }
        }
    }
    RecordProperty("lowest_contrast", std::to_string(lowest));
    EXPECT_GE(lowest, 4.5) << "at " << worst.x() << "," << worst.y();
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    WindowLabels, TextOnPictureTest, testing::ValuesIn(contrastCases()),
    [](const testing::TestParamInfo<ContrastCase>& info) {
        return info.param.text.window + "_" + info.param.text.label + "_at"
               + std::to_string(info.param.ratio) + "x";
    });
// clang-format on

struct RatioCase : zf::test::NamedCase<RatioCase> {
    Picture picture;
    qreal ratio;
};

std::vector<RatioCase> ratioCases()
{
    std::vector<RatioCase> cases;
    for (const Picture picture : {Picture::Title, Picture::Tree, Picture::Snow, Picture::Santa}) {
        for (const auto& [ratio, name] : {std::pair{1.0, "1x"}, {1.5, "1_5x"}, {2.0, "2x"}})
            cases.push_back({std::string(pictureName(picture)) + "_at" + name, picture, ratio});
    }
    return cases;
}

class PictureAtRatioTest : public testing::TestWithParam<RatioCase> {};

// Whether drawn ahead or drawn when asked, the picture shown is the drawing in assets/, at
// the full resolution of the ratio.
TEST_P(PictureAtRatioTest, showsTheDrawingAtTheFullResolutionOfTheRatio)
{
    const RatioCase& c = GetParam();
    const QPixmap& picture = zf::backgroundPicture(c.picture, c.ratio);
    const QImage source = drawSource(c.picture, c.ratio);
    EXPECT_EQ(picture.size(), source.size());
    EXPECT_EQ(picture.devicePixelRatio(), c.ratio);
    ASSERT_EQ(picture.size(), source.size());
    EXPECT_LT(meanDifference(picture.toImage().convertToFormat(QImage::Format_RGB32), source), 0.5);
}

INSTANTIATE_TEST_SUITE_P(Pictures, PictureAtRatioTest, testing::ValuesIn(ratioCases()),
                         zf::test::CaseName{});

class PictureTest : public testing::TestWithParam<Picture> {};

// An upscaled 1x picture would pass for 1594 x 1152 pixels; its edges would be soft.
TEST_P(PictureTest, atRatioTwoHasMoreDetailThanTheOneTimesPictureUpscaled)
{
    const QImage sharp =
        zf::backgroundPicture(GetParam(), 2).toImage().convertToFormat(QImage::Format_RGB32);
    const QImage upscaled =
        zf::backgroundPicture(GetParam(), 1)
            .toImage()
            .convertToFormat(QImage::Format_RGB32)
            .scaled(sharp.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const QImage reference = drawSource(GetParam(), 2);
    EXPECT_LT(meanDifference(sharp, reference) * 3, meanDifference(upscaled, reference));
}

// Best of three runs, in milliseconds of this thread's own processor time, so that neither a
// busy moment nor other programs sharing the machine count.
double threadMs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

template <typename Work> double bestOfThreeMs(Work work)
{
    double best = std::numeric_limits<double>::max();
    for (int round = 0; round < 3; ++round) {
        const double start = threadMs();
        work();
        best = std::min(best, threadMs() - start);
    }
    return best;
}

// The pictures drawn ahead come up far quicker than drawing them: the title's SVG takes about
// 50 ms at 1x and 120 ms at 2x, three to eight frames, and comes up in about 2 and 10 ms; the
// venues' (the first click's), a few milliseconds to draw at 1x, comes up in a fraction of one.
// Measured against the drawing on the same machine at the same moment, so that a loaded
// machine does not fail it.
TEST(PicturesDrawnAhead, comeUpFarQuickerThanDrawingTheirSvgs)
{
    const std::pair<Picture, qreal> drawnAhead[] = {
        {Picture::Title, 1.0}, {Picture::Title, 2.0}, {Picture::Tree, 1.0}};
    for (const auto& [picture, ratio] : drawnAhead) {
        {
            SCOPED_TRACE(testing::Message() << pictureName(picture) << " at " << ratio);
            const double drawnAhead = bestOfThreeMs([&] {
                const QPixmap made = zf::makeBackgroundPicture(picture, ratio);
                ASSERT_EQ(made.size(), QSize(zf::kPictureWidth, zf::kPictureHeight) * ratio);
            });
            const double drawing = bestOfThreeMs([&] { drawSource(picture, ratio); });
            EXPECT_LT(drawnAhead * 3, drawing)
                << drawnAhead << " ms drawn ahead, " << drawing << " ms drawing";
        }
    }
}

// The game draws every picture from its compiled resources and has nothing to put in the
// place of one that is missing.
TEST_P(PictureTest, isCompiledIntoTheGameAsADrawingOfThePicturesSize)
{
    const QSvgRenderer svg(QStringLiteral(":/art/%1.svg")
                               .arg(QString::fromUtf8(std::string(pictureName(GetParam())))));
    ASSERT_TRUE(svg.isValid());
    EXPECT_EQ(svg.defaultSize(), QSize(zf::kPictureWidth, zf::kPictureHeight));
}

TEST_P(PictureTest, isHeldOncePerRatio)
{
    const QPixmap& first = zf::backgroundPicture(GetParam(), 1);
    const QPixmap& again = zf::backgroundPicture(GetParam(), 1);
    EXPECT_EQ(&first, &again);
    EXPECT_EQ(first.cacheKey(), again.cacheKey());
    EXPECT_NE(&first, &zf::backgroundPicture(GetParam(), 2));
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Pictures, PictureTest,
                         testing::Values(Picture::Title, Picture::Tree, Picture::Snow, Picture::Santa),
                         [](const testing::TestParamInfo<Picture>& info) {
                             return std::string(pictureName(info.param));
                         });
// clang-format on

// Santa's frame stands at 108,326 on the title picture and at 222,380 on the Santa picture.
TEST(SantaPicture, isTheSnowPictureWithTheFramedSantaOfTheTitlePicture)
{
    const QImage santa = zf::backgroundPicture(Picture::Santa, 1).toImage();
    const QImage snow = zf::backgroundPicture(Picture::Snow, 1).toImage();
    const QImage title = zf::backgroundPicture(Picture::Title, 1).toImage();
    const QRect frame(222, 380, 60, 80);
    const QRect frameWithHolly = frame.adjusted(-8, -10, 8, 4);
    int differentOutside = 0;
    int differentFrame = 0;
    for (int y = 0; y < santa.height(); ++y) {
        for (int x = 0; x < santa.width(); ++x) {
            if (!frameWithHolly.contains(x, y) && santa.pixel(x, y) != snow.pixel(x, y))
                ++differentOutside;
        }
    }
    // Inside the rounded corners, where the two skies do not show through; the frame's gold
    // gradient may round one step differently at another place.
    for (int y = 2; y < frame.height() - 2; ++y) {
        for (int x = 2; x < frame.width() - 2; ++x) {
            if (!nearlyEqual(santa.pixel(frame.x() + x, frame.y() + y),
                             title.pixel(108 + x, 326 + y)))
                ++differentFrame;
        }
    }
    EXPECT_EQ(differentOutside, 0);
    EXPECT_EQ(differentFrame, 0);
    EXPECT_NE(santa.copy(frame), snow.copy(frame));
}

// A snowflake, not a disc: at least a quarter of the square is left clear, and there is cyan
// on the white, if only at the tips of the arms.
TEST(GameIcon, isAWhiteAndCyanSnowflakeOnATransparentGroundAt16And32And48Pixels)
{
    const QIcon icon = zf::gameIcon();
    const QList<QSize> sizes = icon.availableSizes();
    for (const int side : {16, 32, 48}) {
        SCOPED_TRACE(side);
        EXPECT_TRUE(sizes.contains(QSize(side, side)));
        const QImage image =
            icon.pixmap(QSize(side, side)).toImage().convertToFormat(QImage::Format_ARGB32);
        ASSERT_EQ(image.size(), QSize(side, side));
        int white = 0;
        int cyan = 0;
        int clear = 0;
        for (int y = 0; y < side; ++y) {
            for (int x = 0; x < side; ++x) {
                const QColor p = image.pixelColor(x, y);
                if (p.alpha() == 0)
                    ++clear;
                else if (p.alpha() == 255 && p.red() > 235 && p.green() > 235 && p.blue() > 235)
                    ++white;
                else if (p.alpha() > 200 && p.red() < 120 && p.green() > 140 && p.blue() > 190)
                    ++cyan;
            }
        }
        for (const QPoint corner :
             {QPoint(0, 0), QPoint(side - 1, 0), QPoint(0, side - 1), QPoint(side - 1, side - 1)})
            EXPECT_EQ(image.pixelColor(corner).alpha(), 0);
        EXPECT_GT(clear * 4, side * side);
        EXPECT_GT(white, side);
        EXPECT_GE(cyan, 6);
    }
}

// White and cyan hardly differ from a light grey title bar; the flake shows on one only by a
// darker edge. Most of the pixels at the rim of the drawing, laid over that bar, stand out
// from it by 3:1 or more. On a dark blue bar the white arms do that themselves.
TEST(GameIcon, showsItsOutlineAgainstALightGreyTitleBarAt16And32And48Pixels)
{
    constexpr QRgb kLightTitleBar = 0xD8DDE6;
    const QIcon icon = zf::gameIcon();
    for (const int side : {16, 32, 48}) {
        SCOPED_TRACE(side);
        const QImage image =
            icon.pixmap(QSize(side, side)).toImage().convertToFormat(QImage::Format_ARGB32);
        ASSERT_EQ(image.size(), QSize(side, side));
        const auto bare = [&](int x, int y) {
            return !image.rect().contains(x, y) || qAlpha(image.pixel(x, y)) < 128;
        };
        int rim = 0;
        int standingOut = 0;
        for (int y = 0; y < side; ++y) {
            for (int x = 0; x < side; ++x) {
                if (bare(x, y)
                    || !(bare(x - 1, y) || bare(x + 1, y) || bare(x, y - 1) || bare(x, y + 1)))
                    continue;
                const QRgb p = image.pixel(x, y);
                const double a = qAlpha(p) / 255.0;
                const auto over = [a](int drawn, int bar) {
                    return qRound(drawn * a + bar * (1 - a));
                };
                const QRgb shown = qRgb(over(qRed(p), qRed(kLightTitleBar)),
                                        over(qGreen(p), qGreen(kLightTitleBar)),
                                        over(qBlue(p), qBlue(kLightTitleBar)));
                ++rim;
                standingOut += contrast(shown, kLightTitleBar) >= 3;
            }
        }
        EXPECT_GT(rim, side);
        EXPECT_GT(standingOut * 2, rim) << standingOut << " of " << rim;
    }
}

// The committed icon PNGs are what their SVGs draw: icon-16.svg for 16 pixels (drawn pixel by
// pixel, plain arms), icon.svg for the larger ones.
TEST(GameIcon, isDrawnFromItsSvgs)
{
    const QIcon icon = zf::gameIcon();
    for (const auto& [side, source] :
         {std::pair{16, "icon-16.svg"}, {32, "icon.svg"}, {48, "icon.svg"}}) {
        SCOPED_TRACE(side);
        QImage drawn(side, side, QImage::Format_ARGB32_Premultiplied);
        drawn.fill(Qt::transparent);
        QPainter painter(&drawn);
        QSvgRenderer(QStringLiteral(ZF_ASSETS_DIR "/%1").arg(QLatin1String(source)))
            .render(&painter, QRectF(0, 0, side, side));
        painter.end();
        const QImage shown = icon.pixmap(QSize(side, side)).toImage();
        ASSERT_EQ(shown.size(), drawn.size());
        EXPECT_LT(meanDifference(shown.convertToFormat(QImage::Format_ARGB32_Premultiplied), drawn),
                  1.0);
    }
}

// The variants for 16-colour displays: the same snowflake, at most 16 colours, each pixel
// either fully clear or fully drawn.
TEST(GameIcon, hasSixteenColourVariantsAt16And32Pixels)
{
    for (const int side : {16, 32}) {
        SCOPED_TRACE(side);
        const QImage image(QStringLiteral(":/art/icon-%1-16colours.png").arg(side));
        ASSERT_EQ(image.size(), QSize(side, side));
        QSet<QRgb> colours;
        int drawn = 0;
        for (int y = 0; y < side; ++y) {
            for (int x = 0; x < side; ++x) {
                const QRgb p = image.pixel(x, y);
                colours.insert(p);
                EXPECT_TRUE(qAlpha(p) == 0 || qAlpha(p) == 255) << x << "," << y;
                drawn += qAlpha(p) == 255;
            }
        }
        EXPECT_LE(colours.size(), 16);
        EXPECT_GT(drawn, side * side / 4);
        EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0);
    }
}

} // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const auto runtimeDir = zf::test::privateRuntimeDir();
    QGuiApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
