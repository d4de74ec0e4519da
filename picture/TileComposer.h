// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>

#include <vector>

// Lays square tiles over a background by whole scan lines, the fast way to
// compose the maze picture: each line of a row of tiles is assembled from the
// tiles' lines, a row of tiles equal to an earlier one is copied from it, and
// only what no tile covers is taken from the background.
class TileComposer {
  public:
    // Makes `target` the background with tile walls[y * columns + x] ? `wall`
    // : `path` at (x * side, y * side) for every x < columns and y < rows,
    // clipped to the background; later tiles are not drawn over earlier ones
    // because tiles of `side` x `side` do not overlap. Reuses the target's
    // pixels when nothing else shares them. False, with nothing done, unless
    // the background and both tiles are RGB888 and both tiles `side` square.
    static bool Compose(QImage& target, const QImage& background, const QImage& wall,
                        const QImage& path, int side, int columns, int rows,
                        const std::vector<bool>& walls);
};
