// SPDX-License-Identifier: MIT
#include "picture/ExplorerPicture.h"

#include "picture/PathSegments.h"
#include "picture/PixelCanvas.h"
#include "picture/TileRows.h"

#include "model/SearchReplay.h"
#include "platform/ImageList.h"
#include "resources/BitmapTable.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// Overlay colours from a palette that colour-blind readers tell apart; each
// overlay differs also in lightness and pattern.
const QColor kAbandoned(40, 40, 40, 150); // dark, hatched
// The alpha of 140 out of 255 lets the pathway texture show through the tint.
const QColor kTrail(240, 228, 66, 140);   // light yellow, plain
const QColor kBefore(86, 180, 233);       // sky blue, dashed
const QColor kPath(213, 94, 0);           // vermilion, solid and wide
const QColor kShortcut(204, 121, 167);    // reddish purple, dotted
// Black and white are drawn as a pair, so one of them stands out on a light or a dark texture.
const QColor kOutlineDark(0, 0, 0);
const QColor kOutlineLight(255, 255, 255);

// Frame 0 of `series` with its blue background made transparent.
QImage Sprite(const BitmapSeries& series) {
    ImageList list(series);
    list.ResInstLoad(QStringLiteral("%1_001").arg(QLatin1String(series.stem)));
    QImage frame(series.width, series.height, QImage::Format_RGB888);
    // Pixels that Draw leaves untouched stay blue and so become transparent below.
    frame.fill(QColor(0, 0, 255));
    list.Draw(frame, 0, 0, 0);
    // Each pixel becomes a 32-bit QRgb with full alpha, which the comparison with qRgb relies on.
    // Only exact blue is cleared; a nearby shade stays opaque.
    QImage sprite = frame.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < sprite.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(sprite.scanLine(y));
        for (int x = 0; x < sprite.width(); ++x)
            if (line[x] == qRgb(0, 0, 255))
                line[x] = 0;
    }
    return sprite;
}

// A QPen of width 0 would draw one pixel wide at every scale, so thin lines are held at 1 or more.
QPen Pen(const QColor& colour, qreal width, Qt::PenStyle style) {
    return QPen(colour, std::max<qreal>(1.0, width), style, Qt::RoundCap, Qt::RoundJoin);
}

} // namespace

// The sprites are kept at their original size and each new cell size is scaled from them, so
// repeated resizing does not degrade them.
ExplorerPicture::ExplorerPicture()
    : creature_(Sprite(Bitmaps::SmallRunning)), carrot_(Sprite(Bitmaps::Marker)) {}

// Must come before the first Render, as all the cell tiles are made from these two textures.
void ExplorerPicture::SetTextures(const QImage& wall, const QImage& pathway) {
    wall_ = wall;
    pathway_ = pathway;
    cell_ = 0; // the tiles are made anew from these
}

// Builds everything that depends on the cell size and keeps it until the size changes. The order
// matters: the marked tiles need pathwayTile_, and PrepareDigits reads cell_.
void ExplorerPicture::Prepare(int cell) {
    if (cell == cell_)
        return;
    cell_ = cell;
    // The stored rows contain trail pixels of the old size and texture.
    numbers_.clear();
    // Nearest-neighbour scaling keeps the textures' pixels sharp.
    const auto scaled = [cell](const QImage& texture) {
        return texture.scaled(cell, cell, Qt::IgnoreAspectRatio, Qt::FastTransformation)
            .convertToFormat(QImage::Format_RGB32);
    };
    wallTile_ = scaled(wall_);
    pathwayTile_ = scaled(pathway_);
    // Paints the layers in the order given on a copy of the pathway tile, so the hatching lies
    // over the dark tint and pathwayTile_ stays plain.
    const auto marked = [this](std::initializer_list<QBrush> layers) {
        QImage tile = pathwayTile_.copy();
        QPainter painter(&tile);
        for (const QBrush& layer : layers)
            painter.fillRect(tile.rect(), layer);
        return tile;
    };
    abandonedTile_ = marked({kAbandoned, QBrush(kOutlineLight, Qt::BDiagPattern)});
    trailTile_ = marked({kTrail});
    // Sprites keep their own size at a cell of 30 pixels; at 45 they grow by half.
    const qreal scale = cell / 30.0;
    creatureTile_ =
        creature_
            .scaled(qRound(creature_.width() * scale), qRound(creature_.height() * scale),
                    Qt::IgnoreAspectRatio, Qt::FastTransformation)
            .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    carrotTile_ = carrot_
                      .scaled(qRound(carrot_.width() * scale), qRound(carrot_.height() * scale),
                              Qt::IgnoreAspectRatio, Qt::FastTransformation)
                      .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    PrepareDigits();
}

