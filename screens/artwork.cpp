// SPDX-License-Identifier: MIT
#include "artwork.h"

#include <QByteArray>
#include <QImage>
#include <QMap>
#include <QPainter>
#include <QResource>
#include <QSvgRenderer>

#include <cstring>

namespace zf {

namespace {

const QSize kPictureSize(kPictureWidth, kPictureHeight);

QLatin1String fileName(Picture picture)
{
    const std::string_view name = pictureName(picture);
    return QLatin1String(name.data(), static_cast<qsizetype>(name.size()));
}

// A picture that is slow to draw (the title, with its glowing letters) comes drawn ahead at
// 1x and 2x as bare Format_RGB32 pixels; the others, and any other ratio, are drawn from the
// SVG.
QPixmap drawnAhead(Picture picture, qreal ratio)
{
    for (const int scale : {1, 2}) {
        if (!qFuzzyCompare(ratio, qreal(scale)))
            continue;
        const QSize size = kPictureSize * scale;
        const QResource resource(
            QStringLiteral(":/art/%1@%2x.rgb32").arg(fileName(picture)).arg(scale));
        const qsizetype bytes = qsizetype(size.width()) * size.height() * 4;
        QImage image;
        if (resource.compressionAlgorithm() == QResource::NoCompression) {
            // Stored unpacked: the pixmap reads the program's own copy, which costs no
            // memory of its own.
            if (resource.size() != bytes)
                return {};
            image = QImage(resource.data(), size.width(), size.height(), size.width() * 4,
                           QImage::Format_RGB32);
        } else {
            const QByteArray pixels = resource.uncompressedData();
            if (pixels.size() != bytes)
                return {};
            image = QImage(size, QImage::Format_RGB32);
            std::memcpy(image.bits(), pixels.constData(), size_t(bytes));
        }
        QPixmap pixmap = QPixmap::fromImage(std::move(image));
        pixmap.setDevicePixelRatio(scale);
        return pixmap;
    }
    return {};
}

} // namespace

QPixmap makeBackgroundPicture(Picture picture, qreal ratio)
{
    if (QPixmap ahead = drawnAhead(picture, ratio); !ahead.isNull())
        return ahead;
    QPixmap pixmap((QSizeF(kPictureSize) * ratio).toSize());
    pixmap.setDevicePixelRatio(ratio);
    QPainter painter(&pixmap);
    QSvgRenderer svg(QStringLiteral(":/art/%1.svg").arg(fileName(picture)));
    svg.render(&painter, QRectF(QPointF(0, 0), QSizeF(kPictureSize)));
    return pixmap;
}

const QPixmap& backgroundPicture(Picture picture, qreal devicePixelRatio)
{
    static QMap<QPair<int, qreal>, QPixmap> cache;
    const auto key = qMakePair(static_cast<int>(picture), devicePixelRatio);
    auto it = cache.find(key);
    if (it == cache.end())
        it = cache.insert(key, makeBackgroundPicture(picture, devicePixelRatio));
    return it.value();
}

QIcon gameIcon()
{
    // Made once, from the bare pixels drawn at build time: the program and each of the five
    // windows ask for it, and no image decoder is needed.
    static const QIcon icon = [] {
        QIcon sizes;
        for (const int size : {16, 32, 48}) {
            const QResource resource(QStringLiteral(":/art/icon-%1.argb32").arg(size));
            const QByteArray pixels = resource.uncompressedData();
            if (pixels.size() != qsizetype(size) * size * 4)
                continue;
            QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
            std::memcpy(image.bits(), pixels.constData(), size_t(pixels.size()));
            sizes.addPixmap(QPixmap::fromImage(std::move(image)));
        }
        return sizes;
    }();
    return icon;
}

} // namespace zf
