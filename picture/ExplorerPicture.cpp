// SPDX-License-Identifier: MIT
#include "picture/ExplorerPicture.h"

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
const QColor kTrail(240, 228, 66, 140);   // light yellow, plain
const QColor kBefore(86, 180, 233);       // sky blue, dashed
const QColor kPath(213, 94, 0);           // vermilion, solid and wide
const QColor kShortcut(204, 121, 167);    // reddish purple, dotted
const QColor kOutlineDark(0, 0, 0);
const QColor kOutlineLight(255, 255, 255);

// Frame 0 of `series` with its blue background made transparent.
QImage Sprite(const BitmapSeries& series) {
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

// Each channel of `pixel` times `factor` / 255.
QRgb Scaled(QRgb pixel, int factor) {
    const auto channel = [&](int shift) {
        return static_cast<QRgb>((((pixel >> shift) & 0xff) * factor + 127) / 255) << shift;
    };
    return channel(24) | channel(16) | channel(8) | channel(0);
}

// Pixels in a row of a picture: the first's offset from the picture's first
// pixel, and how many.
using Run = ExplorerPicture::Run;

// The pixels of an RGB32 picture, to fill and copy into without QPainter's
// set-up for each small shape.
struct Canvas {
    uchar* bits;
    qsizetype stride;
    int width;
    int height;

    QRgb* line(int y) const { return reinterpret_cast<QRgb*>(bits + y * stride); }

    // The pixels from (left, top) to (right, bottom) inclusive, clipped.
    void Fill(int left, int top, int right, int bottom, QRgb colour) const {
        left = std::max(left, 0);
        right = std::min(right, width - 1);
        for (int y = std::max(top, 0); y <= std::min(bottom, height - 1); ++y)
            std::fill(line(y) + left, line(y) + right + 1, colour);
    }
    // The same pixels as runs, in pixels from the first.
    void Runs(int left, int top, int right, int bottom, std::vector<Run>& runs) const {
        left = std::max(left, 0);
        right = std::min(right, width - 1);
        if (left > right)
            return;
        const qsizetype perLine = stride / static_cast<qsizetype>(sizeof(QRgb));
        for (int y = std::max(top, 0); y <= std::min(bottom, height - 1); ++y)
            runs.push_back({static_cast<std::int32_t>(y * perLine + left), right - left + 1});
    }
    void Fill(const QRect& rect, QRgb colour) const {
        Fill(rect.left(), rect.top(), rect.right(), rect.bottom(), colour);
    }

    // A square ring `width` pixels wide just inside `rect`.
    void Ring(const QRect& rect, int width, QRgb colour) const {
        Fill(QRect(rect.left(), rect.top(), rect.width(), width), colour);
        Fill(QRect(rect.left(), rect.bottom() - width + 1, rect.width(), width), colour);
        Fill(QRect(rect.left(), rect.top(), width, rect.height()), colour);
        Fill(QRect(rect.right() - width + 1, rect.top(), width, rect.height()), colour);
    }

    // A premultiplied sprite with its top left at (left, top), clipped.
    void Blend(const QImage& sprite, int left, int top) const {
        const int x0 = std::max(0, -left);
        const int x1 = std::min(sprite.width(), width - left);
        for (int y = std::max(0, -top); y < std::min(sprite.height(), height - top); ++y) {
            const auto* from = reinterpret_cast<const QRgb*>(sprite.constScanLine(y));
            QRgb* to = line(top + y) + left;
            for (int x = x0; x < x1; ++x) {
                const int alpha = qAlpha(from[x]);
                if (alpha == 255)
                    to[x] = from[x];
                else if (alpha > 0)
                    to[x] = from[x] + Scaled(to[x], 255 - alpha);
            }
        }
    }
};

// Row `y` of square tiles of `side` pixels, one from each of `tiles`. A
// fixed `Bytes` (4 * side) lets the compiler copy with a few vector moves.
template <std::size_t Bytes>
void CopyTileRow(const Canvas& canvas, int y, int side, const std::vector<const uchar*>& tiles) {
    const std::size_t bytes = Bytes ? Bytes : 4 * static_cast<std::size_t>(side);
    for (int row = 0; row < side; ++row) {
        uchar* out = canvas.bits + (y * side + row) * canvas.stride;
        const std::size_t from = row * bytes;
        for (const uchar* tile : tiles) {
            std::memcpy(out, tile + from, bytes);
            out += bytes;
        }
    }
}

// Lines from centre to centre of neighbouring cells, as filled rectangles
// of `width` pixels: crisp, and far cheaper than stroking with a pen. With a
// `dash` length the line is drawn dash on, dash off, the phase running on
// across the corners.
// `fill` takes each rectangle's left, top, right and bottom, inclusive.
template <typename Fill>
void Segments(const std::vector<Cell>& cells, int side, int width, int dash, Fill fill) {
    const int half = width / 2;
    int phase = 0;
    for (std::size_t i = 1; i < cells.size(); ++i) {
        const QPoint a(cells[i - 1].x * side + side / 2, cells[i - 1].y * side + side / 2);
        const QPoint b(cells[i].x * side + side / 2, cells[i].y * side + side / 2);
        const int length = std::abs(b.x() - a.x()) + std::abs(b.y() - a.y());
        const QPoint unit((b.x() > a.x()) - (b.x() < a.x()), (b.y() > a.y()) - (b.y() < a.y()));
        const auto piece = [&](int from, int to) {
            const QPoint p = a + unit * from;
            const QPoint q = a + unit * to;
            fill(std::min(p.x(), q.x()) - half, std::min(p.y(), q.y()) - half,
                 std::max(p.x(), q.x()) - half + width - 1,
                 std::max(p.y(), q.y()) - half + width - 1);
        };
        if (dash <= 0) {
            piece(0, length);
            continue;
        }
        for (int at = 0; at < length;) {
            const int run = std::min(dash - phase % dash, length - at);
            if ((phase / dash) % 2 == 0)
                piece(at, at + run);
            at += run;
            phase = (phase + run) % (2 * dash);
        }
    }
}

void DrawSegments(const Canvas& canvas, const std::vector<Cell>& cells, int side, int width,
                  const QColor& colour, int dash = 0) {
    const QRgb pixel = colour.rgb();
    Segments(cells, side, width, dash, [&](int left, int top, int right, int bottom) {
        canvas.Fill(left, top, right, bottom, pixel);
    });
}

// The pixels DrawSegments would fill, as runs sorted and joined where they
// meet or overlap.
std::vector<Run> SegmentRuns(const Canvas& canvas, const std::vector<Cell>& cells, int side,
                             int width, int dash) {
    std::vector<Run> runs;
    Segments(cells, side, width, dash, [&](int left, int top, int right, int bottom) {
        canvas.Runs(left, top, right, bottom, runs);
    });
    std::sort(runs.begin(), runs.end(),
              [](const Run& a, const Run& b) { return a.first < b.first; });
    std::vector<Run> joined;
    const qsizetype perLine = canvas.stride / static_cast<qsizetype>(sizeof(QRgb));
    for (const Run& run : runs) {
        // A line's last pixel and the next line's first are neighbours in
        // memory, not in the picture.
        if (!joined.empty() && run.first <= joined.back().first + joined.back().second &&
            run.first / perLine == joined.back().first / perLine)
            joined.back().second =
                std::max(joined.back().first + joined.back().second, run.first + run.second) -
                joined.back().first;
        else
            joined.push_back(run);
    }
    return joined;
}

QPen Pen(const QColor& colour, qreal width, Qt::PenStyle style) {
    return QPen(colour, std::max<qreal>(1.0, width), style, Qt::RoundCap, Qt::RoundJoin);
}

} // namespace

