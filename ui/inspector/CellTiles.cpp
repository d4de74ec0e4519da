// SPDX-License-Identifier: MIT
#include "ui/inspector/CellTiles.h"

#include "animation/PictureFont.h"
#include "model/search/Replay.h"
#include "model/search/SearchDescriptor.h"
#include "ui/inspector/PixelCanvas.h"
#include "ui/inspector/ReplayStyle.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <array>
#include <functional>

namespace {

// Values are written into cells of at least this side.
constexpr int kTextSide = 18;

// What each channel's value becomes under a translucent colour: red, green
// and blue, 256 entries each.
using BlendTable = std::array<std::uint8_t, 768>;

BlendTable BlendTableOf(QColor over) {
    BlendTable table{};
    const int a = over.alpha();
    const int channels[] = {over.red(), over.green(), over.blue()};
    for (int channel = 0; channel < 3; ++channel)
        for (int base = 0; base < 256; ++base)
            table[static_cast<std::size_t>(channel * 256 + base)] =
                static_cast<std::uint8_t>((base * (255 - a) + channels[channel] * a + 127) / 255);
    return table;
}

// Lays the colour of `table` on the pixels of `box` in `image` (RGB32).
void BlendRect(QImage& image, const QRect& box, const BlendTable& table) {
    const QRect clipped = box & image.rect();
    for (int y = clipped.top(); y <= clipped.bottom(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = clipped.left(); x <= clipped.right(); ++x) {
            const QRgb p = line[x];
            line[x] = qRgb(table[qRed(p)], table[256 + qGreen(p)], table[512 + qBlue(p)]);
        }
    }
}

// The value a cell shows, one or two lines; empty for none. Written
// `large`, A*'s is f alone.
QStringList ValueText(Algorithm algorithm, const CellValue& value, bool large) {
    if (value.depth < 0)
        return {};
    switch (SearchDescriptor::Of(algorithm).values) {
    case KeptValues::GHF:
        if (large)
            return {QString::number(value.depth + value.h)};
        return {QStringLiteral("%1+%2").arg(value.depth).arg(value.h),
                QString::number(value.depth + value.h)};
    case KeptValues::H:
        return {QString::number(value.distance, 'f', 1)};
    case KeptValues::None:
        return {};
    case KeptValues::Depth:
    case KeptValues::G:
        break;
    }
    return {QString::number(value.depth)};
}

// How a value is written in a cell: its font size in pixels (0 when it
// does not fit) and how much its width is narrowed.
struct Fit {
    int pixels = 0;
    qreal narrowed = 1;
};

// The largest font size, up to a third of `box` (three fifths for `large`
// values, which may be narrowed to three quarters of their width first),
// that `lines` fit in; none when even a small one does not.
Fit FittingPixels(const QRect& box, const QStringList& lines, bool large) {
    const int room = box.width() - 4;
    for (int pixels = large ? box.height() * 3 / 5 : box.height() / 3; pixels >= 8; --pixels) {
        const QFontMetrics metrics(PictureFont(pixels));
        const int high = metrics.height() * static_cast<int>(lines.size());
        int wide = 1;
        for (const QString& line : lines)
            wide = std::max(wide, metrics.horizontalAdvance(line));
        const qreal narrowed = std::clamp(qreal(room) / wide, large ? 0.75 : 1.0, 1.0);
        if (wide * narrowed <= room && high <= box.height() - 2)
            return {pixels, narrowed};
    }
    return {};
}

// `lines` centred in `box`, in the largest font that fits; nothing when even
// a small one does not. Gives the height of the digits' ink, 0 for none.
qreal DrawValue(QPainter& painter, const QRect& box, const QStringList& lines, bool large) {
    const auto [pixels, narrowed] = FittingPixels(box, lines, large);
    if (pixels == 0)
        return 0;
    const QFont font = PictureFont(pixels);
    const QFontMetrics metrics(font);
    painter.setFont(font);
    // Narrowed about the box's middle.
    painter.translate(box.center().x(), 0);
    painter.scale(narrowed, 1);
    painter.translate(-box.center().x(), 0);
    qreal ink = 0;
    // A light halo round the digits, wider for larger ones, keeps them
    // readable on every overlay and over the lines drawn across them:
    // the text drawn light a little way off in every direction, then
    // dark on top, so that the digits keep their crisp shapes.
    const int reach = std::max(1, pixels / 12);
    int y = box.top() + (box.height() - metrics.height() * static_cast<int>(lines.size())) / 2;
    for (const QString& line : lines) {
        const QRect row(box.left(), y, box.width(), metrics.height());
        painter.setPen(QColor(255, 255, 255, 220));
        for (int dy = -reach; dy <= reach; ++dy)
            for (int dx = -reach; dx <= reach; ++dx)
                if ((dx != 0 || dy != 0) && dx * dx + dy * dy <= reach * reach)
                    painter.drawText(row.translated(dx, dy), Qt::AlignCenter, line);
        painter.setPen(Qt::black);
        painter.drawText(row, Qt::AlignCenter, line);
        y += metrics.height();
        const qreal high = QFontMetricsF(font).tightBoundingRect(line).height();
        ink = ink == 0 ? high : std::min(ink, high);
    }
    return ink;
}

} // namespace