// Each digit drawn once per size, black on a white halo that reads on
// every texture; a number is laid out of them.
void ExplorerPicture::PrepareDigits() {
    QFont font;
    // Two fifths of the cell, but at least 6 pixels: 12 for a cell of 30, and 6 instead of 4 for a
    // cell of 10.
    font.setPixelSize(std::max(6, cell_ * 2 / 5));
    font.setBold(true);
    const QFontMetricsF metrics(font);
    const qreal halo = std::max(2.0, cell_ / 10.0);
    // The halo stroke is centred on the outline, so half of it lies outside; one more pixel leaves
    // room for smoothed edges. A cell of 30 has a halo of 3 and a margin of 3.
    const int margin = static_cast<int>(std::ceil(halo / 2)) + 1;
    for (int d = 0; d < 10; ++d) {
        Glyph& glyph = digits_[d];
        QPainterPath path;
        // The baseline starts at the origin, so box and offset are both relative to the pen
        // position, and Number can place a digit by adding them to it.
        path.addText(0, 0, font, QString::number(d));
        glyph.box = path.boundingRect();
        glyph.advance = metrics.horizontalAdvance(QString::number(d));
        const QRect area = glyph.box.toAlignedRect().adjusted(-margin, -margin, margin, margin);
        glyph.offset = area.topLeft();
        const auto draw = [&](auto paint) {
            QImage image(area.size(), QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::transparent);
            QPainter painter(&image);
            painter.setRenderHint(QPainter::Antialiasing);
            // Moves the glyph's top left corner to pixel (0, 0); without it, the parts above the
            // baseline would fall outside the image.
            painter.translate(-area.topLeft());
            paint(painter);
            return image;
        };
        glyph.halo = draw([&](QPainter& p) { p.strokePath(path, QPen(Qt::white, halo)); });
        glyph.ink = draw([&](QPainter& p) { p.fillPath(path, Qt::black); });
    }
}

// Only pathway cells are entered, so each trail tile is the pathway texture,
// tinted, with its number: the rows the number covers are made once per size.
const ExplorerPicture::NumberRows& ExplorerPicture::Number(int number) {
    // Growing numbers_ can move its elements, so a returned reference should not be kept across a
    // call with a higher number. number must not be negative.
    if (number >= static_cast<int>(numbers_.size()))
        numbers_.resize(number + 1);
    NumberRows& rows = numbers_[number];
    // Number 0, the bottom of the stack, has no digits drawn and returns empty rows. For the
    // others a count above 0 means they are already made.
    if (number == 0 || rows.count > 0)
        return rows;
    QImage tile = trailTile_.copy();
    QPainter painter(&tile);
    const QString text = QString::number(number);
    std::vector<qreal> pens;
    QRectF box;
    qreal pen = 0;
    for (const QChar digit : text) {
        const Glyph& glyph = digits_[digit.digitValue()];
        pens.push_back(pen);
        // Collects the bounds of the whole number, with each digit shifted to its pen position, so
        // that it can be aligned by its right and bottom edges.
        box |= glyph.box.translated(pen, 0);
        pen += glyph.advance;
    }
    // At the cell's bottom right; every halo first, so none covers ink.
    const QPointF at(cell_ - box.right() - cell_ / 10.0, cell_ - box.bottom() - cell_ / 10.0);
    QRect covered;
    for (const bool ink : {false, true})
        for (int i = 0; i < text.size(); ++i) {
            const Glyph& glyph = digits_[text[i].digitValue()];
            const QImage& image = ink ? glyph.ink : glyph.halo;
            // Rounded to whole pixels, so the glyph images are copied without being resampled.
            const QPoint corner = QPoint(qRound(at.x() + pens[i]), qRound(at.y())) + glyph.offset;
            painter.drawImage(corner, image);
            covered |= QRect(corner, image.size());
        }
    painter.end();
    // A long number can reach past the tile, and the copy below must read only rows that exist.
    covered &= tile.rect();
    rows.first = covered.top();
    // At least 1, since a count of 0 would make the next call draw the number again.
    rows.count = std::max(covered.height(), 1);
    // The tile has four bytes to a pixel. Whole rows are kept, trail background included, so they
    // can replace the trail tile's rows directly.
    const std::size_t line = 4 * static_cast<std::size_t>(cell_);
    rows.bytes.resize(rows.count * line);
    for (int y = 0; y < rows.count; ++y)
        std::memcpy(rows.bytes.data() + y * line, tile.constScanLine(rows.first + y), line);
    return rows;
}

