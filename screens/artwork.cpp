#include "artwork.h"

#include <QFile>
#include <QLinearGradient>
#include <QMap>
#include <QPainter>
#include <QSvgRenderer>

namespace zf {

namespace {

QString resourceName(Picture picture)
{
    switch (picture) {
    case Picture::Title: return QStringLiteral(":/art/title.svg");
    case Picture::Tree: return QStringLiteral(":/art/tree.svg");
    case Picture::Snow: return QStringLiteral(":/art/snow.svg");
    case Picture::Santa: return QStringLiteral(":/art/santa.svg");
    }
    return {};
}

// The common sky, drawn where a picture is not there yet.
void paintSky(QPainter& painter)
{
    QLinearGradient sky(0, 0, kPictureWidth, kPictureHeight);
    sky.setColorAt(0, QColor(0x0a, 0x0f, 0x3c));
    sky.setColorAt(1, QColor(0x5a, 0x2e, 0x8c));
    painter.fillRect(QRect(0, 0, kPictureWidth, kPictureHeight), sky);
}

QPixmap render(Picture picture, qreal ratio)
{
    QPixmap pixmap(QSize(kPictureWidth, kPictureHeight) * ratio);
    pixmap.setDevicePixelRatio(ratio);
    QPainter painter(&pixmap);
    QSvgRenderer svg(resourceName(picture));
    if (svg.isValid())
        svg.render(&painter, QRectF(0, 0, kPictureWidth, kPictureHeight));
    else
        paintSky(painter);
    return pixmap;
}

} // namespace

const QPixmap& backgroundPicture(Picture picture, qreal devicePixelRatio)
{
    static QMap<QPair<int, qreal>, QPixmap> cache;
    const auto key = qMakePair(static_cast<int>(picture), devicePixelRatio);
    auto it = cache.find(key);
    if (it == cache.end())
        it = cache.insert(key, render(picture, devicePixelRatio));
    return it.value();
}

QIcon gameIcon()
{
    QIcon icon;
    for (const char* name : {":/art/icon-16.png", ":/art/icon-32.png", ":/art/icon-48.png"}) {
        if (QFile::exists(QString::fromLatin1(name)))
            icon.addFile(QString::fromLatin1(name));
    }
    return icon;
}

} // namespace zf
