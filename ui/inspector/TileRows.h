// SPDX-License-Identifier: MIT
#pragma once

#include "ui/inspector/PixelCanvas.h"

#include <vector>

// Where a cell's tile comes from: the `side` rows of `tile`, 4 * side bytes
// each, but rows `first` to `last` - 1 from `numbered` (a trail tile's
// number).
struct TileSource {
    const uchar* tile;
    const uchar* numbered = nullptr;
    int first = 0;
    int last = 0;
};

// Lays row `y` of square tiles of `side` pixels into `canvas`, one from
// each of `tiles`, left to right.
void LayTileRow(const PixelCanvas& canvas, int y, int side, const std::vector<TileSource>& tiles);
