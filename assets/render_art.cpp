// SPDX-License-Identifier: MIT
// Draws an SVG into a PNG with Qt's own SVG renderer, so that the pictures made ahead at build
// time look exactly as the game would draw them itself.
//
//   render_art <in.svg> <out.png|out.rgb32|out.argb32> <width> <height>
//
// The drawing is scaled to width x height pixels; an opaque drawing is stored without alpha.
// A .rgb32 file holds the bare pixels of an opaque drawing, row after row, each pixel a
// QImage::Format_RGB32 word in the byte order of the machine that builds the game: no decoder
// is needed, and the resource compiler's zstd packs the flat night sky far better than PNG.
// A .argb32 file holds the same for a drawing with transparency (the icon), each pixel a
// QImage::Format_ARGB32_Premultiplied word.

#include <QByteArray>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>
#include <cstdlib>

namespace {

// A complaint of Qt's SVG reader means the drawing is not what was drawn: fail the build.
bool svgComplained = false;
QtMessageHandler defaultHandler = nullptr;

void failOnSvgComplaints(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (context.category && QByteArray(context.category).startsWith("qt.svg"))
        svgComplained = true;
    defaultHandler(type, context, message);
}

} // namespace

int main(int argc, char* argv[])
{
    defaultHandler = qInstallMessageHandler(failOnSvgComplaints);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = QGuiApplication::arguments();
    bool widthOk = false;
    bool heightOk = false;
    const int width = args.size() == 5 ? args[3].toInt(&widthOk) : 0;
    const int height = args.size() == 5 ? args[4].toInt(&heightOk) : 0;
    if (!widthOk || !heightOk || width <= 0 || height <= 0) {
        std::fprintf(
            stderr, "usage: render_art <in.svg> <out.png|out.rgb32|out.argb32> <width> <height>\n");
        return EXIT_FAILURE;
    }
    QSvgRenderer svg(args[1]);
    if (!svg.isValid()) {
        std::fprintf(stderr, "render_art: cannot read %s\n", qPrintable(args[1]));
        return EXIT_FAILURE;
    }
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    svg.render(&painter, QRectF(0, 0, width, height));
    painter.end();
    if (svgComplained) {
        std::fprintf(stderr, "render_art: %s is not clean SVG for Qt\n", qPrintable(args[1]));
        return EXIT_FAILURE;
    }
    if (args[2].endsWith(QLatin1String(".argb32"))) {
        QFile raw(args[2]);
        if (!raw.open(QIODevice::WriteOnly)) {
            std::fprintf(stderr, "render_art: cannot write %s\n", qPrintable(args[2]));
            return EXIT_FAILURE;
        }
        for (int y = 0; y < image.height(); ++y)
            raw.write(reinterpret_cast<const char*>(image.constScanLine(y)), qsizetype(width) * 4);
        return raw.error() == QFileDevice::NoError ? EXIT_SUCCESS : EXIT_FAILURE;
    }
    // An opaque picture is stored without an alpha channel: smaller, and quicker to load.
    bool opaque = true;
    for (int y = 0; opaque && y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; opaque && x < image.width(); ++x)
            opaque = qAlpha(line[x]) == 255;
    }
    if (opaque)
        image = image.convertToFormat(QImage::Format_RGB32);
    if (args[2].endsWith(QLatin1String(".rgb32"))) {
        QFile raw(args[2]);
        if (!opaque || !raw.open(QIODevice::WriteOnly)) {
            std::fprintf(stderr, "render_art: cannot write %s as bare opaque pixels\n",
                         qPrintable(args[2]));
            return EXIT_FAILURE;
        }
        for (int y = 0; y < image.height(); ++y)
            raw.write(reinterpret_cast<const char*>(image.constScanLine(y)), qsizetype(width) * 4);
        return raw.error() == QFileDevice::NoError ? EXIT_SUCCESS : EXIT_FAILURE;
    }
    if (!image.save(args[2], "PNG")) {
        std::fprintf(stderr, "render_art: cannot write %s\n", qPrintable(args[2]));
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
