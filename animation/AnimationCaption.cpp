// SPDX-License-Identifier: MIT
#include "animation/AnimationCaption.h"

#include "animation/PictureFont.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QTextLayout>

#include <algorithm>

namespace AnimationCaption {
namespace {

constexpr QRgb kStrip = 0xfff4f4f4;
constexpr QRgb kText = 0xff202020;

// Text that stays readable when a slide shows the picture small: about 40
// characters' height across the picture, 11 pixels at the least.
QFont CaptionFont(int width) {
    return PictureFont(std::max(11, width / 40));
}

int Margin(const QFontMetrics& metrics) {
    return std::max(2, metrics.height() / 3);
}

} // namespace

int StripHeight(int width, int lines) {
    const QFontMetrics metrics(CaptionFont(width));
    return 2 * Margin(metrics) + std::max(lines, 1) * metrics.lineSpacing();
}

QImage Under(const QImage& picture, const QString& text, int lines) {
    lines = std::max(lines, 1);
    const QFont font = CaptionFont(picture.width());
    const QFontMetrics metrics(font);
    const int margin = Margin(metrics);
    QImage frame(picture.width(), picture.height() + StripHeight(picture.width(), lines),
                 QImage::Format_RGB32);
    frame.fill(kStrip);
    QPainter painter(&frame);
    painter.drawImage(0, 0, picture);
    painter.setFont(font);
    painter.setPen(QColor::fromRgb(kText));

    // Lines broken at word breaks; the last one shown takes the rest of the
    // text, cut with an ellipsis where it does not fit.
    const int width = std::max(1, picture.width() - 2 * margin);
    QTextLayout layout(text, font);
    layout.beginLayout();
    int y = picture.height() + margin;
    for (int n = 0; n < lines; ++n) {
        QTextLine line = layout.createLine();
        if (!line.isValid())
            break;
        line.setLineWidth(width);
        QString shown = text.mid(line.textStart(), line.textLength());
        if (n + 1 == lines)
            shown =
                metrics.elidedText(text.mid(line.textStart()).simplified(), Qt::ElideRight, width);
        painter.drawText(margin, y + metrics.ascent(), shown.trimmed());
        y += metrics.lineSpacing();
    }
    layout.endLayout();
    return frame;
}

} // namespace AnimationCaption
