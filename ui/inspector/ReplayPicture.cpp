// SPDX-License-Identifier: MIT
#include "ui/inspector/ReplayPicture.h"

#include "animation/PictureFont.h"

#include "model/search/Directions.h"
#include "model/search/Replay.h"
#include "model/search/SearchDescriptor.h"
#include "ui/inspector/ReplayStyle.h"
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

// Textures and sprites below this side would be a blur: flat colours then.
constexpr int kTextureSide = 8;
// A ring's stamp reaches this far beyond its cell, for its blurred edge.
constexpr int kRingMargin = 4;

// Points keep the order of `cells`, so the polyline follows the path step by step. Cell (2, 3)
// with a side of 10 gives the point (25, 35).
QPolygonF Centres(const std::vector<Cell>& cells, double side) {
    QPolygonF line;
    for (const Cell& c : cells)
        line << QPointF((c.x + 0.5) * side, (c.y + 0.5) * side);
    return line;
}

} // namespace

ReplayPicture::ReplayPicture()
    : creature_(SpriteFrame(Bitmaps::SmallRunning)), carrot_(SpriteFrame(Bitmaps::Marker)) {}

// The trail keeps its own textures, so both get them. Until this is called wall_ is null, and
// Render draws flat colours at whatever size the cells are.
void ReplayPicture::SetTextures(const QImage& wall, const QImage& pathway) {
    trail_.SetTextures(wall, pathway);
    // In the picture's own format, so that a tile is copied, not converted.
    wall_ = wall.convertToFormat(QImage::Format_RGB32);
    pathway_ = pathway.convertToFormat(QImage::Format_RGB32);
    // 0 never equals a side that is drawn textured (at least kTextureSide), so the next
    // RenderTextured resets the tiles and the buffer.
    bufferSide_ = 0; // tiles made again from these
}

// Setting tile_ alone is enough: RenderTextured tests it for a negative value before it compares
// looks_.
void ReplayPicture::ForgetLooks() {
    std::fill(tile_.begin(), tile_.end(), -1);
}

// The result is inclusive on all sides and clipped to the picture; a box wholly outside gives an
// empty range, over which the callers' loops do nothing. With a side of 10, a box from 20 to 30
// widens to 18 to 32 and touches columns 1 to 3. bufferSide_ must not be 0 here, so RenderTextured
// has to run first.
QRect ReplayPicture::CellsUnder(const QRectF& box) const {
    // Antialiased edges reach a pixel beyond the shape.
    const QRectF wide = box.adjusted(-2, -2, 2, 2);
    const auto cell = [this](double pixels) {
        // Rounded down, not towards zero: a right edge at -5 must give column -1, which leaves the
        // range empty, and not column 0.
        return static_cast<int>(std::floor(pixels / bufferSide_));
    };
    return QRect(QPoint(std::max(0, cell(wide.left())), std::max(0, cell(wide.top()))),
                 QPoint(std::min(columns_ - 1, cell(wide.right())),
                        std::min(rows_ - 1, cell(wide.bottom()))));
}

// Each cell is noted twice for different readers: covered_ lasts until the next RenderTextured,
// which draws the cell again to wipe what lies on it, while drawnOver_ serves LayValues at the end
// of this same picture.
void ReplayPicture::Cover(const QRectF& box) {
    if (covered_.size() != static_cast<std::size_t>(columns_) * static_cast<std::size_t>(rows_))
        return; // a flat picture is drawn whole every time: nothing to redraw
    const QRect cells = CellsUnder(box);
    for (int y = cells.top(); y <= cells.bottom(); ++y)
        for (int x = cells.left(); x <= cells.right(); ++x) {
            covered_[static_cast<std::size_t>(y * columns_ + x)] = 1;
            drawnOver_.push_back(static_cast<std::size_t>(y * columns_ + x));
        }
}

