// SPDX-License-Identifier: MIT
#include "picture/TileRows.h"

#include "picture/WideMoves.h"

#include <cstring>
#include <type_traits>

namespace {

// A fixed `Bytes` (4 * side) lets the compiler copy with a few vector moves,
// through `copy(to, from)` when given.
template <std::size_t Bytes = 0, typename Copy = std::nullptr_t>
void CopyTileRow(const PixelCanvas& canvas, int y, int side, const std::vector<TileSource>& tiles,
                 Copy copy = nullptr) {
    const std::size_t bytes = Bytes ? Bytes : 4 * static_cast<std::size_t>(side);
    for (int row = 0; row < side; ++row) {
        uchar* out = canvas.bits + (y * side + row) * canvas.stride;
        for (const TileSource& source : tiles) {
            const uchar* from = row >= source.first && row < source.last
                                    ? source.numbered + (row - source.first) * bytes
                                    : source.tile + row * bytes;
            if constexpr (std::is_same_v<Copy, std::nullptr_t>)
                std::memcpy(out, from, bytes);
            else
                copy(out, from);
            out += bytes;
        }
    }
}

// The textures are 30 pixels wide: 120 bytes a line.
constexpr int kTextureSide = 30;
constexpr std::size_t kTextureBytes = 4 * kTextureSide;

void CopyTextureRow(const PixelCanvas& canvas, int y, const std::vector<TileSource>& tiles) {
    CopyTileRow<kTextureBytes>(canvas, y, kTextureSide, tiles);
}

// The same with 32-byte moves, four a line instead of eight of 16 bytes.
ORVANTA_WIDE void CopyTextureRowWide(const PixelCanvas& canvas, int y,
                                     const std::vector<TileSource>& tiles) {
    CopyTileRow<kTextureBytes>(canvas, y, kTextureSide, tiles, [](uchar* to, const uchar* from) {
        MoveWide<kTextureBytes>(to, from);
    });
}

} // namespace

void LayTileRow(const PixelCanvas& canvas, int y, int side, const std::vector<TileSource>& tiles) {
    static const auto CopyTexture = HasWideMoves() ? &CopyTextureRowWide : &CopyTextureRow;
    if (side == kTextureSide) // the textures' own size: copies of a known size
        CopyTexture(canvas, y, tiles);
    else
        CopyTileRow(canvas, y, side, tiles);
}
