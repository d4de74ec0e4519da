// SPDX-License-Identifier: MIT
#include "ui/inspector/TrailLegend.h"

#include "animation/PictureFont.h"
#include "ui/inspector/PathSegments.h"
#include "ui/inspector/PixelCanvas.h"
#include "ui/inspector/ReplayStyle.h"
#include "ui/inspector/SearchTexts.h"
#include "ui/inspector/TrailStyle.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <vector>

namespace {

// Numbers 1 and 2 in the two cells of `swatch`, dark on a light halo at each
// cell's bottom right, as the trail writes the depth of its cells.
void DrawNumbers(QImage& swatch, int side) {
    QPainter painter(&swatch);
    painter.setRenderHint(QPainter::Antialiasing);
    // A little larger than the picture's, as a swatch is smaller than its cells.
    const QFont font = PictureFont(std::max(9, side / 2), true);
    // The gap to the cell's edges grows with the cell but is never 0: 2 pixels at a side of 30, 1
    // at 14.
    const int inset = std::max(1, side / 15);
    for (int number = 1; number <= 2; ++number) {
        QPainterPath path;
        path.addText(0, 0, font, QString::number(number));
        // The box of the drawn outline, not the font's advance or line height, so that the digit
        // itself and not its bearing ends at the inset. At a side of 30 the 2 ends at x = 58 and y
        // = 28.
        const QRectF box = path.boundingRect();
        path.translate(number * side - inset - box.right(), side - inset - box.bottom());
        // The pen is centred on the outline, so half its width lies outside the digit, 1.5 pixels
        // at a side of 30. The fill comes second because the inner half would otherwise cover the
        // digit.
        painter.strokePath(path, QPen(Qt::white, std::max(2.0, side / 10.0)));
        painter.fillPath(path, Qt::black);
    }
}

} // namespace