bool CellTiles::WritesValues(Algorithm algorithm, int side) {
    // The shortest value the search shows: the first cells' read so.
    const QStringList lines = ValueText(algorithm, {1, 1, 1.0}, false);
    return side >= kTextSide && !lines.isEmpty() &&
           FittingPixels(QRect(0, 0, side, side), lines, false).pixels > 0;
}

void CellTiles::Reset(const QImage& wall, const QImage& pathway, int side, Algorithm algorithm,
                      bool large) {
    valuesSide_ = 0; // the values are written anew, their ink measured
    large_ = large;
    smallestInk_ = 0;
    tiles_.clear();
    tileIndex_.clear();
    lookTiles_.clear();
    side_ = side;
    algorithm_ = algorithm;
    wallTile_ = wall.scaled(side, side, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    pathwayTile_ = pathway.scaled(side, side, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

std::size_t CellTiles::LookHash::operator()(const Look& look) const {
    std::size_t seed = std::hash<double>()(look.distance);
    for (const std::size_t part :
         {std::size_t{look.kind}, static_cast<std::size_t>(look.mark),
          static_cast<std::size_t>(look.depth), static_cast<std::size_t>(look.h)})
        seed = seed * 1000003 ^ part;
    return seed;
}

std::int32_t CellTiles::TileOf(const Look& look) {
    if (const auto known = lookTiles_.find(look); known != lookTiles_.end())
        return known->second;
    // Looks that differ in values the search does not show share a tile.
    const std::int32_t index = MakeTile(look);
    lookTiles_.emplace(look, index);
    return index;
}

QStringList CellTiles::Lines(const Look& look) const {
    if (look.mark == CellMark::Unseen || side_ < kTextSide)
        return {};
    return ValueText(algorithm_, {look.depth, look.h, look.distance}, large_);
}

void CellTiles::LayValues(QImage& picture, std::vector<std::size_t>& drawnOver,
                          const std::vector<Look>& looks) {
    if (side_ < kTextSide || side_ <= 0)
        return;
    std::sort(drawnOver.begin(), drawnOver.end());
    drawnOver.erase(std::unique(drawnOver.begin(), drawnOver.end()), drawnOver.end());
    const int columns = picture.width() / side_;
    const PixelCanvas canvas(picture);
    for (const std::size_t at : drawnOver) {
        const Cell c{static_cast<std::int32_t>(at % columns),
                     static_cast<std::int32_t>(at / columns)};
        const QImage& value = Value(Lines(looks[at]));
        if (!value.isNull())
            canvas.Blend(value, c.x * side_, c.y * side_);
    }
}

std::int32_t CellTiles::MakeTile(const Look& look) {
    const QStringList lines = Lines(look);
    const QString key = QString::number(look.kind) + QLatin1Char(':') +
                        QString::number(static_cast<int>(look.mark)) + QLatin1Char(':') +
                        lines.join(QLatin1Char('\n'));
    if (const auto known = tileIndex_.constFind(key); known != tileIndex_.constEnd())
        return *known;
    QImage tile(side_, side_, QImage::Format_RGB32);
    if (look.kind == 0)
        tile.fill(ReplayStyle::kOutside);
    else
        tile = look.kind == 1 ? wallTile_ : pathwayTile_;
    if (look.mark != CellMark::Unseen) {
        BlendRect(tile, tile.rect(), BlendTableOf(ReplayStyle::Overlay(look.mark)));
        const QImage& value = Value(lines);
        if (!value.isNull()) {
            QPainter painter(&tile);
            painter.drawImage(0, 0, value);
        }
    }
    tiles_.push_back(tile);
    const auto index = static_cast<std::int32_t>(tiles_.size() - 1);
    tileIndex_.insert(key, index);
    return index;
}

const QImage& CellTiles::Value(const QStringList& lines) {
    const int side = side_;
    if (valuesSide_ != side) {
        values_.clear();
        valuesSide_ = side;
    }
    const QString key = lines.join(QLatin1Char('\n'));
    auto known = values_.find(key);
    if (known == values_.end()) {
        QImage value;
        if (!lines.isEmpty()) {
            value = QImage(side, side, QImage::Format_ARGB32_Premultiplied);
            value.fill(Qt::transparent);
            QPainter painter(&value);
            const qreal ink = DrawValue(painter, QRect(0, 0, side, side), lines, large_);
            if (ink > 0)
                smallestInk_ = smallestInk_ == 0 ? ink : std::min(smallestInk_, ink);
        }
        known = values_.insert(key, value);
    }
    return *known;
}
