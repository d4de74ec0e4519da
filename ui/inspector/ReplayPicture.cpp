// SPDX-License-Identifier: MIT
#include "ui/inspector/ReplayPicture.h"

#include "animation/PictureFont.h"

#include "model/search/Replay.h"
#include "model/search/SearchDescriptor.h"
#include "ui/inspector/SearchTexts.h"
#include "ui/inspector/SpriteFrame.h"
#include "ui/inspector/TileRows.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <utility>
#include <vector>

namespace {

// The colours of the inspector's depth-first picture where they mean the
// same, from a palette that colour-blind readers tell apart.
const QColor kWall(90, 90, 90);
const QColor kPathway(236, 236, 228);
const QColor kOutside(200, 200, 200);
const QColor kFrontier(240, 228, 66, 170);     // yellow
const QColor kClosed(40, 40, 40, 130);         // dark
const QColor kFrontierBack(86, 180, 233, 170); // sky blue
const QColor kClosedBack(0, 114, 178, 140);    // blue
const QColor kVisited(0, 158, 115, 120);       // bluish green
const QColor kPath(213, 94, 0);                // vermilion
const QColor kBefore(86, 180, 233);            // sky blue, dashed
const QColor kMeeting(204, 121, 167);          // reddish purple
const QColor kStart(0, 158, 115);
const QColor kDestination(213, 94, 0);

// Textures and sprites below this side would be a blur: flat colours then.
constexpr int kTextureSide = 8;
// A ring's stamp reaches this far beyond its cell, for its blurred edge.
constexpr int kRingMargin = 4;
// Values are written into cells of at least this side.
constexpr int kTextSide = 18;

// The direction table: left, up, right, down.
constexpr int kDx[] = {-1, 0, 1, 0};
constexpr int kDy[] = {0, -1, 0, 1};

QColor Overlay(CellMark mark) {
    switch (mark) {
    case CellMark::Frontier:
        return kFrontier;
    case CellMark::Closed:
        return kClosed;
    case CellMark::FrontierBack:
        return kFrontierBack;
    case CellMark::ClosedBack:
        return kClosedBack;
    case CellMark::Visited:
        return kVisited;
    case CellMark::Unseen:
        break;
    }
    return Qt::transparent;
}

QRgb Blend(QColor base, QColor over) {
    const double a = over.alphaF();
    const auto mix = [a](int b, int o) { return static_cast<int>(b * (1 - a) + o * a + 0.5); };
    return qRgb(mix(base.red(), over.red()), mix(base.green(), over.green()),
                mix(base.blue(), over.blue()));
}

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

// The value a cell shows, one or two lines; empty for none.
QStringList ValueText(Algorithm algorithm, const CellValue& value) {
    if (value.depth < 0)
        return {};
    switch (SearchDescriptor::Of(algorithm).values) {
    case KeptValues::GHF:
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

// `lines` centred in `box`, in the largest font up to a third of the box
// that fits; nothing when even a small one does not.
void DrawValue(QPainter& painter, const QRect& box, const QStringList& lines) {
    for (int pixels = box.height() / 3; pixels >= 8; --pixels) {
        const QFont font = PictureFont(pixels);
        const QFontMetrics metrics(font);
        const int high = metrics.height() * static_cast<int>(lines.size());
        int wide = 0;
        for (const QString& line : lines)
            wide = std::max(wide, metrics.horizontalAdvance(line));
        if (wide > box.width() - 4 || high > box.height() - 2)
            continue;
        painter.setFont(font);
        int y = box.top() + (box.height() - high) / 2;
        for (const QString& line : lines) {
            const QRect row(box.left(), y, box.width(), metrics.height());
            // A light halo keeps the digits readable on every overlay.
            painter.setPen(QColor(255, 255, 255, 220));
            for (const auto& [dx, dy] : {std::pair{-1, 0}, {1, 0}, {0, -1}, {0, 1}})
                painter.drawText(row.translated(dx, dy), Qt::AlignCenter, line);
            painter.setPen(Qt::black);
            painter.drawText(row, Qt::AlignCenter, line);
            y += metrics.height();
        }
        return;
    }
}

QPolygonF Centres(const std::vector<Cell>& cells, double side) {
    QPolygonF line;
    for (const Cell& c : cells)
        line << QPointF((c.x + 0.5) * side, (c.y + 0.5) * side);
    return line;
}

void Ring(QPainter& painter, const QRectF& box, QColor colour, double width) {
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Qt::black, width + 2));
    painter.drawRect(box.adjusted(width, width, -width, -width));
    painter.setPen(QPen(colour, width));
    painter.drawRect(box.adjusted(width, width, -width, -width));
}

// A row of a legend: a swatch and what it means.
struct LegendEntry {
    QColor fill;
    QString text;
    int kind = 0; // 0 a cell, 1 the current cell's ring, 2 a line, 3 a dashed line
};

// A swatch's colour and kind.
LegendEntry EntryOf(SearchTexts::Swatch swatch) {
    using S = SearchTexts::Swatch;
    switch (swatch) {
    case S::Frontier:
        return {kFrontier, {}};
    case S::Closed:
        return {kClosed, {}};
    case S::FrontierBack:
        return {kFrontierBack, {}};
    case S::ClosedBack:
        return {kClosedBack, {}};
    case S::Visited:
        return {kVisited, {}};
    case S::Current:
        return {Qt::white, {}, 1};
    case S::Meeting:
        return {kMeeting, {}, 1};
    case S::Before:
        return {kBefore, {}, 3};
    case S::Path:
        break;
    }
    return {kPath, {}, 2};
}

std::vector<LegendEntry> LegendEntries(Algorithm algorithm) {
    std::vector<LegendEntry> entries;
    for (const SearchTexts::LegendLine& line : SearchTexts::Of(algorithm).legend) {
        entries.push_back(EntryOf(line.swatch));
        entries.back().text = ReplayPicture::tr(line.text);
    }
    return entries;
}

// What the numbers in the cells mean; empty for none.
QString LegendValues(Algorithm algorithm) {
    const char* numbers = SearchTexts::Of(algorithm).numbers;
    return numbers ? ReplayPicture::tr(numbers) : QString();
}

} // namespace