// Render returns an image that shares these pixels. While a caller still holds it, the buffer is
// not detached and a new one is made, so the earlier picture is not drawn over. A new buffer has
// undefined contents, which Render covers with opaque tiles.
QImage& ExplorerPicture::Buffer(QSize size) {
    if (buffer_.size() != size || !buffer_.isDetached())
        buffer_ = QImage(size, QImage::Format_RGB32);
    return buffer_;
}

// Paints from back to front: cell tiles, sprites, path lines, then the ring round the current
// cell. An empty region or size gives a null image.
QImage ExplorerPicture::Render(const SearchReplay& replay, QSize size, qreal ratio) {
    const SearchRecord& record = replay.record();
    const Grid& region = record.region;
    if (region.columns() == 0 || region.rows() == 0 || size.isEmpty())
        return QImage();
    const int columns = region.columns();
    const int rows = region.rows();
    // Cells are square with a whole number of pixels, so the picture may be smaller than size: 40
    // by 25 cells in 800 by 600 get 20 pixels each and fill 800 by 500. The minimum of 4 can make
    // it larger than size instead.
    const int cell = std::max(4, std::min(size.width() / columns, size.height() / rows));
    Prepare(cell);
    QImage& picture = Buffer(QSize(columns * cell, rows * cell));
    picture.setDevicePixelRatio(ratio);
    const PixelCanvas canvas(picture);

    // Every cell is one opaque tile: the texture, or the texture marked as
    // entered and abandoned, or as on the stack with its number. Copying
    // tiles costs what composing the main picture costs, whatever the step.
    onStack_.assign(static_cast<std::size_t>(columns) * rows, 0);
    const auto& stack = replay.stack();
    // Stores the stack position plus one, leaving 0 for cells not on the stack. The index x * rows
    // + y must match the lookup in the tile loop.
    for (std::size_t i = 0; i < stack.size(); ++i)
        if (region.contains(stack[i].cell.x, stack[i].cell.y))
            onStack_[stack[i].cell.x * rows + stack[i].cell.y] = static_cast<std::int32_t>(i) + 1;
    const Grid& entered = replay.entered();
    const uchar* const wall = wallTile_.constBits();
    const uchar* const pathway = pathwayTile_.constBits();
    const uchar* const trail = trailTile_.constBits();
    const uchar* const abandoned = abandonedTile_.constBits();
    std::vector<TileSource> tiles(columns);
    for (std::int32_t y = 0; y < rows; ++y) {
        for (std::int32_t x = 0; x < columns; ++x) {
            TileSource& source = tiles[x];
            source = {pathway};
            // The order decides what shows: a cell on the stack gets its numbered trail tile even
            // if it is also entered, and only the remaining entered cells look abandoned.
            if (region[x][y] == 1) {
                source.tile = wall;
            } else if (const std::int32_t onStack = onStack_[x * rows + y]; onStack > 0) {
                // Takes the one off again, so the bottom of the stack is number 0. The number's
                // rows replace the trail's from first up to first + count.
                const NumberRows& number = Number(onStack - 1);
                source = {trail, number.bytes.data(), number.first, number.first + number.count};
            } else if (entered[x][y] == 1) {
                source.tile = abandoned;
            }
        }
        LayTileRow(canvas, y, cell, tiles);
    }

    // The creature on the start, the carrot standing on the destination.
    const auto drawSprite = [&](const QImage& sprite, Cell at) {
        // Aligned with the cell's bottom edge, so a tall sprite reaches into the cell above: with
        // cells of 30, a sprite 40 high in row 2 starts at 90 - 40 = 50, ten pixels above its
        // cell.
        canvas.Blend(sprite, at.x * cell, (at.y + 1) * cell - sprite.height());
    };
    drawSprite(carrotTile_, record.destination);
    drawSprite(creatureTile_, record.start);

    if (!replay.pathBefore().empty()) {
        // The wide path goes first so that the thinner lines over it stay visible: at a cell of 30
        // it is 6 pixels wide, the dashed path and the shortcuts 3.
        DrawSegments(canvas, replay.path(), cell, std::max(2, cell / 5), kPath.rgb());
        // The same at every step after the arrival: its many dashes are
        // worked out once and then filled as runs.
        if (before_.cells != replay.pathBefore() || before_.size != picture.size() ||
            before_.cell != cell) {
            // The key is everything the runs depend on; the colour is applied when they are
            // filled.
            before_.cells = replay.pathBefore();
            before_.size = picture.size();
            before_.cell = cell;
            before_.runs = SegmentRuns(canvas, before_.cells, cell, std::max(1, cell / 10),
                                       std::max(2, cell / 5));
        }
        canvas.Fill(before_.runs, kBefore.rgb());
        for (const auto& [from, to] : replay.shortcuts())
            DrawSegments(canvas, {from, to}, cell, std::max(2, cell / 8), kShortcut.rgb(),
                         std::max(1, cell / 10));
    }

    if (!stack.empty()) {
        const Cell top = stack.back().cell;
        const int w = std::max(2, cell / 10);
        const QRect outer(top.x * cell, top.y * cell, cell, cell);
        // The black ring takes the outermost w pixels and the white one the next w, so at a cell
        // of 30 each is 3 pixels wide.
        canvas.Ring(outer, w, kOutlineDark.rgb());
        canvas.Ring(outer.adjusted(w, w, -w, -w), w, kOutlineLight.rgb());
    }
    return picture;
}