ExplorerPicture::ExplorerPicture()
    : creature_(Sprite(Bitmaps::SmallRunning)), carrot_(Sprite(Bitmaps::Marker)) {}

void ExplorerPicture::SetTextures(const QImage& wall, const QImage& pathway) {
    wall_ = wall;
    pathway_ = pathway;
    Invalidate();
}

void ExplorerPicture::Prepare(int cell) {
    if (cell == cell_ && !base_.isNull())
        return;
    cell_ = cell;
    trail_.clear();
    // Nearest-neighbour scaling keeps the textures' pixels sharp.
    const auto scaled = [cell](const QImage& texture) {
        return texture.scaled(cell, cell, Qt::IgnoreAspectRatio, Qt::FastTransformation)
            .convertToFormat(QImage::Format_RGB32);
    };
    wallTile_ = scaled(wall_);
    pathwayTile_ = scaled(pathway_);
    abandonedTile_ = pathwayTile_.copy();
    QPainter painter(&abandonedTile_);
    painter.fillRect(abandonedTile_.rect(), kAbandoned);
    painter.fillRect(abandonedTile_.rect(), QBrush(kOutlineLight, Qt::BDiagPattern));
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
    base_ = QImage(1, 1, QImage::Format_RGB32); // marks the tiles as made
}

