/*
 * Turns the key colour of a resource bitmap into full transparency, so that QPainter blends the
 * rest over the caller's copy.
 */
#include "WithFrame.h"

#include <QPainter>

QImage WithFrame(QImage picture, const QString& name, int x, int y) {
    QImage frame = QImage(QStringLiteral(":/") + name).convertToFormat(QImage::Format_ARGB32);
    for (int row = 0; row < frame.height(); ++row)
        for (int column = 0; column < frame.width(); ++column)
            if (frame.pixel(column, row) == qRgb(0, 0, 255))
                frame.setPixel(column, row, qRgba(0, 0, 0, 0));
    // The temporary painter ends with this statement, before the picture is returned.
    QPainter(&picture).drawImage(x, y, frame);
    return picture;
}
