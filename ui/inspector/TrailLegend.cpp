// SPDX-License-Identifier: MIT
#include "ui/inspector/TrailLegend.h"

#include "animation/PictureFont.h"
#include "ui/inspector/PathSegments.h"
#include "ui/inspector/PixelCanvas.h"
#include "ui/inspector/TrailStyle.h"

#include <QCoreApplication>
#include <QPainter>

#include <algorithm>
#include <utility>
#include <vector>

QImage TrailLegend::Draw(const QImage& texture, int side, int width) {
    const TrailStyle style(side);
    const QImage pathway = TrailStyle::Scaled(texture, side);
    const QImage trail = TrailStyle::Marked(pathway, {TrailStyle::kTrail});
    const QImage abandoned = TrailStyle::Marked(
        pathway, {TrailStyle::kAbandoned, QBrush(TrailStyle::kOutlineLight, Qt::BDiagPattern)});
    // Each swatch is two cells, drawn as the picture draws them.
    const auto swatch = [&](const QImage& tile, const auto& draw) {
        QImage image(2 * side, side, QImage::Format_RGB32);
        QPainter painter(&image);
        painter.drawImage(0, 0, tile);
        painter.drawImage(side, 0, tile);
        painter.end();
        draw(PixelCanvas(image));
        return image;
    };
    const auto nothing = [](const PixelCanvas&) {};
    const auto line = [&](int lineWidth, QRgb colour, int dash) {
        return [=](const PixelCanvas& canvas) {
            DrawSegments(canvas, {{-1, 0}, {2, 0}}, side, lineWidth, colour, dash);
        };
    };
    const std::vector<std::pair<QString, QImage>> entries{
        {QCoreApplication::translate("ReplayPicture", "on the stack, numbered"),
         swatch(trail, nothing)},
        {QCoreApplication::translate("ReplayPicture", "entered and abandoned"),
         swatch(abandoned, nothing)},
        {QCoreApplication::translate("ReplayPicture", "current cell"),
         swatch(pathway,
                [&](const PixelCanvas& canvas) {
                    const QRect outer(side / 2, 0, side, side);
                    canvas.Ring(outer, style.ring, TrailStyle::kOutlineDark.rgb());
                    canvas.Ring(outer.adjusted(style.ring, style.ring, -style.ring, -style.ring),
                                style.ring, TrailStyle::kOutlineLight.rgb());
                })},
        {QCoreApplication::translate("ReplayPicture", "path found, before elimination"),
         swatch(pathway, line(style.before, TrailStyle::kBefore.rgb(), style.beforeDash))},
        {QCoreApplication::translate("ReplayPicture", "shortcut of the loop elimination"),
         swatch(pathway, line(style.shortcut, TrailStyle::kShortcut.rgb(), style.shortcutDash))},
        {QCoreApplication::translate("ReplayPicture", "final path"),
         swatch(pathway, line(style.path, TrailStyle::kPath.rgb(), 0))},
    };
    const int row = side + 4;
    QImage legend(width, row * static_cast<int>(entries.size()), QImage::Format_ARGB32);
    legend.fill(Qt::transparent);
    QPainter painter(&legend);
    painter.setFont(PictureFont(std::clamp(side * 2 / 3, 9, 12)));
    painter.setPen(Qt::black);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const int top = static_cast<int>(i) * row;
        painter.drawImage(2, top + 2, entries[i].second);
        painter.drawText(QRect(2 * side + 8, top, width - 2 * side - 8, row),
                         Qt::AlignVCenter | Qt::AlignLeft, entries[i].first);
    }
    return legend;
}
