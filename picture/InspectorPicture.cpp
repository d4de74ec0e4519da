/*
 * Composes one still image of a recorded search. Render picks the largest whole cell size for the
 * requested area, lets Prepare scale the textures and sprites to it, copies one opaque tile per
 * cell, then paints sprites, path lines and the marker of the current cell on top. The scaled
 * tiles are kept between calls and made again when the cell size changes or the textures are set,
 * while numbered trail tiles are added only as stack positions come up. SetTextures has to run
 * before the first Render, because the tiles are scaled from those images. Legend shares the
 * overlay colours but none of the cached tiles.
 */
#include "picture/InspectorPicture.h"

#include "model/SearchReplay.h"
#include "platform/ImageList.h"
#include "resources/BitmapTable.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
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
// The dark and light outlines are drawn as a pair, so that one of them stands out on any texture;
// the light one also draws the hatching of abandoned cells.
const QColor kOutlineDark(0, 0, 0);
const QColor kOutlineLight(255, 255, 255);

// Frame 0 of `series` with its blue background made transparent.
QImage Sprite(const BitmapSeries& series) {
    ImageList list(series);
    list.ResInstLoad(QStringLiteral("%1_001").arg(QLatin1String(series.stem)));
    QImage frame(series.width, series.height, QImage::Format_RGB888);
    frame.fill(QColor(0, 0, 255));
    list.Draw(frame, 0, 0, 0);
    // The conversion gives each pixel full alpha, which is why the comparison with qRgb, itself
    // opaque, matches the blue exactly. A sprite pixel of that same pure blue would turn
    // transparent too.
    QImage sprite = frame.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < sprite.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(sprite.scanLine(y));
        for (int x = 0; x < sprite.width(); ++x)
            if (line[x] == qRgb(0, 0, 255))
                line[x] = 0;
    }
    return sprite;
}

// Lines from centre to centre of neighbouring cells, as filled rectangles
// of `width` pixels: crisp, and far cheaper than stroking with a pen. With a
// `dash` length the line is drawn dash on, dash off, the phase running on
// across the corners.
void DrawSegments(QPainter& painter, const std::vector<Cell>& cells, int side, int width,
                  const QColor& colour, int dash = 0) {
    const int half = width / 2;
    int phase = 0;
    // Starting at 1 means that an empty list or a single cell draws nothing.
    for (std::size_t i = 1; i < cells.size(); ++i) {
        const QPoint a(cells[i - 1].x * side + side / 2, cells[i - 1].y * side + side / 2);
        const QPoint b(cells[i].x * side + side / 2, cells[i].y * side + side / 2);
        const int length = std::abs(b.x() - a.x()) + std::abs(b.y() - a.y());
        // Each component is -1, 0 or 1. Two successive cells must share a row or a column, because
        // `length` adds both distances and is walked in steps of `unit`.
        const QPoint unit((b.x() > a.x()) - (b.x() < a.x()), (b.y() > a.y()) - (b.y() < a.y()));
        const auto piece = [&](int from, int to) {
            // The rectangle reaches half a width beyond both ends, so that segments meeting at a
            // corner leave no notch. With side 30 and width 6, going from cell (1, 1) to (2, 1)
            // runs from (45, 45) to (75, 45) and fills x 42 to 77 and y 42 to 47.
            const QPoint p = a + unit * from;
            const QPoint q = a + unit * to;
            painter.fillRect(
                QRect(QPoint(std::min(p.x(), q.x()) - half, std::min(p.y(), q.y()) - half),
                      QPoint(std::max(p.x(), q.x()) - half + width - 1,
                             std::max(p.y(), q.y()) - half + width - 1)),
                colour);
        };
        if (dash <= 0) {
            piece(0, length);
            continue;
        }
        for (int at = 0; at < length;) {
            // A run ends at the next change between on and off or at the end of the segment,
            // whichever comes first. With dash 6 and length 30 the runs are on, off, on, off, on;
            // the phase is then 30 % 12 = 6, so the next segment begins with a gap.
            const int run = std::min(dash - phase % dash, length - at);
            if ((phase / dash) % 2 == 0)
                piece(at, at + run);
            at += run;
            phase = (phase + run) % (2 * dash);
        }
    }
}

