// SPDX-License-Identifier: MIT
#pragma once

#include <QCoreApplication>

#include "model/Cell.h"
#include "model/search/Algorithm.h"

#include "model/Grid.h"

#include <QHash>
#include <QImage>
#include <QPoint>
#include <QSize>
#include <QStringList>

#include <optional>
#include <vector>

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
    // device pixels, marked with the device pixel `ratio`.
    QImage Render(const Replay& replay, QSize size, qreal ratio = 1.0);
    // The cell under `point` (device pixels from the picture's top left
    // corner) in the last picture rendered; none beyond its cells.
    std::optional<Cell> CellAt(QPoint point) const;
    // The side of a cell in the last picture, in device pixels; below 1
    // when it was scaled down.
    double cell() const { return cell_; }

    // What the colours and lines mean for `algorithm`, on swatches of
    // `side` pixels, as wide as `width` pixels.
    QImage Legend(Algorithm algorithm, int side, int width) const;
    // One legend for several searches drawn side by side: each colour once,
    // with what it means for each of them.
    QImage Legend(const std::vector<Algorithm>& algorithms, int side, int width) const;

  private:
    // The textured maze without overlays for `area` at cells of `side`
    // pixels, drawn again only when either changes.
    const QImage& Base(const Grid& area, int side);
    // A cell's value with its halo, transparent around, on a cell of `side`
    // pixels; the same numbers recur from step to step.
    const QImage& Value(const QStringList& lines, int side);

    QImage wall_;
    QImage pathway_;
    QImage creature_;
    QImage carrot_;
    double cell_ = 0;
    int columns_ = 0;
    int rows_ = 0;
    QImage base_;
    Grid baseArea_;
    int baseSide_ = 0;
    QHash<QString, QImage> values_;
    int valuesSide_ = 0;
};