// Each digit drawn once per size, black on a white halo that reads on
// every texture; a number is laid out of them.
void ExplorerPicture::PrepareDigits() {
    QFont font;
    font.setPixelSize(std::max(6, cell_ * 2 / 5));
    font.setBold(true);
    const QFontMetricsF metrics(font);
    const qreal halo = std::max(2.0, cell_ / 10.0);
    const int margin = static_cast<int>(std::ceil(halo / 2)) + 1;
    for (int d = 0; d < 10; ++d) {
        Glyph& glyph = digits_[d];
        QPainterPath path;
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
            painter.translate(-area.topLeft());
            paint(painter);
            return image;
        };
        glyph.halo = draw([&](QPainter& p) { p.strokePath(path, QPen(Qt::white, halo)); });
        glyph.ink = draw([&](QPainter& p) { p.fillPath(path, Qt::black); });
    }
}

// Only pathway cells are entered, so each trail tile is the pathway texture,
// tinted, with its number: one opaque tile per number, made once per size.
const QImage& ExplorerPicture::TrailTile(int number) {
    if (number >= static_cast<int>(trail_.size()))
        trail_.resize(number + 1);
    QImage& tile = trail_[number];
    if (tile.isNull()) {
        tile = pathwayTile_.copy();
        QPainter painter(&tile);
        painter.fillRect(tile.rect(), kTrail);
        if (number == 0)
            return tile; // the creature stands there
        const QString text = QString::number(number);
        std::vector<qreal> pens;
        QRectF box;
        qreal pen = 0;
        for (const QChar digit : text) {
            const Glyph& glyph = digits_[digit.digitValue()];
            pens.push_back(pen);
            box |= glyph.box.translated(pen, 0);
            pen += glyph.advance;
        }
        // At the cell's bottom right; every halo first, so none covers ink.
        const QPointF at(cell_ - box.right() - cell_ / 10.0, cell_ - box.bottom() - cell_ / 10.0);
        for (const bool ink : {false, true})
            for (int i = 0; i < text.size(); ++i) {
                const Glyph& glyph = digits_[text[i].digitValue()];
                painter.drawImage(QPoint(qRound(at.x() + pens[i]), qRound(at.y())) + glyph.offset,
                                  ink ? glyph.ink : glyph.halo);
            }
    }
    return tile;
}

QImage& ExplorerPicture::Buffer(QSize size) {
    QImage& buffer = buffers_[nextBuffer_];
    nextBuffer_ = 1 - nextBuffer_;
    if (buffer.size() != size || !buffer.isDetached())
        buffer = QImage(size, QImage::Format_RGB32);
    return buffer;
}