ReplayPicture::ReplayPicture()
    : creature_(SpriteFrame(Bitmaps::SmallRunning)), carrot_(SpriteFrame(Bitmaps::Marker)) {}

void ReplayPicture::SetTextures(const QImage& wall, const QImage& pathway) {
    trail_.SetTextures(wall, pathway);
    // In the picture's own format, so that a tile is copied, not converted.
    wall_ = wall.convertToFormat(QImage::Format_RGB32);
    pathway_ = pathway.convertToFormat(QImage::Format_RGB32);
    bufferSide_ = 0; // tiles made again from these
    values_.clear();
}

void ReplayPicture::ForgetLooks() {
    std::fill(tile_.begin(), tile_.end(), -1);
}

std::size_t ReplayPicture::LookHash::operator()(const Look& look) const {
    std::size_t seed = std::hash<double>()(look.distance);
    for (const std::size_t part :
         {std::size_t{look.kind}, static_cast<std::size_t>(look.mark),
          static_cast<std::size_t>(look.depth), static_cast<std::size_t>(look.h)})
        seed = seed * 1000003 ^ part;
    return seed;
}

int ReplayPicture::TileOf(const Look& look, Algorithm algorithm, int side) {
    if (const auto known = lookTiles_.find(look); known != lookTiles_.end())
        return known->second;
    // Looks that differ in values the search does not show share a tile.
    const std::int32_t index = MakeTile(look, algorithm, side);
    lookTiles_.emplace(look, index);
    return index;
}

