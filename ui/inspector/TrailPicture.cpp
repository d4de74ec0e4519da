// SPDX-License-Identifier: MIT
#include "ui/inspector/TrailPicture.h"

#include "animation/PictureFont.h"

#include "ui/inspector/PathSegments.h"
#include "ui/inspector/PixelCanvas.h"
#include "ui/inspector/SpriteFrame.h"
#include "ui/inspector/TileRows.h"
#include "ui/inspector/TrailStyle.h"

#include "model/search/Replay.h"
#include "resources/BitmapTable.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// The smallest digits still read well; below them numbers are left out.
constexpr int kSmallestDigits = 8;

// The final path without its steps that are shortcuts, which are drawn as
// such.
std::vector<std::vector<Cell>> WithoutShortcuts(const std::vector<Cell>& path,
                                                const std::vector<std::pair<Cell, Cell>>& cuts) {
    std::vector<std::vector<Cell>> pieces(1);
    for (std::size_t i = 0; i < path.size(); ++i) {
        if (i > 0) {
            const auto cut = [&](const std::pair<Cell, Cell>& c) {
                return (c.first == path[i - 1] && c.second == path[i]) ||
                       (c.first == path[i] && c.second == path[i - 1]);
            };
            if (std::any_of(cuts.begin(), cuts.end(), cut))
                pieces.emplace_back();
        }
        pieces.back().push_back(path[i]);
    }
    return pieces;
}

} // namespace

TrailPicture::TrailPicture()
    : creature_(SpriteFrame(Bitmaps::SmallRunning)), carrot_(SpriteFrame(Bitmaps::Marker)) {}

void TrailPicture::SetTextures(const QImage& wall, const QImage& pathway) {
    wall_ = wall;
    pathway_ = pathway;
    cell_ = 0; // the tiles are made anew from these
}

void TrailPicture::SetLargeNumbers(bool large) {
    if (large != largeNumbers_)
        cell_ = 0; // the digits are made anew at their size
    largeNumbers_ = large;
}

void TrailPicture::SetNumbersLeftOut(bool leftOut) {
    if (leftOut != numbersLeftOut_)
        cell_ = 0; // the digits are made anew, or none
    numbersLeftOut_ = leftOut;
}

void TrailPicture::Prepare(int cell, int digits) {
    if (cell == cell_ && digits == numberDigits_)
        return;
    cell_ = cell;
    numberDigits_ = digits;
    numbers_.clear();
    wallTile_ = TrailStyle::Scaled(wall_, cell);
    pathwayTile_ = TrailStyle::Scaled(pathway_, cell);
    abandonedTile_ =
        TrailStyle::Marked(pathwayTile_, {TrailStyle::kAbandoned,
                                          QBrush(TrailStyle::kOutlineLight, Qt::BDiagPattern)});
    trailTile_ = TrailStyle::Marked(pathwayTile_, {TrailStyle::kTrail});
    // On paper a sprite taller than its cell is made as high as the cell:
    // standing over the cell above, it would lie under that cell's large
    // number.
    const auto tile = [&](const QImage& sprite) {
        qreal scale = cell / 30.0;
        if (largeNumbers_)
            scale = std::min(scale, static_cast<qreal>(cell) / sprite.height());
        return sprite
            .scaled(qRound(sprite.width() * scale), qRound(sprite.height() * scale),
                    Qt::IgnoreAspectRatio, Qt::FastTransformation)
            .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    };
    creatureTile_ = tile(creature_);
    carrotTile_ = tile(carrot_);
    PrepareDigits();
}