QImage ExplorerPicture::Legend(int side, int width) const {
    struct Entry {
        QString text;
        int kind;
    };
    const std::vector<Entry> entries{
        {QStringLiteral("on the stack, in order"), 0},
        {QStringLiteral("entered and abandoned"), 1},
        {QStringLiteral("current cell"), 2},
        {QStringLiteral("path before elimination"), 3},
        {QStringLiteral("path (after elimination)"), 4},
        {QStringLiteral("shortcut"), 5},
    };
    // Leaves 2 pixels above and below each swatch: a side of 12 gives rows of 16 and a legend 96
    // high.
    const int row = side + 4;
    QImage legend(width, row * static_cast<int>(entries.size()), QImage::Format_ARGB32);
    legend.fill(Qt::transparent);
    QPainter painter(&legend);
    painter.setRenderHint(QPainter::Antialiasing);
    QFont font;
    font.setPixelSize(std::max(9, side * 2 / 3));
    painter.setFont(font);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const QRect swatch(2, static_cast<int>(i) * row + 2, side, side);
        // Plain grey takes the place of the pathway texture, so the translucent colours have
        // something to tint.
        painter.fillRect(swatch, QColor(200, 200, 200));
        const QPointF a(swatch.left() + 1, swatch.center().y());
        const QPointF b(swatch.right() - 1, swatch.center().y());
        switch (entries[i].kind) {
        case 0:
            painter.fillRect(swatch, kTrail);
            break;
        case 1:
            painter.fillRect(swatch, kAbandoned);
            painter.fillRect(swatch, QBrush(kOutlineLight, Qt::BDiagPattern));
            break;
        case 2:
            painter.setPen(QPen(kOutlineDark, 2));
            // A pen 2 pixels wide is centred on its line, so insets of 1 and 3 put the two
            // outlines side by side without overlap.
            painter.drawRect(swatch.adjusted(1, 1, -1, -1));
            painter.setPen(QPen(kOutlineLight, 2));
            painter.drawRect(swatch.adjusted(3, 3, -3, -3));
            break;
        case 3:
            painter.setPen(Pen(kBefore, side / 6.0, Qt::DashLine));
            painter.drawLine(a, b);
            break;
        case 4:
            painter.setPen(Pen(kPath, side / 4.0, Qt::SolidLine));
            painter.drawLine(a, b);
            break;
        case 5:
            painter.setPen(Pen(kShortcut, side / 6.0, Qt::DotLine));
            painter.drawLine(a, b);
            break;
        }
        // The swatches leave their own pen set, and text is drawn in the pen's colour.
        painter.setPen(Qt::black);
        painter.drawText(QRect(side + 8, static_cast<int>(i) * row, width - side - 8, row),
                         Qt::AlignVCenter | Qt::AlignLeft, entries[i].text);
    }
    return legend;
}
