#include "artwork.h"

#include <QFile>
#include <QLinearGradient>
#include <QMap>
#include <QPainter>
#include <QSvgRenderer>

namespace zf {

namespace {

const QSize kPictureSize(kPictureWidth, kPictureHeight);

QString pictureName(Picture picture)
{
    switch (picture) {
    case Picture::Title: return QStringLiteral("title");
    case Picture::Tree: return QStringLiteral("tree");
    case Picture::Snow: return QStringLiteral("snow");
    case Picture::Santa: return QStringLiteral("santa");
    }
    return {};
}

// The common sky, drawn only where a picture is missing.
void paintSky(QPainter& painter)
{
    QLinearGradient sky(0, 0, kPictureWidth, kPictureHeight);
    sky.setColorAt(0, QColor(0x05, 0x08, 0x26));
    sky.setColorAt(1, QColor(0x55, 0x29, 0x8a));
    painter.fillRect(QRect(QPoint(0, 0), kPictureSize), sky);
}

// The pictures come drawn ahead at 1x and 2x (drawing the SVG costs several frames); any
// other ratio is drawn from the SVG.
QPixmap drawnAhead(Picture picture, qreal ratio)
{
    for (const int scale : {1, 2}) {
        if (qFuzzyCompare(ratio, qreal(scale))) {
            QPixmap pixmap(QStringLiteral(":/art/%1@%2x.png").arg(pictureName(picture)).arg(scale));
            if (pixmap.size() != kPictureSize * scale)
                return {};
            pixmap.setDevicePixelRatio(scale);
            return pixmap;
        }
    }
    return {};
}

QPixmap render(Picture picture, qreal ratio)
{
    if (QPixmap ahead = drawnAhead(picture, ratio); !ahead.isNull())
        return ahead;
    QPixmap pixmap((QSizeF(kPictureSize) * ratio).toSize());
    pixmap.setDevicePixelRatio(ratio);
    QPainter painter(&pixmap);
    QSvgRenderer svg(QStringLiteral(":/art/%1.svg").arg(pictureName(picture)));
    if (svg.isValid())
        svg.render(&painter, QRectF(QPointF(0, 0), QSizeF(kPictureSize)));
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
