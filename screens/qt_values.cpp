// SPDX-License-Identifier: MIT
#include "qt_values.h"

#include <QFont>

namespace zf {

QRect qrect(const Rect& rect)
{
    return {rect.left, rect.top, rect.width, rect.height};
}

QColor qcolour(const Rgb& colour)
{
    return {colour.red, colour.green, colour.blue};
}

QFont arial(const Font& font)
{
    QFont arial(QStringLiteral("Arial"));
    arial.setPixelSize(font.pixelSize);
    arial.setBold(font.bold);
    return arial;
}

void place(QWidget& widget, const Control& control)
{
    widget.setObjectName(QString::fromLatin1(control.name));
    widget.setGeometry(qrect(control.rect));
}

QString qtext(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace zf
