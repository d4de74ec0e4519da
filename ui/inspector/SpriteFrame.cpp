// SPDX-License-Identifier: MIT
#include "ui/inspector/SpriteFrame.h"

#include "platform/ImageList.h"

// Draws one picture of the series over solid blue, converts it to a format with alpha, and clears
// each pixel that is still exactly that blue, so pure blue inside the sprite turns transparent
// too.
QImage SpriteFrame(const BitmapSeries& series) {
    ImageList list(series);
    list.ResInstLoad(QStringLiteral("%1_001").arg(QLatin1String(series.stem)));
    QImage frame(series.width, series.height, QImage::Format_RGB888);
    frame.fill(QColor(0, 0, 255));
    list.Draw(frame, 0, 0, 0);
    QImage sprite = frame.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < sprite.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(sprite.scanLine(y));
        for (int x = 0; x < sprite.width(); ++x)
            if (line[x] == qRgb(0, 0, 255))
                line[x] = 0;
    }
    return sprite;
}