void ReplayPicture::LayLayer(Layer& layer, const std::vector<Cell>& key,
                             const std::function<std::vector<QRectF>(QPainter&)>& draw) {
    const int side = bufferSide_;
    // Side and buffer size together fix columns_, so the cell indices and pixel runs kept in the
    // layer stay valid as long as these match.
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
        // Clear premultiplied pixels are 0 as a whole, so the rest form runs, found row by row and
        // never crossing a row's end. In a row of six where pixels 1, 2 and 4 are drawn, the runs
        // start at 1 with length 2 and at 4 with length 1.
        layer.runs.clear();
        for (int y = 0; y < layer.size.height(); ++y) {
            const auto* pixels = reinterpret_cast<const QRgb*>(layer.picture.constScanLine(y));
            for (int x = 0; x < layer.size.width();) {
                int end = x;
                while (end < layer.size.width() && pixels[end] != 0)
                    ++end;
                if (end > x)
                    layer.runs.push_back({y * layer.size.width() + x, end - x});
                // The pixel at `end` is clear or past the row, so the search goes on after it.
                x = end + 1;
            }
        }
        // Boxes of neighbouring segments overlap and list the same cell more than once. Sorting
        // comes first because std::unique drops only equal neighbours.
        std::sort(layer.covered.begin(), layer.covered.end());
        layer.covered.erase(std::unique(layer.covered.begin(), layer.covered.end()),
                            layer.covered.end());
    }
    // Done for a reused layer too: RenderTextured has just cleared the flags and the list, and
    // without them the next picture would leave remains of this line or sprite.
    for (const std::size_t at : layer.covered)
        covered_[at] = 1;
    drawnOver_.insert(drawnOver_.end(), layer.covered.begin(), layer.covered.end());
    PixelCanvas(buffer_).Blend(layer.picture, layer.runs);
}

// Stamps are kept by colour alone, so a colour must come with one width for a given side. Render
// keeps to this: white has RingWidth and the meeting colour has MeetingWidth, both worked out from
// the side.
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
            // Both strokes follow the same rectangle, the black one 2 pixels wider, so a pixel of
            // black shows on either side of the colour. With a width of 2, the colour covers 1 to
            // 3 pixels in from the cell's edge and the black 0 to 4.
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

// Works on the buffer left by the last render: a cell is laid again when its tile is unset, its
// look changed or something was drawn over it. Lines, rings and sprites must be laid after this,
// as it clears the flags they set.
void ReplayPicture::RenderTextured(const Replay& replay, int side) {
    const Grid& area = replay.area();
    const Algorithm algorithm = replay.settings().algorithm;
    const auto cells = static_cast<std::size_t>(columns_) * static_cast<std::size_t>(rows_);
    // Another search reads the same values differently: other numbers in
    // the tiles.
    if (bufferSide_ != side || algorithm != bufferAlgorithm_)
        tiles_.Reset(wall_, pathway_, side, algorithm, largeNumbers_);
    // This test includes the one above, so whenever the tiles are reset the indices in tile_ are
    // dropped with them. The new buffer's pixels start undefined, but with -1 in all of tile_ the
    // loop below fills every cell.
    if (bufferSide_ != side || algorithm != bufferAlgorithm_ || looks_.size() != cells ||
        buffer_.width() != columns_ * side || buffer_.height() != rows_ * side ||
        !(bufferArea_ == area)) {
        bufferSide_ = side;
        bufferAlgorithm_ = algorithm;
        bufferArea_ = area;
        looks_.assign(cells, CellTiles::Look{});
        tile_.assign(cells, -1);
        covered_.assign(cells, 0);
        buffer_ = QImage(columns_ * side, rows_ * side, QImage::Format_RGB32);
    }
    // Render leaves the caller's ratio on the buffer, and a QPainter would scale by it; the
    // drawing here counts in device pixels.
    buffer_.setDevicePixelRatio(1.0);
    drawnOver_.clear();
    const MarkGrid& marks = replay.marks();
    const PixelCanvas canvas(buffer_);
    std::vector<TileSource> run;
    for (int y = 0; y < rows_; ++y) {
        // Each run of cells to draw in this row is laid in one go.
        int first = 0;
        run.clear();
        // One turn beyond the last column, where `draw` stays false, lays a run that reaches the
        // right edge. With five columns and cells 1, 2 and 4 to draw, the first run is laid at x =
        // 3 and the second at x = 5.
        for (int x = 0; x <= columns_; ++x) {
            const std::size_t at = static_cast<std::size_t>(y * columns_ + x);
            bool draw = false;
            if (x < columns_) {
                CellTiles::Look look;
                // `contains` comes first because the picture can be larger than the area, when the
                // start or destination lies beyond it. 0 is outside, 1 wall and 2 pathway.
                look.kind = !area.contains(x, y) ? 0 : area[x][y] ? 1 : 2;
                look.mark = marks.at({x, y});
                // The ends' sprites stand on their values: left out, as
                // they could not be read.
                if (!numbersLeftOut_ && look.mark != CellMark::Unseen &&
                    !(Cell{x, y} == replay.start()) && !(Cell{x, y} == replay.destination())) {
                    // Values enter the look only where they may be shown; elsewhere they keep
                    // their defaults, so a change in them does not have the cell drawn again.
                    const CellValue value = replay.value({x, y});
                    look.depth = value.depth;
                    look.h = value.h;
                    look.distance = value.distance;
                }
                if (tile_[at] < 0 || !(looks_[at] == look)) {
                    looks_[at] = look;
                    tile_[at] = tiles_.TileOf(look);
                    draw = true;
                }
                // A covered cell keeps its tile but is laid again to wipe the old line or sprite.
                // The flag is read before it is cleared, and set again later if this picture
                // covers the cell too.
                draw = draw || covered_[at];
                covered_[at] = 0;
            }
            if (draw) {
                if (run.empty())
                    first = x;
                run.push_back({tiles_.tile(tile_[at]).constBits()});
            } else if (!run.empty()) {
                PixelCanvas from = canvas;
                // Moves a copy of the canvas to the run's first column, at 4 bytes a pixel: column
                // 3 with a side of 10 starts 120 bytes in.
                from.bits += static_cast<qsizetype>(first) * side * 4;
                LayTileRow(from, y, side, run);
                run.clear();
            }
        }
    }
}