// Each digit drawn once per size, black on a white halo that reads on
// every texture and over the lines; a number is laid out of them, as large
// as the widest number of the record fits in a cell.
void TrailPicture::PrepareDigits() {
    // On paper the digits take the room of a thinner halo and edge.
    const qreal halo = largeNumbers_ ? 2.0 : std::max(2.0, cell_ / 10.0);
    const int margin = static_cast<int>(std::ceil(halo / 2)) + 1;
    const int room = cell_ - 2 * NumberInset() - 2 * margin;
    QFont font;
    int size = std::max(kSmallestDigits, largeNumbers_ ? cell_ * 3 / 5 : cell_ * 2 / 5);
    // On paper digits too wide for the cell are narrowed, down to three
    // quarters of their width, before they are made smaller.
    const qreal narrowest = largeNumbers_ ? 0.75 : 1.0;
    qreal narrowed = 1;
    for (;; --size) {
        font = PictureFont(size, true);
        const QFontMetricsF metrics(font);
        const qreal wide = metrics.boundingRect(QString(numberDigits_, QLatin1Char('8'))).width();
        narrowed = std::clamp(room / wide, narrowest, 1.0);
        if (wide * narrowed <= room && metrics.ascent() * 0.75 <= room)
            break;
        if (size == kSmallestDigits || numbersLeftOut_) {
            numbersShown_ = false;
            return;
        }
    }
    numbersShown_ = true;
    numberHeight_ = 0;
    const QFontMetricsF metrics(font);
    for (int d = 0; d < 10; ++d) {
        Glyph& glyph = digits_[d];
        QPainterPath path;
        path.addText(0, 0, font, QString::number(d));
        path = QTransform::fromScale(narrowed, 1).map(path);
        glyph.box = path.boundingRect();
        numberHeight_ = std::max(numberHeight_, glyph.box.height());
        glyph.advance = metrics.horizontalAdvance(QString::number(d)) * narrowed;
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
// tinted, with its number: the rows the number covers are made once per size.
const TrailPicture::NumberRows& TrailPicture::Number(int number) {
    if (number >= static_cast<int>(numbers_.size()))
        numbers_.resize(number + 1);
    NumberRows& rows = numbers_[number];
    if (number == 0 || rows.count > 0 || !numbersShown_)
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
        box |= glyph.box.translated(pen, 0);
        pen += glyph.advance;
    }
    // At the cell's bottom right; every halo first, so none covers ink. The mask keeps the pixels
    // the number covers, to lay them again over the lines.
    const QPointF at(cell_ - box.right() - NumberInset(), cell_ - box.bottom() - NumberInset());
    QImage mask(tile.size(), QImage::Format_ARGB32_Premultiplied);
    mask.fill(Qt::transparent);
    QPainter masking(&mask);
    QRect covered;
    for (const bool ink : {false, true})
        for (int i = 0; i < text.size(); ++i) {
            const Glyph& glyph = digits_[text[i].digitValue()];
            const QImage& image = ink ? glyph.ink : glyph.halo;
            const QPoint corner = QPoint(qRound(at.x() + pens[i]), qRound(at.y())) + glyph.offset;
            painter.drawImage(corner, image);
            masking.drawImage(corner, image);
            covered |= QRect(corner, image.size());
        }
    painter.end();
    masking.end();
    covered &= tile.rect();
    rows.first = covered.top();
    rows.count = std::max(covered.height(), 1);
    const std::size_t line = 4 * static_cast<std::size_t>(cell_);
    rows.bytes.resize(rows.count * line);
    for (int y = 0; y < rows.count; ++y)
        std::memcpy(rows.bytes.data() + y * line, tile.constScanLine(rows.first + y), line);
    // Per row, the span from the number's first pixel to its last; and the
    // half-lines from the cell's centre towards each neighbour (left, up,
    // right, down) that would cross it, at the widest line's width.
    rows.runs.clear();
    rows.crossed = 0;
    const int width = TrailStyle(cell_).path;
    const int near = cell_ / 2 - width / 2;
    const int far = near + width - 1;
    // Within the cell, each half-line covers these columns and rows.
    const int halves[4][4] = {{0, far, near, far},
                              {near, far, 0, far},
                              {near, cell_ - 1, near, far},
                              {near, far, near, cell_ - 1}};
    for (int y = 0; y < rows.count; ++y) {
        const auto* alpha = reinterpret_cast<const QRgb*>(mask.constScanLine(rows.first + y));
        const int row = rows.first + y;
        int left = cell_;
        int right = -1;
        for (int x = 0; x < cell_; ++x) {
            if (qAlpha(alpha[x]) == 0)
                continue;
            left = std::min(left, x);
            right = x;
            for (int d = 0; d < 4; ++d)
                if (x >= halves[d][0] && x <= halves[d][1] && row >= halves[d][2] &&
                    row <= halves[d][3])
                    rows.crossed |= 1 << d;
        }
        if (right >= left)
            rows.runs.push_back({y, left, right - left + 1});
    }
    return rows;
}

QImage& TrailPicture::Buffer(QSize size) {
    if (buffer_.size() != size || !buffer_.isDetached())
        buffer_ = QImage(size, QImage::Format_RGB32);
    return buffer_;
}

QImage TrailPicture::Render(const Replay& replay, QSize size, qreal ratio) {
    const Grid& region = replay.area();
    if (region.columns() == 0 || region.rows() == 0 || size.isEmpty())
        return QImage();
    const int columns = region.columns();
    const int rows = region.rows();
    const int cell = std::max(4, std::min(size.width() / columns, size.height() / rows));
    // A stack index is always below the number of cells the search entered
    // besides the destination, so no number has more digits than that
    // count: the numbers keep one size at every step of the record.
    int digits = 1;
    for (std::int64_t n = replay.totals().expanded - (replay.found() ? 1 : 0); n >= 10; n /= 10)
        ++digits;
    Prepare(cell, digits);
    QImage& picture = Buffer(QSize(columns * cell, rows * cell));
    picture.setDevicePixelRatio(ratio);
    const PixelCanvas canvas(picture);
    const TrailStyle style(cell);

    // Every cell is one opaque tile: the texture, or the texture marked as
    // entered and abandoned, or as on the stack with its number. Copying
    // tiles costs what composing the main picture costs, whatever the step.
    onStack_.assign(static_cast<std::size_t>(columns) * rows, 0);
    lines_.assign(onStack_.size(), 0);
    const std::vector<FrontierItem> stack = replay.frontier();
    for (std::size_t i = 0; i < stack.size(); ++i)
        if (region.contains(stack[i].cell.x, stack[i].cell.y))
            onStack_[stack[i].cell.x * rows + stack[i].cell.y] = static_cast<std::int32_t>(i) + 1;
    const MarkGrid& marks = replay.marks();
    const uchar* const wall = wallTile_.constBits();
    const uchar* const pathway = pathwayTile_.constBits();
    const uchar* const trail = trailTile_.constBits();
    const uchar* const abandoned = abandonedTile_.constBits();
    std::vector<TileSource> tiles(columns);
    for (std::int32_t y = 0; y < rows; ++y) {
        for (std::int32_t x = 0; x < columns; ++x) {
            TileSource& source = tiles[x];
            source = {pathway};
            if (region[x][y] == 1) {
                source.tile = wall;
            } else if (const std::int32_t onStack = onStack_[x * rows + y]; onStack > 0) {
                // The top's number is laid inside its ring, below.
                const NumberRows& number =
                    Number(onStack == static_cast<std::int32_t>(stack.size()) ? 0 : onStack - 1);
                source = {trail, number.bytes.data(), number.first, number.first + number.count};
            } else if (marks.at({x, y}) != CellMark::Unseen) {
                source.tile = abandoned;
            }
        }
        LayTileRow(canvas, y, cell, tiles);
    }

    // The creature on the start, the carrot standing on the destination.
    const auto drawSprite = [&](const QImage& sprite, Cell at) {
        canvas.Blend(sprite, at.x * cell, (at.y + 1) * cell - sprite.height());
    };
    drawSprite(carrotTile_, replay.destination());
    drawSprite(creatureTile_, replay.start());
    // A sprite taller than its cell stands over the cells above it: their
    // numbers read over it.
    for (const auto& [sprite, at] :
         {std::pair{&carrotTile_, replay.destination()}, std::pair{&creatureTile_, replay.start()}})
        for (int y = at.y - 1;
             numbersShown_ && y >= 0 && (at.y + 1) * cell - sprite->height() < (y + 1) * cell; --y)
            if (region.contains(at.x, y) && onStack_[at.x * rows + y] > 1)
                Stamp(canvas, Number(onStack_[at.x * rows + y] - 1), {at.x, y});
    const bool loops = replay.settings().loopElimination;

    if (!replay.pathBefore().empty()) {
        // Once arrived: the path found, dashed while the loop elimination
        // works on it; each shortcut as it is taken; the final path solid
        // once it is final, its shortcut steps left to the shortcuts.
        if (loops) {
            // The same at every step after the arrival: its many dashes are
            // worked out once and then filled as runs.
            if (before_.cells != replay.pathBefore() || before_.size != picture.size() ||
                before_.cell != cell) {
                before_.cells = replay.pathBefore();
                before_.size = picture.size();
                before_.cell = cell;
                before_.runs =
                    SegmentRuns(canvas, before_.cells, cell, style.before, style.beforeDash);
            }
            canvas.Fill(before_.runs, TrailStyle::kBefore.rgb());
        }
        const auto& shortcuts = replay.shortcuts();
        if (!loops || replay.atEnd())
            for (const std::vector<Cell>& piece : WithoutShortcuts(replay.path(), shortcuts))
                DrawSegments(canvas, piece, cell, style.path, TrailStyle::kPath.rgb());
        for (const auto& [from, to] : shortcuts)
            DrawSegments(canvas, {from, to}, cell, style.shortcut, TrailStyle::kShortcut.rgb(),
                         style.shortcutDash);
        // The numbers read over the lines that cross them.
        if (numbersShown_) {
            MarkLines(loops ? replay.pathBefore() : replay.path(), columns, rows);
            for (const auto& [from, to] : shortcuts)
                MarkLines({from, to}, columns, rows);
            for (std::size_t i = 1; i + 1 < stack.size(); ++i) {
                const Cell at = stack[i].cell;
                const NumberRows& number = Number(static_cast<int>(i));
                if (region.contains(at.x, at.y) && (lines_[at.x * rows + at.y] & number.crossed))
                    Stamp(canvas, number, at);
            }
        }
    }

    if (!stack.empty()) {
        const Cell top = stack.back().cell;
        const QRect outer(top.x * cell, top.y * cell, cell, cell);
        canvas.Ring(outer, style.ring, TrailStyle::kOutlineDark.rgb());
        canvas.Ring(outer.adjusted(style.ring, style.ring, -style.ring, -style.ring), style.ring,
                    TrailStyle::kOutlineLight.rgb());
        // Its number inside the ring, moved in from the corner as far as the
        // ring is wide, so that neither covers the other. On paper the
        // number is as large as the carrot: on the destination it is left
        // out, as the other searches leave the ends' values out.
        if (numbersShown_ && stack.size() > 1 && !(largeNumbers_ && top == replay.destination()))
            Stamp(canvas, Number(static_cast<int>(stack.size()) - 1), top, 2 * style.ring);
    }
    return picture;
}

void TrailPicture::MarkLines(const std::vector<Cell>& cells, int columns, int rows) {
    const auto mark = [&](Cell at, Cell to) {
        if (at.x < 0 || at.y < 0 || at.x >= columns || at.y >= rows)
            return;
        const int direction = to.x < at.x ? 0 : to.y < at.y ? 1 : to.x > at.x ? 2 : 3;
        lines_[at.x * rows + at.y] |= 1 << direction;
    };
    for (std::size_t i = 1; i < cells.size(); ++i) {
        mark(cells[i - 1], cells[i]);
        mark(cells[i], cells[i - 1]);
    }
}

int TrailPicture::NumberInset() const {
    return largeNumbers_ ? 1 : std::max(1, cell_ / 15);
}

void TrailPicture::Stamp(const PixelCanvas& canvas, const NumberRows& number, Cell at,
                         int edge) const {
    if (number.runs.empty())
        return;
    // How far the number moves up and left to keep `edge` pixels from the
    // cell's right and bottom sides, but no nearer its left and top ones.
    int leftmost = cell_;
    int right = 0;
    for (const auto& [y, x, count] : number.runs) {
        leftmost = std::min(leftmost, x);
        right = std::max(right, x + count - 1);
    }
    const int bottom = number.first + number.runs.back()[0];
    const int dx = std::clamp(right - (cell_ - 1 - edge), 0, std::max(0, leftmost - edge));
    const int dy = std::clamp(bottom - (cell_ - 1 - edge), 0, std::max(0, number.first - edge));
    const int left = at.x * cell_ - dx;
    const int top = at.y * cell_ + number.first - dy;
    const std::size_t line = static_cast<std::size_t>(cell_);
    const auto* from = reinterpret_cast<const QRgb*>(number.bytes.data());
    for (const auto& [y, x, count] : number.runs)
        std::memcpy(canvas.line(top + y) + left + x, from + y * line + x, count * sizeof(QRgb));
}
