// SPDX-License-Identifier: MIT
#include "platform/BitmapResource.h"

#include <stdexcept>

namespace BitmapResource {

QString Name(const char* stem, int number) {
    // The number is padded to at least three digits: 7 gives "stem_007", 1000 gives "stem_1000".
    return QStringLiteral("%1_%2").arg(QLatin1String(stem)).arg(number, 3, 10, QLatin1Char('0'));
}

QImage Load(const QString& name) {
    const QImage picture(QStringLiteral(":/") + name);
    if (picture.isNull())
        throw std::runtime_error("Bitmap resource \"" + name.toStdString() + "\" not found.");
    return picture.convertToFormat(QImage::Format_RGB888);
}

QRect VisiblePart(const QImage& target, const QRect& placed) {
    // A 30 x 30 picture at (-10, 5) on a 100 x 100 target covers columns 0 to 19 there, which
    // gives (10, 0) with size 20 x 30.
    return placed.intersected(target.rect()).translated(-placed.topLeft());
}

} // namespace BitmapResource
