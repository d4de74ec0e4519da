#include "picture/InspectorPicture.h"

#include "model/SearchReplay.h"
#include "platform/ImageList.h"
#include "resources/BitmapTable.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace {

// Overlay colours from a palette that colour-blind readers tell apart; each
// overlay differs also in lightness and pattern.
const QColor kAbandoned(40, 40, 40, 150);        // dark, hatched
const QColor kTrail(240, 228, 66, 140);          // light yellow, plain
const QColor kBefore(86, 180, 233);              // sky blue, dashed
const QColor kPath(213, 94, 0);                  // vermilion, solid and wide
const QColor kShortcut(204, 121, 167);           // reddish purple, dotted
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

QPointF Centre(Cell cell, int side) {
    return QPointF((cell.x + 0.5) * side, (cell.y + 0.5) * side);
}

void DrawPolyline(QPainter& painter, const std::vector<Cell>& cells, int side) {
    QPolygonF line;
    for (const Cell c : cells)
        line << Centre(c, side);
    painter.drawPolyline(line);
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
    Invalidate();
}

const QImage& InspectorPicture::Base(const SearchReplay& replay, int cell) {
    const Grid& region = replay.record().region;
    const QSize size(region.columns() * cell, region.rows() * cell);
    if (!base_.isNull() && base_.size() == size && cell == cell_)
        return base_;
    if (cell != cell_)
        numbers_.clear();
    cell_ = cell;
    base_ = QImage(size, QImage::Format_RGB32);
    base_.fill(Qt::white);
    // Nearest-neighbour scaling keeps the textures' pixels sharp.
    const QImage wall = wall_.scaled(cell, cell, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    const QImage pathway =
        pathway_.scaled(cell, cell, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    QPainter painter(&base_);
    for (std::int32_t x = 0; x < region.columns(); ++x)
        for (std::int32_t y = 0; y < region.rows(); ++y)
            painter.drawImage(x * cell, y * cell, region[x][y] == 1 ? wall : pathway);
    return base_;
}

const QImage& InspectorPicture::Number(int number) {
    if (number >= static_cast<int>(numbers_.size()))
        numbers_.resize(number + 1);
    QImage& label = numbers_[number];
    if (label.isNull()) {
        label = QImage(cell_, cell_, QImage::Format_ARGB32_Premultiplied);
        label.fill(Qt::transparent);
        QPainter painter(&label);
        painter.setRenderHint(QPainter::Antialiasing);
        QFont font;
        font.setPixelSize(std::max(6, cell_ * 2 / 5));
        font.setBold(true);
        QPainterPath text;
        text.addText(0, 0, font, QString::number(number));
        const QRectF box = text.boundingRect();
        text.translate(cell_ - box.right() - cell_ / 10.0, cell_ - box.bottom() - cell_ / 10.0);
        // Black on a white halo reads on every texture.
        painter.strokePath(text, QPen(Qt::white, std::max(2.0, cell_ / 10.0)));
        painter.fillPath(text, Qt::black);
    }
    return label;
}

QImage InspectorPicture::Render(const SearchReplay& replay, QSize size) {
    const SearchRecord& record = replay.record();
    const Grid& region = record.region;
    if (region.columns() == 0 || region.rows() == 0 || size.isEmpty())
        return QImage();
    const int cell = std::max(4, std::min(size.width() / region.columns(),
                                          size.height() / region.rows()));
    QImage picture = Base(replay, cell);
    QPainter painter(&picture);

    // Cells entered and left behind: entered, not on the stack.
    const Grid& entered = replay.entered();
    Grid onStack(region.columns(), region.rows());
    for (const auto& point : replay.stack())
        if (onStack.contains(point.cell.x, point.cell.y))
            onStack[point.cell.x][point.cell.y] = 1;
    const QBrush hatch(kOutlineLight, Qt::BDiagPattern);
    for (std::int32_t x = 0; x < region.columns(); ++x) {
        for (std::int32_t y = 0; y < region.rows(); ++y) {
            if (entered[x][y] != 1)
                continue;
            const QRect box(x * cell, y * cell, cell, cell);
            if (onStack[x][y] == 1) {
                painter.fillRect(box, kTrail);
            } else {
                painter.fillRect(box, kAbandoned);
                painter.fillRect(box, hatch);
            }
        }
    }

    // The creature on the start, the carrot standing on the destination.
    const auto drawSprite = [&](const QImage& sprite, Cell at, int rise) {
        const qreal scale = cell / 30.0;
        painter.drawImage(QRectF(at.x * cell, at.y * cell - rise * scale, sprite.width() * scale,
                                 sprite.height() * scale),
                          sprite);
    };
    drawSprite(carrot_, record.destination, -Bitmaps::Marker.offsetY);
    drawSprite(creature_, record.start, 0);

    painter.setRenderHint(QPainter::Antialiasing);
    if (!replay.pathBefore().empty()) {
        painter.setPen(Pen(kBefore, cell / 8.0, Qt::DashLine));
        DrawPolyline(painter, replay.pathBefore(), cell);
        painter.setPen(Pen(kPath, cell / 5.0, Qt::SolidLine));
        DrawPolyline(painter, replay.path(), cell);
        painter.setPen(Pen(kShortcut, cell / 10.0, Qt::DotLine));
        for (const auto& [from, to] : replay.shortcuts())
            painter.drawLine(Centre(from, cell), Centre(to, cell));
    }
    painter.setRenderHint(QPainter::Antialiasing, false);

    // Trail order, the start's 0 left to the creature.
    const auto& stack = replay.stack();
    for (std::size_t i = 1; i < stack.size(); ++i)
        painter.drawImage(stack[i].cell.x * cell, stack[i].cell.y * cell,
                          Number(static_cast<int>(i)));

    if (!stack.empty()) {
        const Cell top = stack.back().cell;
        const int w = std::max(2, cell / 10);
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(kOutlineDark, w, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        painter.drawRect(QRectF(top.x * cell + w / 2.0, top.y * cell + w / 2.0, cell - w, cell - w));
        painter.setPen(QPen(kOutlineLight, w, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        painter.drawRect(QRectF(top.x * cell + 1.5 * w, top.y * cell + 1.5 * w, cell - 3 * w,
                                cell - 3 * w));
    }
    return picture;
}

QImage InspectorPicture::Legend(int side, int width) const {
    struct Entry {
        QString text;
        int kind;
    };
    const std::vector<Entry> entries{
        {QStringLiteral("on the stack, in order"), 0}, {QStringLiteral("entered and abandoned"), 1},
        {QStringLiteral("current cell"), 2},           {QStringLiteral("path before elimination"), 3},
        {QStringLiteral("path (after elimination)"), 4}, {QStringLiteral("shortcut"), 5},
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
        case 0: painter.fillRect(swatch, kTrail); break;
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
        case 3: painter.setPen(Pen(kBefore, side / 6.0, Qt::DashLine)); painter.drawLine(a, b); break;
        case 4: painter.setPen(Pen(kPath, side / 4.0, Qt::SolidLine)); painter.drawLine(a, b); break;
        case 5: painter.setPen(Pen(kShortcut, side / 6.0, Qt::DotLine)); painter.drawLine(a, b); break;
        }
        painter.setPen(Qt::black);
        painter.drawText(QRect(side + 8, static_cast<int>(i) * row, width - side - 8, row),
                         Qt::AlignVCenter | Qt::AlignLeft, entries[i].text);
    }
    return legend;
}
