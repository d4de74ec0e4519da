// SPDX-License-Identifier: MIT
#pragma once

#include "model/Cell.h"
#include "model/Grid.h"
#include "model/search/Algorithm.h"
#include "model/search/SearchSettings.h"
#include "ui/inspector/CellTiles.h"
#include "ui/inspector/PictureScale.h"
#include "ui/inspector/PixelCanvas.h"
#include "ui/inspector/ReplayLegend.h"
#include "ui/inspector/TrailPicture.h"

#include <QColor>
#include <QCoreApplication>
#include <QHash>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSize>

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

class QPainter;
class Replay;

// Draws any search's replay at its current step: the maze with the
// program's textures (flat colours where cells are too small for them), the
// creature on the start and the carrot on the destination, and over them the
// cells taken, the frontier, the current cell and the path. Where a cell is
// large enough to hold it, each frontier and closed cell shows its value: the
// distance or depth, A*'s g + h and f, greedy's distance. Mazes larger than
// the picture are drawn a pixel per cell and scaled down to fit.
class ReplayPicture {
    Q_DECLARE_TR_FUNCTIONS(ReplayPicture)

  public:
    ReplayPicture();

    // The wall and pathway textures to draw with.
    void SetTextures(const QImage& wall, const QImage& pathway);

    // The picture of the replay's current step, as large as fits in `size`
    // device pixels, marked with the device pixel `ratio`. The program's
    // own search (SearchSettings::programSearch) shows its stack as the
    // numbered trail (TrailPicture).
    QImage Render(const Replay& replay, QSize size, qreal ratio = 1.0);
    // Numbers as large as the cells hold them, for paper: the numbered
    // trail's (TrailPicture::SetLargeNumbers) and the other searches' values
    // (CellTiles::Reset). The height of the smallest digits' ink in the last
    // picture, in pixels; 0 where it wrote no number.
    void SetLargeNumbers(bool large) {
        trail_.SetLargeNumbers(large);
        if (large != largeNumbers_)
            bufferSide_ = 0; // the tiles are made anew with their values' size
        largeNumbers_ = large;
    }
    // No numbers at all, for paper where they would be too small to read;
    // the legend says they are left out.
    void SetNumbersLeftOut(bool leftOut) {
        trail_.SetNumbersLeftOut(leftOut);
        if (leftOut != numbersLeftOut_)
            bufferSide_ = 0;
        numbersLeftOut_ = leftOut;
    }
    double numberHeight() const {
        return trailShown_ ? trail_.numberHeight() : scale_.numbers ? tiles_.smallestInk() : 0;
    }
    // The last picture rendered was the numbered trail, whose cells are
    // whole pixels from the top left corner.
    bool trailShown() const { return trailShown_; }
    // The cell under `point` (device pixels from the picture's top left
    // corner) in the last picture rendered; none beyond its cells.
    std::optional<Cell> CellAt(QPoint point) const;
    // The side of a cell in the last picture, in device pixels; below 1
    // when it was scaled down.
    double cell() const { return cell_; }
    // How the last picture drew its cells; before the first, as large ones.
    const PictureScale& scale() const { return scale_; }

    // What the colours and lines mean for the search `settings`, on
    // swatches of `side` pixels, as wide as `width` pixels, drawn as the
    // last picture drew its cells; for the program's own search, the
    // numbered trail's.
    QImage Legend(const SearchSettings& settings, int side, int width) const {
        return Legend({{settings, scale_}}, side, width);
    }
    // One legend for several searches drawn side by side, each with how its
    // picture draws its cells: each colour once, with what it means for each
    // of them, and the numbered trail's lines when one of them is the
    // program's own search.
    // `ratio` device pixels a legend pixel, above 1 for paper.
    QImage Legend(const std::vector<ReplayLegend::Search>& searches, int side, int width,
                  qreal ratio = 1) const;

  private:
    // The textured picture drawn into buffer_: only the cells whose look
    // changed since the last one, or that its lines and sprites covered.
    void RenderTextured(const Replay& replay, int side);
    // Forgets every cell's look, so that the next picture draws them all.
    void ForgetLooks();
    // Marks the cells that `box` (pixels) touches as drawn over.
    void Cover(const QRectF& box);
    // The ring round cell `c`, `width` pixels wide, stamped on buffer_.
    void LayRing(Cell c, QColor colour, double width);
    // The cells (x, y to right, bottom) that `box` (pixels) touches.
    QRect CellsUnder(const QRectF& box) const;

    // A line or a sprite drawn once into a transparent picture of its own,
    // laid over the cells it covers until it or the layout changes: stroking
    // a long dashed line costs more than all the cells of a step.
    struct Layer {
        std::vector<Cell> cells;
        int side = 0;
        QSize size;
        QImage picture;
        std::vector<std::size_t> covered;   // [y * columns_ + x]
        std::vector<PixelCanvas::Run> runs; // its pixels that are not clear
    };
    // What `draw` draws (returning the boxes it drew in) laid over buffer_
    // through `layer`, drawn again when `key` or the layout changes.
    void LayLayer(Layer& layer, const std::vector<Cell>& key,
                  const std::function<std::vector<QRectF>(QPainter&)>& draw);

    // The program's own search is drawn as its numbered trail, wherever it
    // is shown; every other search, the depth-first search over the whole
    // maze included, with the marks of its cells.
    static bool DrawsTrail(const Replay& replay);

    TrailPicture trail_;
    bool trailShown_ = false;
    QImage wall_;
    QImage pathway_;
    QImage creature_;
    QImage carrot_;
    double cell_ = 0;
    PictureScale scale_;
    int columns_ = 0;
    int rows_ = 0;
    // The textured picture kept between renders, for the layout below.
    QImage buffer_;
    Grid bufferArea_;
    int bufferSide_ = 0;
    Algorithm bufferAlgorithm_ = Algorithm::DepthFirst;
    bool largeNumbers_ = false;
    bool numbersLeftOut_ = false;
    std::vector<CellTiles::Look> looks_; // [y * columns_ + x]
    std::vector<std::int32_t> tile_;     // [y * columns_ + x]: its tile; -1 to draw
    std::vector<std::uint8_t> covered_;  // [y * columns_ + x]: under a line or sprite
    std::vector<std::size_t> drawnOver_; // y * columns_ + x of those drawn over in this picture
    // Precomposed cell pictures for bufferSide_.
    CellTiles tiles_;
    Layer before_;
    Layer path_;
    Layer carrotLayer_;
    // Ring stamps for cells of ringsSide_, by colour.
    QHash<QRgb, std::array<QImage, 2>> rings_;
    int ringsSide_ = 0;
    Layer creatureLayer_;
};