QPen Pen(const QColor& colour, qreal width, Qt::PenStyle style) {
    return QPen(colour, std::max<qreal>(1.0, width), style, Qt::RoundCap, Qt::RoundJoin);
}

} // namespace

InspectorPicture::InspectorPicture()
    : creature_(Sprite(Bitmaps::SmallRunning)), carrot_(Sprite(Bitmaps::Marker)) {}

void InspectorPicture::SetTextures(const QImage& wall, const QImage& pathway) {
    wall_ = wall;
    pathway_ = pathway;
    // The cell size may stay the same, so without this Prepare would return early and keep the
    // tiles of the old textures.
    Invalidate();
}

void InspectorPicture::Prepare(int cell) {
    if (cell == cell_ && !base_.isNull())
        return;
    cell_ = cell;
    // Trail tiles are copies of the pathway tile at the old size; TrailTile makes them again on
    // demand.
    trail_.clear();
    // Nearest-neighbour scaling keeps the textures' pixels sharp.
    const auto scaled = [cell](const QImage& texture) {
        // Render copies 4 bytes per pixel and `cell` lines per tile, so each tile must be exactly
        // cell x cell in a 32-bit format.
        return texture.scaled(cell, cell, Qt::IgnoreAspectRatio, Qt::FastTransformation)
            .convertToFormat(QImage::Format_RGB32);
    };
    wallTile_ = scaled(wall_);
    pathwayTile_ = scaled(pathway_);
    // The copy has its own pixels, so the shading and hatching leave the plain pathway tile
    // untouched.
    abandonedTile_ = pathwayTile_.copy();
    QPainter painter(&abandonedTile_);
    painter.fillRect(abandonedTile_.rect(), kAbandoned);
    painter.fillRect(abandonedTile_.rect(), QBrush(kOutlineLight, Qt::BDiagPattern));
    // Sprites are drawn for cells of 30 pixels and keep their proportion to the cell: at cell 20,
    // a sprite 45 pixels high becomes 30 high.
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
    base_ = QImage(1, 1, QImage::Format_RGB32); // marks the tiles as made
}

// Only pathway cells are entered, so each trail tile is the pathway texture,
// tinted, with its number: one opaque tile per number, made once per size.
const QImage& InspectorPicture::TrailTile(int number) {
    // Growing the vector can move its images, so a returned reference holds only until the next
    // call. Render copies the tile's pixels before it asks for another.
    if (number >= static_cast<int>(trail_.size()))
        trail_.resize(number + 1);
    QImage& tile = trail_[number];
    if (tile.isNull()) {
        tile = pathwayTile_.copy();
        QPainter painter(&tile);
        painter.fillRect(tile.rect(), kTrail);
        if (number == 0)
            return tile; // the creature stands there
        painter.setRenderHint(QPainter::Antialiasing);
        QFont font;
        font.setPixelSize(std::max(6, cell_ * 2 / 5));
        font.setBold(true);
        QPainterPath text;
        text.addText(0, 0, font, QString::number(number));
        const QRectF box = text.boundingRect();
        // Moves the number to the lower right corner, its outline a tenth of a cell away from both
        // edges: 3 pixels at cell 30.
        text.translate(cell_ - box.right() - cell_ / 10.0, cell_ - box.bottom() - cell_ / 10.0);
        // Black on a white halo reads on every texture.
        painter.strokePath(text, QPen(Qt::white, std::max(2.0, cell_ / 10.0)));
        // Filled after the halo, because the stroke straddles the outline and would otherwise
        // cover the edges of the digits.
        painter.fillPath(text, Qt::black);
    }
    return tile;
}

