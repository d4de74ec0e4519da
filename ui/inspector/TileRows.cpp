// SPDX-License-Identifier: MIT
#include "ui/inspector/TileRows.h"

#include <cstring>

namespace {

// A fixed `Bytes` (4 * side) lets the compiler copy with a few vector moves.
template <std::size_t Bytes = 0>
void CopyTileRow(const PixelCanvas& canvas, int y, int side, const std::vector<TileSource>& tiles) {
    const std::size_t bytes = Bytes ? Bytes : 4 * static_cast<std::size_t>(side);
    for (int row = 0; row < side; ++row) {
        uchar* out = canvas.bits + (y * side + row) * canvas.stride;
        for (const TileSource& source : tiles) {
            const uchar* from = row >= source.first && row < source.last
                                    ? source.numbered + (row - source.first) * bytes
                                    : source.tile + row * bytes;
            std::memcpy(out, from, bytes);
            out += bytes;
        }
    }
}

// The textures are 30 pixels wide: 120 bytes a line.
constexpr int kTextureSide = 30;

} // namespace

void LayTileRow(const PixelCanvas& canvas, int y, int side, const std::vector<TileSource>& tiles) {
    if (side == kTextureSide) // the textures' own size: copies of a known size
        CopyTileRow<4 * kTextureSide>(canvas, y, kTextureSide, tiles);
    else
        CopyTileRow(canvas, y, side, tiles);
}