// Negative points are refused before the division, since the cast rounds towards zero and would
// put some of them in cell 0. With cells 0.25 pixels wide, pixel 3 spans cells 12 to 15 and gives
// 3.5 / 0.25 = 14.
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

bool ReplayPicture::DrawsTrail(const Replay& replay) {
    const Grid& area = replay.area();
    return replay.settings().programSearch() && area.columns() > 0 && area.rows() > 0;
}

// Draws from the bottom up: cells, the path before, the path, the meeting rings, the sprites, the
// current cell's ring and wedge, and last the values. Along the way it records cell_, columns_,
// rows_ and scale_, which CellAt, numberHeight and the legend read afterwards.
QImage ReplayPicture::Render(const Replay& replay, QSize size, qreal ratio) {
    trailShown_ = DrawsTrail(replay);
    if (trailShown_) {
        const QImage image = trail_.Render(replay, size, ratio);
        cell_ = trail_.cell();
        // Its cells are textured at every size, their numbers where they fit.
        scale_ = {cell_, true, true, trail_.numbersShown(), largeNumbers_};
        // CellAt checks its result against these, so they must describe the trail's picture as
        // well.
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
    // Whole pixels only: 100 x 50 cells in 640 x 480 get min(6, 9) = 6. It is 0 when there are
    // more cells than pixels in either direction.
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
                const QColor base = !inside      ? ReplayStyle::kOutside
                                    : area[x][y] ? ReplayStyle::kWall
                                                 : ReplayStyle::kPathway;
                line[x] = ReplayStyle::Blend(base, ReplayStyle::Overlay(marks.at(c)));
            }
        }
        // Enlarging by whole pixels without smoothing keeps the cells' edges sharp. Scaling down
        // smooths instead, and cell_ becomes a fraction: 400 columns in 300 pixels give 0.75.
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
    scale_ = {cell_, textured, cell_ >= kTextureSide,
              textured && !numbersLeftOut_ &&
                  CellTiles::WritesValues(replay.settings().algorithm, side),
              largeNumbers_};
    // Lines and sprites go over the textured picture kept, where the cells
    // they cover are noted to be drawn again next time.
    QImage& target = textured ? buffer_ : image;
    if (!textured)
        ForgetLooks();

    // Most of a textured picture is laid from layers and ring stamps, which
    // need no painter. The painter is begun the first time something is
    // drawn straight into the picture (all of a flat picture, the wall
    // follower's wedge), so that a step that draws nothing so does not pay
    // for it.
    QPainter painter;
    const auto paint = [&]() -> QPainter& {
        if (!painter.isActive()) {
            painter.begin(&target);
            painter.setRenderHint(QPainter::Antialiasing);
        }
        return painter;
    };
    // The flat branches below use `painter` directly, so it has to be active before them. `image`
    // has its final size by now and is not replaced while painted on.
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
            // One box per segment, so that a winding path marks only the cells near it and not its
            // whole bounding rectangle. The last point is paired with itself, which gives even a
            // single cell a box. With a pen of 4, the segment from (30, 30) to (50, 30) gives the
            // box from (26, 26) to (54, 34).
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
    // Laid before the path, which therefore covers it where the two share cells.
    if (!before.empty() && before != path)
        line(before_, before, QPen(ReplayStyle::kBefore, std::max(1.0, s / 10), Qt::DashLine));
    if (path.size() > 1)
        line(path_, path,
             QPen(ReplayStyle::kPath, lineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    const auto box = [s](Cell c) { return QRectF(c.x * s, c.y * s, s, s); };
    const auto ringAt = [&](Cell c, QColor colour, double width) {
        if (textured) {
            LayRing(c, colour, width);
            return;
        }
        // On small cells the ring spreads over the neighbours: a cell of 2 pixels gets a box of 7
        // about its centre. Textured cells are at least 8 wide, so LayRing needs no such minimum.
        const double ringSide = ReplayStyle::RingSide(s);
        const QPointF centre = box(c).center();
        ReplayStyle::Ring(
            painter,
            QRectF(centre.x() - ringSide / 2, centre.y() - ringSide / 2, ringSide, ringSide),
            colour, width);
    };
    if (const auto met = replay.meeting()) {
        ringAt(met->first, ReplayStyle::kMeeting, ReplayStyle::MeetingWidth(s));
        ringAt(met->second, ReplayStyle::kMeeting, ReplayStyle::MeetingWidth(s));
    }

    const auto sprite = [&](Layer& layer, const QImage& picture, Cell c, QColor flat) {
        if (s >= kTextureSide) {
            // Taller sprites stand on the cell, tops above it; on paper as high.
            const double scale = s / (largeNumbers_ ? std::max(30, picture.height()) : 30.0);
            // A sprite 40 pixels high in cells of 15 is shown 20 high, its foot on the cell's
            // lower edge and its top 5 pixels into the cell above; with large numbers it is 15
            // high and stays within the cell's height.
            const QSizeF shown(picture.width() * scale, picture.height() * scale);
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
            // Reached only for flat pictures, as textured cells are never this small. The dot's
            // radius is a whole cell, and at least 2 pixels.
            painter.setPen(Qt::NoPen);
            painter.setBrush(flat);
            const double r = std::max(2.0, s);
            painter.drawEllipse(QPointF((c.x + 0.5) * s, (c.y + 0.5) * s), r, r);
        }
    };
    sprite(carrotLayer_, carrot_, destination, ReplayStyle::kDestination);
    // After the carrot, so the creature is on top where the two overlap.
    sprite(creatureLayer_, creature_, start, ReplayStyle::kStart);

    if (const auto current = replay.current()) {
        ringAt(*current, Qt::white, ReplayStyle::RingWidth(s));
        const int heading = replay.heading();
        if (heading >= 0 && s >= kTextureSide) {
            // The wall follower's heading: a wedge pointing the way it faces.
            const QPointF centre = box(*current).center();
            const QPointF ahead(kStepX[heading], kStepY[heading]);
            const QPointF across(-ahead.y(), ahead.x());
            // The tip lies 0.4 of a cell from the centre and the base corners 0.25 to each side.
            // In a cell of 20 centred on (30, 30) and facing (1, 0), the corners are (38, 30),
            // (30, 35) and (30, 25): inside the cell, which LayRing has already marked as covered.
            const QPolygonF wedge{centre + ahead * (s * 0.4), centre + across * (s * 0.25),
                                  centre - across * (s * 0.25)};
            // In a textured picture this is the call that begins the painter, so it must come
            // before the direct uses below.
            paint().setPen(QPen(Qt::black, 1));
            painter.setBrush(Qt::white);
            painter.drawPolygon(wedge);
        }
    }
    // The painter has to be finished before the values are written into the same buffer and the
    // picture is returned.
    if (painter.isActive())
        painter.end();
    // The values read over everything drawn on them.
    if (textured)
        tiles_.LayValues(buffer_, drawnOver_, looks_);
    // Set last, as everything above is placed in device pixels.
    target.setDevicePixelRatio(ratio);
    return target;
}

QImage ReplayPicture::Legend(const std::vector<ReplayLegend::Search>& searches, int side, int width,
                             qreal ratio) const {
    return ReplayLegend::Draw(searches, pathway_, side, width, ratio);
}