std::int32_t ReplayPicture::MakeTile(const Look& look, Algorithm algorithm, int side) {
    QStringList lines;
    if (look.mark != CellMark::Unseen && side >= kTextSide)
        lines = ValueText(algorithm, {look.depth, look.h, look.distance});
    const QString key = QString::number(look.kind) + QLatin1Char(':') +
                        QString::number(static_cast<int>(look.mark)) + QLatin1Char(':') +
                        lines.join(QLatin1Char('\n'));
    if (const auto known = tileIndex_.constFind(key); known != tileIndex_.constEnd())
        return *known;
    QImage tile(side, side, QImage::Format_RGB32);
    if (look.kind == 0)
        tile.fill(kOutside);
    else
        tile = look.kind == 1 ? wallTile_ : pathwayTile_;
    if (look.mark != CellMark::Unseen) {
        BlendRect(tile, tile.rect(), BlendTableOf(Overlay(look.mark)));
        const QImage& value = Value(lines, side);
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

QRect ReplayPicture::CellsUnder(const QRectF& box) const {
    // Antialiased edges reach a pixel beyond the shape.
    const QRectF wide = box.adjusted(-2, -2, 2, 2);
    const auto cell = [this](double pixels) {
        return static_cast<int>(std::floor(pixels / bufferSide_));
    };
    return QRect(QPoint(std::max(0, cell(wide.left())), std::max(0, cell(wide.top()))),
                 QPoint(std::min(columns_ - 1, cell(wide.right())),
                        std::min(rows_ - 1, cell(wide.bottom()))));
}

void ReplayPicture::Cover(const QRectF& box) {
    if (covered_.size() != static_cast<std::size_t>(columns_) * static_cast<std::size_t>(rows_))
        return; // a flat picture keeps nothing
    const QRect cells = CellsUnder(box);
    for (int y = cells.top(); y <= cells.bottom(); ++y)
        for (int x = cells.left(); x <= cells.right(); ++x)
            covered_[static_cast<std::size_t>(y * columns_ + x)] = 1;
}

void ReplayPicture::LayLayer(Layer& layer, const std::vector<Cell>& key,
                             const std::function<std::vector<QRectF>(QPainter&)>& draw) {
    const int side = bufferSide_;
    if (layer.cells != key || layer.side != side || layer.size != buffer_.size()) {
        layer.cells = key;
        layer.side = side;
        layer.size = buffer_.size();
        layer.picture = QImage(layer.size, QImage::Format_ARGB32_Premultiplied);
        layer.picture.fill(Qt::transparent);
        QPainter painter(&layer.picture);
        painter.setRenderHint(QPainter::Antialiasing);
        layer.covered.clear();
        for (const QRectF& box : draw(painter)) {
            const QRect under = CellsUnder(box);
            for (int y = under.top(); y <= under.bottom(); ++y)
                for (int x = under.left(); x <= under.right(); ++x)
                    layer.covered.push_back(static_cast<std::size_t>(y * columns_ + x));
        }
        layer.runs.clear();
        for (int y = 0; y < layer.size.height(); ++y) {
            const auto* pixels = reinterpret_cast<const QRgb*>(layer.picture.constScanLine(y));
            for (int x = 0; x < layer.size.width();) {
                int end = x;
                while (end < layer.size.width() && pixels[end] != 0)
                    ++end;
                if (end > x)
                    layer.runs.push_back({y * layer.size.width() + x, end - x});
                x = end + 1;
            }
        }
        std::sort(layer.covered.begin(), layer.covered.end());
        layer.covered.erase(std::unique(layer.covered.begin(), layer.covered.end()),
                            layer.covered.end());
    }
    for (const std::size_t at : layer.covered)
        covered_[at] = 1;
    PixelCanvas(buffer_).Blend(layer.picture, layer.runs);
}

void ReplayPicture::LayRing(Cell c, QColor colour, double width) {
    const int side = bufferSide_;
    if (ringsSide_ != side) {
        rings_.clear();
        ringsSide_ = side;
    }
    auto stamps = rings_.find(colour.rgba());
    if (stamps == rings_.end()) {
        // The dark edge and the colour on it, each stamped as it is drawn.
        std::array<QImage, 2> made;
        for (std::size_t i = 0; i < 2; ++i) {
            made[i] = QImage(side + 2 * kRingMargin, side + 2 * kRingMargin,
                             QImage::Format_ARGB32_Premultiplied);
            made[i].fill(Qt::transparent);
            QPainter painter(&made[i]);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setBrush(Qt::NoBrush);
            painter.setPen(i == 0 ? QPen(Qt::black, width + 2) : QPen(colour, width));
            painter.drawRect(QRectF(kRingMargin, kRingMargin, side, side)
                                 .adjusted(width, width, -width, -width));
        }
        stamps = rings_.insert(colour.rgba(), made);
    }
    const PixelCanvas canvas(buffer_);
    for (const QImage& stamp : *stamps)
        canvas.Stamp(stamp, c.x * side - kRingMargin, c.y * side - kRingMargin);
    Cover(QRectF(c.x * side, c.y * side, side, side)); // and the wedge in it
}

void ReplayPicture::RenderTextured(const Replay& replay, int side) {
    const Grid& area = replay.area();
    const Algorithm algorithm = replay.settings().algorithm;
    const auto cells = static_cast<std::size_t>(columns_) * static_cast<std::size_t>(rows_);
    if (bufferSide_ != side) {
        tiles_.clear();
        tileIndex_.clear();
        lookTiles_.clear();
        wallTile_ = wall_.scaled(side, side, Qt::IgnoreAspectRatio, Qt::FastTransformation);
        pathwayTile_ = pathway_.scaled(side, side, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    }
    if (algorithm != bufferAlgorithm_) {
        // The same values read differently: other numbers in the tiles.
        tiles_.clear();
        tileIndex_.clear();
        lookTiles_.clear();
    }
    if (bufferSide_ != side || algorithm != bufferAlgorithm_ || looks_.size() != cells ||
        buffer_.width() != columns_ * side || buffer_.height() != rows_ * side ||
        !(bufferArea_ == area)) {
        bufferSide_ = side;
        bufferAlgorithm_ = algorithm;
        bufferArea_ = area;
        looks_.assign(cells, Look{});
        tile_.assign(cells, -1);
        covered_.assign(cells, 0);
        buffer_ = QImage(columns_ * side, rows_ * side, QImage::Format_RGB32);
    }
    buffer_.setDevicePixelRatio(1.0);
    const MarkGrid& marks = replay.marks();
    const PixelCanvas canvas(buffer_);
    std::vector<TileSource> run;
    for (int y = 0; y < rows_; ++y) {
        // Each run of cells to draw in this row is laid in one go.
        int first = 0;
        run.clear();
        for (int x = 0; x <= columns_; ++x) {
            const std::size_t at = static_cast<std::size_t>(y * columns_ + x);
            bool draw = false;
            if (x < columns_) {
                Look look;
                look.kind = !area.contains(x, y) ? 0 : area[x][y] ? 1 : 2;
                look.mark = marks.at({x, y});
                if (look.mark != CellMark::Unseen) {
                    const CellValue value = replay.value({x, y});
                    look.depth = value.depth;
                    look.h = value.h;
                    look.distance = value.distance;
                }
                if (tile_[at] < 0 || !(looks_[at] == look)) {
                    looks_[at] = look;
                    tile_[at] = TileOf(look, algorithm, side);
                    draw = true;
                }
                draw = draw || covered_[at];
                covered_[at] = 0;
            }
            if (draw) {
                if (run.empty())
                    first = x;
                run.push_back({tiles_[static_cast<std::size_t>(tile_[at])].constBits()});
            } else if (!run.empty()) {
                PixelCanvas from = canvas;
                from.bits += static_cast<qsizetype>(first) * side * 4;
                LayTileRow(from, y, side, run);
                run.clear();
            }
        }
    }
}

const QImage& ReplayPicture::Value(const QStringList& lines, int side) {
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
            DrawValue(painter, QRect(0, 0, side, side), lines);
        }
        known = values_.insert(key, value);
    }
    return *known;
}

std::optional<Cell> ReplayPicture::CellAt(QPoint point) const {
    if (cell_ <= 0 || point.x() < 0 || point.y() < 0)
        return std::nullopt;
    // A pixel's centre decides, where a pixel spans several cells.
    const Cell c{static_cast<std::int32_t>((point.x() + 0.5) / cell_),
                 static_cast<std::int32_t>((point.y() + 0.5) / cell_)};
    if (c.x >= columns_ || c.y >= rows_)
        return std::nullopt;
    return c;
}

bool ReplayPicture::DrawsTrail(const Replay& replay, QSize size) {
    const Grid& area = replay.area();
    if (replay.settings().algorithm != Algorithm::DepthFirst || area.columns() == 0 ||
        area.rows() == 0)
        return false;
    return replay.settings().region == Region::Search ||
           std::min(size.width() / area.columns(), size.height() / area.rows()) >= 4;
}

QImage ReplayPicture::Render(const Replay& replay, QSize size, qreal ratio) {
    trailShown_ = DrawsTrail(replay, size);
    if (trailShown_) {
        const QImage image = trail_.Render(replay, size, ratio);
        cell_ = trail_.cell();
        columns_ = replay.area().columns();
        rows_ = replay.area().rows();
        return image;
    }
    const Grid& area = replay.area();
    const MarkGrid& marks = replay.marks();
    const Cell start = replay.start();
    const Cell destination = replay.destination();
    // The start may lie beyond the region searched: it is drawn too.
    columns_ = std::max({area.columns(), start.x + 1, destination.x + 1});
    rows_ = std::max({area.rows(), start.y + 1, destination.y + 1});
    if (columns_ <= 0 || rows_ <= 0 || size.isEmpty())
        return {};
    const int side = std::min(size.width() / columns_, size.height() / rows_);

    QImage image;
    const bool textured = side >= kTextureSide && !wall_.isNull();
    if (!textured) {
        // A pixel per cell, then scaled by whole pixels or down to fit.
        image = QImage(columns_, rows_, QImage::Format_RGB32);
        for (int y = 0; y < rows_; ++y) {
            auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
            for (int x = 0; x < columns_; ++x) {
                const Cell c{x, y};
                const bool inside = area.contains(x, y);
                const QColor base = !inside ? kOutside : area[x][y] ? kWall : kPathway;
                line[x] = Blend(base, Overlay(marks.at(c)));
            }
        }
        if (side >= 1) {
            image = image.scaled(columns_ * side, rows_ * side, Qt::IgnoreAspectRatio,
                                 Qt::FastTransformation);
            cell_ = side;
        } else {
            image = image.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
            cell_ = static_cast<double>(image.width()) / columns_;
        }
    } else {
        cell_ = side;
        RenderTextured(replay, side);
    }
    // Lines and sprites go over the textured picture kept, where the cells
    // they cover are noted to be drawn again next time.
    QImage& target = textured ? buffer_ : image;
    if (!textured)
        ForgetLooks();

    // Begun only for what is not laid from layers and stamps.
    QPainter painter;
    const auto paint = [&]() -> QPainter& {
        if (!painter.isActive()) {
            painter.begin(&target);
            painter.setRenderHint(QPainter::Antialiasing);
        }
        return painter;
    };
    if (!textured)
        paint();
    const double s = cell_;
    const double lineWidth = std::max(1.5, s / 5);
    const std::vector<Cell> path = replay.path();
    const std::vector<Cell>& before = replay.pathBefore();
    const auto line = [&](Layer& layer, const std::vector<Cell>& cells, const QPen& pen) {
        const auto stroke = [&](QPainter& on) {
            on.setPen(pen);
            const QPolygonF centres = Centres(cells, s);
            on.drawPolyline(centres);
            std::vector<QRectF> boxes;
            const double width = pen.widthF();
            for (qsizetype i = 0; i < centres.size(); ++i)
                boxes.push_back(QRectF(centres[i], centres[std::min(i + 1, centres.size() - 1)])
                                    .normalized()
                                    .adjusted(-width, -width, width, width));
            return boxes;
        };
        if (textured)
            LayLayer(layer, cells, stroke);
        else
            stroke(painter);
    };
    if (!before.empty() && before != path)
        line(before_, before, QPen(kBefore, std::max(1.0, s / 10), Qt::DashLine));
    if (path.size() > 1)
        line(path_, path, QPen(kPath, lineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    const double ring = std::max(1.0, s / 12);
    const auto box = [s](Cell c) { return QRectF(c.x * s, c.y * s, s, s); };
    const auto ringAt = [&](Cell c, QColor colour) {
        if (textured)
            LayRing(c, colour, ring);
        else
            Ring(painter, box(c), colour, ring);
    };
    if (const auto met = replay.meeting()) {
        ringAt(met->first, kMeeting);
        ringAt(met->second, kMeeting);
    }

    const auto sprite = [&](Layer& layer, const QImage& picture, Cell c, QColor flat) {
        if (s >= kTextureSide) {
            const double scale = s / 30.0;
            const QSizeF shown(picture.width() * scale, picture.height() * scale);
            // Taller sprites stand on the cell, their tops above it.
            const QRectF place(QPointF(c.x * s, (c.y + 1) * s - shown.height()), shown);
            const auto draw = [&](QPainter& on) {
                on.drawImage(place, picture);
                return std::vector<QRectF>{place};
            };
            if (textured)
                LayLayer(layer, {c}, draw);
            else
                draw(painter);
        } else {
            painter.setPen(Qt::NoPen);
            painter.setBrush(flat);
            const double r = std::max(2.0, s);
            painter.drawEllipse(QPointF((c.x + 0.5) * s, (c.y + 0.5) * s), r, r);
        }
    };
    sprite(carrotLayer_, carrot_, destination, kDestination);
    sprite(creatureLayer_, creature_, start, kStart);

    if (const auto current = replay.current()) {
        ringAt(*current, Qt::white);
        const int heading = replay.heading();
        if (heading >= 0 && s >= kTextureSide) {
            // The wall follower's heading: a wedge pointing the way it faces.
            const QPointF centre = box(*current).center();
            const QPointF ahead(kDx[heading], kDy[heading]);
            const QPointF across(-ahead.y(), ahead.x());
            const QPolygonF wedge{centre + ahead * (s * 0.4), centre + across * (s * 0.25),
                                  centre - across * (s * 0.25)};
            paint().setPen(QPen(Qt::black, 1));
            painter.setBrush(Qt::white);
            painter.drawPolygon(wedge);
        }
    }
    if (painter.isActive())
        painter.end();
    target.setDevicePixelRatio(ratio);
    return target;
}

QImage ReplayPicture::Legend(Algorithm algorithm, int side, int width) const {
    if (algorithm == Algorithm::DepthFirst)
        return trail_.Legend(side, width);
    return Legend(std::vector<Algorithm>{algorithm}, side, width);
}

QImage ReplayPicture::Legend(const std::vector<Algorithm>& algorithms, int side, int width) const {
    // One row per colour and kind; the searches' words for it joined.
    std::vector<LegendEntry> entries;
    for (const Algorithm algorithm : algorithms)
        for (const LegendEntry& entry : LegendEntries(algorithm)) {
            const auto same =
                std::find_if(entries.begin(), entries.end(), [&](const LegendEntry& e) {
                    return e.fill == entry.fill && e.kind == entry.kind;
                });
            if (same == entries.end())
                entries.push_back(entry);
            else if (!same->text.split(QStringLiteral(" / ")).contains(entry.text))
                same->text += QStringLiteral(" / ") + entry.text;
        }
    // The numbers mean one thing only for a single search.
    const QString values = algorithms.size() == 1 ? LegendValues(algorithms.front()) : QString();
    const QFont font = PictureFont(std::clamp(side * 2 / 3, 9, 12));
    // A row holds its swatch, or its text wrapped where it is longer.
    const QFontMetrics metrics(font);
    const int textWidth = width - 2 * side - 8;
    std::vector<int> tops{0};
    for (const LegendEntry& e : entries)
        tops.push_back(tops.back() +
                       std::max(side + 4, metrics.boundingRect(QRect(0, 0, textWidth, 1000),
                                                               Qt::TextWordWrap, e.text)
                                                  .height() +
                                              4));
    const int row = side + 4;
    QImage legend(width, tops.back() + (values.isEmpty() ? 0 : row), QImage::Format_ARGB32);
    legend.fill(Qt::transparent);
    QPainter painter(&legend);
    painter.setFont(font);
    const QImage pathway = pathway_.isNull() ? QImage()
                                             : pathway_.scaled(side, side, Qt::IgnoreAspectRatio,
                                                               Qt::FastTransformation);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const LegendEntry& e = entries[i];
        const QRect swatch(2, tops[i] + 2, 2 * side, side);
        for (int half = 0; half < 2; ++half) {
            const QRect cellBox(swatch.left() + half * side, swatch.top(), side, side);
            if (pathway.isNull())
                painter.fillRect(cellBox, kPathway);
            else
                painter.drawImage(cellBox.topLeft(), pathway);
        }
        if (e.kind == 0) {
            painter.fillRect(swatch, e.fill);
        } else if (e.kind == 1) {
            Ring(painter, QRectF(swatch.left() + side / 2, swatch.top(), side, side), e.fill,
                 std::max(1, side / 12));
        } else {
            QPen pen(e.fill, e.kind == 2 ? std::max(2, side / 5) : std::max(1, side / 10),
                     e.kind == 2 ? Qt::SolidLine : Qt::DashLine);
            painter.setPen(pen);
            painter.drawLine(swatch.left(), swatch.center().y(), swatch.right(),
                             swatch.center().y());
        }
        painter.setPen(Qt::black);
        painter.drawText(QRect(2 * side + 8, tops[i], textWidth, tops[i + 1] - tops[i]),
                         Qt::AlignVCenter | Qt::AlignLeft | Qt::TextWordWrap, e.text);
    }
    if (!values.isEmpty()) {
        painter.setPen(Qt::black);
        painter.drawText(QRect(2, tops.back(), width - 4, row), Qt::AlignVCenter | Qt::AlignLeft,
                         values);
    }
    return legend;
}
