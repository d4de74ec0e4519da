// SPDX-License-Identifier: MIT
#include "ui/race/RaceRankingPicture.h"

#include "animation/PictureFont.h"

#include <QFontMetrics>
#include <QPainter>
#include <QTextLayout>

#include <algorithm>

namespace {

// Draws the ranking table and its sentence on a white panel centred over a paled copy of the
// panes' picture. Lay measures everything for one size of type, and Over calls it with ever
// smaller sizes until the panel fits, then paints from the measures kept in the Layout. The
// painting must advance by the same column widths, gaps, margins and line spacing that Lay added
// up, or the text leaves its panel.
constexpr QRgb kText = 0xff202020;
constexpr QRgb kRule = 0xff909090;
// The type is as large as the animation's captions at most, and not
// smaller than this.
constexpr int kSmallestType = 8;

// The table laid out in one size of type.
struct Layout {
    QFont font;
    QFont bold;
    int margin = 0;
    int gap = 0;
    // Each column's widest text in pixels, without the gap after it.
    std::vector<int> columns;
    // The panel's outer size, margins included, once Lay returns; while Lay works, the width is
    // that of the text alone.
    int width = 0;
    int height = 0;
    std::vector<QString> sentenceLines;
};

// The sentence wraps within the table's width, or within `wrap` pixels
// when given.
Layout Lay(int pixels, const std::vector<QStringList>& table, const QString& sentence,
           int wrap = 0) {
    Layout layout;
    layout.font = PictureFont(pixels);
    layout.bold = PictureFont(pixels, true);
    const QFontMetrics plain(layout.font);
    const QFontMetrics bold(layout.bold);
    layout.margin = std::max(2, plain.height() / 2);
    layout.gap = plain.horizontalAdvance(QStringLiteral("  "));
    // Sized by the title row, so the table may not be empty and no row may have more cells than
    // the titles.
    layout.columns.assign(static_cast<std::size_t>(table.front().size()), 0);
    for (std::size_t row = 0; row < table.size(); ++row)
        for (int column = 0; column < table[row].size(); ++column) {
            // Titles are painted bold and so measured bold, or a title wider than its numbers
            // would be cut short.
            const QFontMetrics& metrics = row == 0 ? bold : plain;
            int& width = layout.columns[static_cast<std::size_t>(column)];
            width = std::max(width, metrics.horizontalAdvance(table[row][column]));
        }
    for (int width : layout.columns)
        layout.width += width;
    layout.width += layout.gap * static_cast<int>(layout.columns.size() - 1);
    // `wrap` is an outer width, so the margins come off here and are added again below: 400 with
    // margins of 8 gives 384 for the text. A wider table still wins.
    if (wrap > 0)
        layout.width = std::max(layout.width, wrap - 2 * layout.margin);
    QTextLayout words(sentence, layout.font);
    words.beginLayout();
    for (QTextLine line = words.createLine(); line.isValid(); line = words.createLine()) {
        line.setLineWidth(layout.width);
        // Trimmed to drop the space at which the line broke.
        layout.sentenceLines.push_back(sentence.mid(line.textStart(), line.textLength()).trimmed());
    }
    words.endLayout();
    const int lines = static_cast<int>(table.size() + layout.sentenceLines.size());
    layout.width += 2 * layout.margin;
    // The third margin separates the table from the sentence. With a margin of 8, a spacing of 16
    // and 7 lines, that makes 16 + 112 + 8 = 136.
    layout.height = 2 * layout.margin + lines * plain.lineSpacing() + layout.margin;
    return layout;
}

} // namespace

QImage RaceRankingPicture::Over(const QImage& panes, const std::vector<RaceRanking::Row>& ranked,
                                const QString& sentence) {
    std::vector<QStringList> table{RaceRanking::Titles()};
    for (std::size_t place = 0; place < ranked.size(); ++place)
        table.push_back(RaceRanking::Cells(ranked[place], static_cast<int>(place) + 1));

    // The largest type, from the captions' size down, in which the panel
    // fits in the picture; where the table fits in none, the places and
    // names alone above the sentence across the picture.
    const auto fits = [&panes](const Layout& layout) {
        return layout.width <= panes.width() && layout.height <= panes.height();
    };
    // A picture 800 wide starts at 20, one 300 wide at 11 rather than 7. Being above the smallest
    // type, the start ensures that the loop lays out at least once.
    const int largest = std::max(11, panes.width() / 40);
    Layout layout;
    for (int pixels = largest; pixels >= kSmallestType; --pixels)
        if (fits(layout = Lay(pixels, table, sentence)))
            break;
    // When no size fits, `layout` holds the last try, at the smallest type. Cutting each row to
    // its first cell, titles included, leaves places and names.
    if (!fits(layout)) {
        for (QStringList& row : table)
            row = row.mid(0, 1);
        for (int pixels = largest; pixels >= kSmallestType; --pixels)
            if (fits(layout = Lay(pixels, table, sentence, panes.width())))
                break;
    }

    QImage picture = panes.convertToFormat(QImage::Format_RGB32);
    QPainter painter(&picture);
    // 170 of 255 covers two thirds: black turns into grey 170, and white stays white.
    painter.fillRect(picture.rect(), QColor(255, 255, 255, 170));
    const QRect panel((picture.width() - layout.width) / 2, (picture.height() - layout.height) / 2,
                      layout.width, layout.height);
    painter.fillRect(panel, Qt::white);
    painter.setPen(QColor::fromRgb(kRule));
    // A one-pixel outline is drawn one pixel past the rectangle's right and bottom, hence the
    // adjustment.
    painter.drawRect(panel.adjusted(0, 0, -1, -1));
    painter.setPen(QColor::fromRgb(kText));

    const QFontMetrics metrics(layout.font);
    int y = panel.top() + layout.margin;
    for (std::size_t row = 0; row < table.size(); ++row) {
        painter.setFont(row == 0 ? layout.bold : layout.font);
        int x = panel.left() + layout.margin;
        for (int column = 0; column < table[row].size(); ++column) {
            const int width = layout.columns[static_cast<std::size_t>(column)];
            // Names to the left, numbers to the right, as the window's table has them.
            const Qt::Alignment side = column == 0 ? Qt::AlignLeft : Qt::AlignRight;
            painter.drawText(QRect(x, y, width, metrics.lineSpacing()), side | Qt::AlignVCenter,
                             table[row][column]);
            x += width + layout.gap;
        }
        y += metrics.lineSpacing();
        // The rule lies on the boundary between two rows and takes no height, so Lay need not
        // count it.
        if (row == 0) {
            painter.setPen(QColor::fromRgb(kRule));
            painter.drawLine(panel.left() + layout.margin, y, panel.right() - layout.margin, y);
            painter.setPen(QColor::fromRgb(kText));
        }
    }
    y += layout.margin;
    painter.setFont(layout.font);
    for (const QString& line : layout.sentenceLines) {
        // This drawText places the baseline, not the top, so the ascent is added.
        painter.drawText(panel.left() + layout.margin, y + metrics.ascent(), line);
        y += metrics.lineSpacing();
    }
    // Ended before the image is returned, as the painter is still alive at that point.
    painter.end();
    return picture;
}