// Works in two passes: the first translates and measures every text to find where each row begins,
// the second paints. The canvas needs the total height, so it can be made only between them.
// Swatches are drawn one by one as their rows are painted, from tiles made once here.
QImage TrailLegend::Draw(const QImage& texture, int side, int width, bool numbers, bool blank,
                         qreal ratio) {
    const TrailStyle style(side);
    const QImage pathway = TrailStyle::Scaled(texture, side);
    // The trail and abandoned tiles get the same marks as TrailPicture::Prepare gives its own; a
    // change to one must be made in the other, or the legend no longer matches the picture.
    const QImage trail = TrailStyle::Marked(pathway, {TrailStyle::kTrail});
    const QImage abandoned = TrailStyle::Marked(
        pathway, {TrailStyle::kAbandoned, QBrush(TrailStyle::kOutlineLight, Qt::BDiagPattern)});
    // Each swatch is two cells, drawn as the picture draws them.
    const auto swatch = [&](const QImage& tile, const auto& draw) {
        QImage image(2 * side, side, QImage::Format_RGB32);
        QPainter painter(&image);
        painter.drawImage(0, 0, tile);
        painter.drawImage(side, 0, tile);
        // Ended before the canvas is made, as `draw` writes to the image's pixels directly and may
        // open a painter of its own.
        painter.end();
        draw(PixelCanvas(image));
        return image;
    };
    const auto nothing = [](const PixelCanvas&) {};
    const auto line = [&](int lineWidth, QRgb colour, int dash) {
        // Captures by copy: the returned function runs after this call is over, when references to
        // its parameters would dangle.
        return [=](const PixelCanvas& canvas) {
            // The swatch's cells are 0 and 1. Starting at -1 and ending at 2 takes the line across
            // the whole swatch, as a piece of a longer path, rather than from centre to centre.
            DrawSegments(canvas, {{-1, 0}, {2, 0}}, side, lineWidth, colour, dash);
        };
    };
    const auto swatchOf = [&](SearchTexts::TrailSwatch kind) {
        using T = SearchTexts::TrailSwatch;
        switch (kind) {
        case T::Stack: {
            QImage stack = swatch(trail, nothing);
            // `blank` counts only together with `numbers`; without them the cells stay plain.
            if (numbers && blank) {
                QPainter painter(&stack);
                for (int half = 0; half < 2; ++half)
                    ReplayStyle::BlankBox(painter, QPointF(half * side, 0), side);
            } else if (numbers) {
                DrawNumbers(stack, side);
            }
            return stack;
        }
        case T::Abandoned:
            return swatch(abandoned, nothing);
        case T::Current:
            return swatch(pathway, [&](const PixelCanvas& canvas) {
                // Centred over the border of the two cells: at a side of 30 it covers x 15 to 44
                // of the swatch's 60 pixels.
                const QRect outer(side / 2, 0, side, side);
                canvas.Ring(outer, style.ring, TrailStyle::kOutlineDark.rgb());
                // The light ring lies directly inside the dark one, moved in by its width on each
                // side, as TrailPicture::Render draws the top of the stack.
                canvas.Ring(outer.adjusted(style.ring, style.ring, -style.ring, -style.ring),
                            style.ring, TrailStyle::kOutlineLight.rgb());
            });
        case T::Before:
            return swatch(pathway, line(style.before, TrailStyle::kBefore.rgb(), style.beforeDash));
        case T::Shortcut:
            return swatch(pathway,
                          line(style.shortcut, TrailStyle::kShortcut.rgb(), style.shortcutDash));
        case T::Path:
            // Path leaves the switch for the return below, which also gives every other value a
            // swatch.
            break;
        }
        return swatch(pathway, line(style.path, TrailStyle::kPath.rgb(), 0));
    };
    // Two thirds of the cell, kept from 9 to 12: a side of 15 gives 10, while 30 gives 12 and not
    // 20.
    const QFont font = PictureFont(std::clamp(side * 2 / 3, 9, 12));
    // A row holds its swatch, or its text wrapped where the legend is too
    // narrow for it on one line, as in the race's window.
    const QFontMetrics metrics(font);
    // The text begins 8 pixels after the swatches' width, 2 of them the margin left of the swatch.
    // A width of 300 with a side of 30 leaves 232.
    const int textWidth = width - 2 * side - 8;
    const std::vector<SearchTexts::TrailLine>& lines = SearchTexts::Trail();
    std::vector<int> tops{0};
    std::vector<QString> texts;
    for (const SearchTexts::TrailLine& entry : lines) {
        // Without its numbers a cell of the stack is only that.
        const char* text = entry.swatch == SearchTexts::TrailSwatch::Stack && !numbers
                               ? QT_TRANSLATE_NOOP("ReplayPicture", "on the stack")
                               : entry.text;
        texts.push_back(QCoreApplication::translate("ReplayPicture", text));
        // The taller of swatch and wrapped text sets the row, each with 4 pixels to spare. At a
        // side of 30 a text 20 high gives a row of 34 and one 45 high a row of 49, so the tops run
        // 0, 34, 83. The list has one entry more than there are rows, the last being the legend's
        // height.
        tops.push_back(tops.back() +
                       std::max(side + 4, metrics.boundingRect(QRect(0, 0, textWidth, 1000),
                                                               Qt::TextWordWrap, texts.back())
                                                  .height() +
                                              4));
    }
    QImage legend = ReplayStyle::LegendCanvas(width, tops.back(), ratio);
    QPainter painter(&legend);
    painter.setFont(font);
    painter.setPen(Qt::black);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        painter.drawImage(2, tops[i] + 2, swatchOf(lines[i].swatch));
        // Font, width and word wrap must be those the row was measured with, or the text could
        // wrap into more lines than its row has room for.
        painter.drawText(QRect(2 * side + 8, tops[i], textWidth, tops[i + 1] - tops[i]),
                         Qt::AlignVCenter | Qt::AlignLeft | Qt::TextWordWrap, texts[i]);
    }
    return legend;
}