QImage ExplorerPicture::Render(const SearchReplay& replay, QSize size, qreal ratio) {
    const SearchRecord& record = replay.record();
    const Grid& region = record.region;
    if (region.columns() == 0 || region.rows() == 0 || size.isEmpty())
        return QImage();
    const int columns = region.columns();
    const int rows = region.rows();
    const int cell = std::max(4, std::min(size.width() / columns, size.height() / rows));
    Prepare(cell);
    QImage& picture = Buffer(QSize(columns * cell, rows * cell));
    picture.setDevicePixelRatio(ratio);
    const Canvas canvas{picture.bits(), picture.bytesPerLine(), picture.width(), picture.height()};

    // Every cell is one opaque tile: the texture, or the texture marked as
    // entered and abandoned, or as on the stack with its number. Copying
    // tiles costs what composing the main picture costs, whatever the step.
    onStack_.assign(static_cast<std::size_t>(columns) * rows, 0);
    const auto& stack = replay.stack();
    for (std::size_t i = 0; i < stack.size(); ++i)
        if (region.contains(stack[i].cell.x, stack[i].cell.y))
            onStack_[stack[i].cell.x * rows + stack[i].cell.y] = static_cast<std::int32_t>(i) + 1;
    const Grid& entered = replay.entered();
    std::vector<const uchar*> tiles(columns);
    for (std::int32_t y = 0; y < rows; ++y) {
        for (std::int32_t x = 0; x < columns; ++x) {
            const QImage* tile = &pathwayTile_;
            if (region[x][y] == 1)
                tile = &wallTile_;
            else if (const std::int32_t onStack = onStack_[x * rows + y]; onStack > 0)
                tile = &TrailTile(onStack - 1);
            else if (entered[x][y] == 1)
                tile = &abandonedTile_;
            tiles[x] = tile->constBits(); // stays put when trail_ grows
        }
        if (cell == 30) // the textures' own size: copies of a known size
            CopyTileRow<4 * 30>(canvas, y, cell, tiles);
        else
            CopyTileRow<0>(canvas, y, cell, tiles);
    }

    // The creature on the start, the carrot standing on the destination.
    const auto drawSprite = [&](const QImage& sprite, Cell at) {
        canvas.Blend(sprite, at.x * cell, (at.y + 1) * cell - sprite.height());
    };
    drawSprite(carrotTile_, record.destination);
    drawSprite(creatureTile_, record.start);

    if (!replay.pathBefore().empty()) {
        DrawSegments(canvas, replay.path(), cell, std::max(2, cell / 5), kPath);
        // The same at every step after the arrival: its many dashes are
        // worked out once and then filled as runs.
        if (before_.cells != replay.pathBefore() || before_.size != picture.size() ||
            before_.cell != cell) {
            before_.cells = replay.pathBefore();
            before_.size = picture.size();
            before_.cell = cell;
            before_.runs = SegmentRuns(canvas, before_.cells, cell, std::max(1, cell / 10),
                                       std::max(2, cell / 5));
        }
        auto* const first = reinterpret_cast<QRgb*>(canvas.bits);
        const QRgb before = kBefore.rgb();
        for (const Run& run : before_.runs)
            std::fill_n(first + run.first, run.second, before);
        for (const auto& [from, to] : replay.shortcuts())
            DrawSegments(canvas, {from, to}, cell, std::max(2, cell / 8), kShortcut,
                         std::max(1, cell / 10));
    }

    if (!stack.empty()) {
        const Cell top = stack.back().cell;
        const int w = std::max(2, cell / 10);
        const QRect outer(top.x * cell, top.y * cell, cell, cell);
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
        painter.setPen(Qt::black);
        painter.drawText(QRect(side + 8, static_cast<int>(i) * row, width - side - 8, row),
                         Qt::AlignVCenter | Qt::AlignLeft, entries[i].text);
    }
    return legend;
}