QImage InspectorPicture::Render(const SearchReplay& replay, QSize size) {
    const SearchRecord& record = replay.record();
    const Grid& region = record.region;
    // Also keeps the divisions below from dividing by zero.
    if (region.columns() == 0 || region.rows() == 0 || size.isEmpty())
        return QImage();
    // The tighter direction decides: 30 x 20 cells in 700 x 500 pixels give min(23, 25) = 23 and a
    // picture of 690 x 460. The lower bound of 4 wins over `size`, so a very small area yields a
    // picture larger than asked for.
    const int cell =
        std::max(4, std::min(size.width() / region.columns(), size.height() / region.rows()));
    Prepare(cell);
    QImage picture(region.columns() * cell, region.rows() * cell, QImage::Format_RGB32);

    // Every cell is one opaque tile: the texture, or the texture marked as
    // entered and abandoned, or as on the stack with its number. Copying
    // tiles costs what composing the main picture costs, whatever the step.
    Grid onStack(region.columns(), region.rows());
    // Stores the stack index plus one, leaving 0 for cells that are not on the stack. If a cell
    // occurred twice, the higher index would stay.
    const auto& stack = replay.stack();
    for (std::size_t i = 0; i < stack.size(); ++i)
        if (onStack.contains(stack[i].cell.x, stack[i].cell.y))
            onStack[stack[i].cell.x][stack[i].cell.y] = static_cast<std::int32_t>(i) + 1;
    const Grid& entered = replay.entered();
    const std::size_t rowBytes = 4 * static_cast<std::size_t>(cell);
    for (std::int32_t x = 0; x < region.columns(); ++x) {
        for (std::int32_t y = 0; y < region.rows(); ++y) {
            // The order of the tests matters: a cell on the stack has usually been entered as
            // well, so only an entered cell that is no longer on the stack counts as abandoned.
            const QImage* tile = &pathwayTile_;
            if (region[x][y] == 1)
                tile = &wallTile_;
            else if (onStack[x][y] > 0)
                tile = &TrailTile(onStack[x][y] - 1);
            else if (entered[x][y] == 1)
                tile = &abandonedTile_;
            for (int row = 0; row < cell; ++row)
                std::memcpy(picture.scanLine(y * cell + row) + x * rowBytes,
                            tile->constScanLine(row), rowBytes);
        }
    }
    QPainter painter(&picture);

    // The creature on the start, the carrot standing on the destination.
    const auto drawSprite = [&](const QImage& sprite, Cell at) {
        // Aligns the bottom of the sprite with the bottom of its cell; a taller sprite rises into
        // the cell above, and in row 0 the painter clips it.
        painter.drawImage(at.x * cell, (at.y + 1) * cell - sprite.height(), sprite);
    };
    // The carrot comes first, so the creature covers it where the two overlap.
    drawSprite(carrotTile_, record.destination);
    drawSprite(creatureTile_, record.start);

    if (!replay.pathBefore().empty()) {
        // The wide solid path goes underneath and the narrower dashed one over it, so both stay
        // visible where they coincide: 6 and 3 pixels wide at cell 30.
        DrawSegments(painter, replay.path(), cell, std::max(2, cell / 5), kPath);
        DrawSegments(painter, replay.pathBefore(), cell, std::max(1, cell / 10), kBefore,
                     std::max(2, cell / 5));
        // Each pair gets a call of its own, so no line joins one shortcut to the next.
        for (const auto& [from, to] : replay.shortcuts())
            DrawSegments(painter, {from, to}, cell, std::max(2, cell / 8), kShortcut,
                         std::max(1, cell / 10));
    }

    if (!stack.empty()) {
        const Cell top = stack.back().cell;
        // Two nested rings, both inside the cell: at cell 30 the dark one takes the outer 3 pixels
        // and the light one the next 3. The offsets of 0.5 and 1.5 widths are there because a pen
        // is centred on its rectangle.
        const int w = std::max(2, cell / 10);
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(kOutlineDark, w, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        painter.drawRect(
            QRectF(top.x * cell + w / 2.0, top.y * cell + w / 2.0, cell - w, cell - w));
        painter.setPen(QPen(kOutlineLight, w, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        painter.drawRect(
            QRectF(top.x * cell + 1.5 * w, top.y * cell + 1.5 * w, cell - 3 * w, cell - 3 * w));
    }
    return picture;
}

QImage InspectorPicture::Legend(int side, int width) const {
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
    // Leaves 2 pixels above and below each swatch.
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
        // A grey ground gives the translucent colours something to tint, as the legend itself is
        // transparent.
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
        // The swatches change the pen, so it is set back before the text.
        painter.setPen(Qt::black);
        painter.drawText(QRect(side + 8, static_cast<int>(i) * row, width - side - 8, row),
                         Qt::AlignVCenter | Qt::AlignLeft, entries[i].text);
    }
    return legend;
}
