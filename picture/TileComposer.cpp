// SPDX-License-Identifier: MIT
#include "picture/TileComposer.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <unordered_map>

namespace {

// Lays `lines` lines of a row of tiles, from `out` on, `stride` bytes apart:
// each line is `whole` tiles of `tileBytes`, then `partBytes` of the next
// tile. A fixed `Bytes` lets the compiler copy with a few vector moves.
template <std::size_t Bytes = 0, typename Copy = void (*)(uchar*, const uchar*)>
inline void LayLines(uchar* out, qsizetype stride, const uchar* const* tiles, int whole,
                     std::size_t tileBytes, std::size_t partBytes, qsizetype tileStride, int lines,
                     Copy copy = nullptr) {
    const std::size_t bytes = Bytes ? Bytes : tileBytes;
    for (int k = 0; k < lines; ++k, out += stride) {
        const qsizetype offset = k * tileStride;
        uchar* at = out;
        for (int x = 0; x < whole; ++x, at += bytes) {
            if constexpr (Bytes > 0)
                copy(at, tiles[x] + offset);
            else
                std::memcpy(at, tiles[x] + offset, bytes);
        }
        // tiles[whole] exists only when a cut tile follows the whole ones. With partBytes 0 the
        // array may end at whole - 1, so it must not be read then.
        if (partBytes > 0)
            std::memcpy(at, tiles[whole] + offset, partBytes);
    }
}

// The textures are 30 pixels wide: 90 bytes a line.
constexpr std::size_t kTextureBytes = 90;

void LayTextureLines(uchar* out, qsizetype stride, const uchar* const* tiles, int whole,
                     std::size_t partBytes, qsizetype tileStride, int lines) {
    LayLines<kTextureBytes>(
        out, stride, tiles, whole, kTextureBytes, partBytes, tileStride, lines,
        [](uchar* to, const uchar* from) { std::memcpy(to, from, kTextureBytes); });
}

} // namespace

bool TileComposer::Compose(QImage& target, const QImage& background, const QImage& wall,
                           const QImage& path, int side, int columns, int rows,
                           const std::vector<bool>& walls) {
    constexpr QImage::Format kFormat = QImage::Format_RGB888;
    constexpr int kPixel = 3;
    // These checks come before the target is touched, so MazePicture::ComposeMaze can fall back to
    // drawing tile by tile after a false. Equal bytes per line let one tileStride serve both
    // textures, and a `side` of 0 would divide by zero below.
    if (side <= 0 || background.format() != kFormat || wall.format() != kFormat ||
        path.format() != kFormat || wall.size() != QSize(side, side) ||
        path.size() != QSize(side, side) || wall.bytesPerLine() != path.bytesPerLine())
        return false;

    const int width = background.width();
    const int height = background.height();
    // A fresh buffer needs no clearing: every byte is written below.
    if (!target.isDetached() || target.size() != background.size() || target.format() != kFormat)
        target = QImage(background.size(), kFormat);
    // Null here means that the background is empty or that the allocation failed.
    if (target.isNull())
        return false;
    // Neither a new buffer nor a reused one takes these from the background by itself; with them
    // the result matches a painted copy of it.
    target.setDotsPerMeterX(background.dotsPerMeterX());
    target.setDotsPerMeterY(background.dotsPerMeterY());
    target.setDevicePixelRatio(background.devicePixelRatio());

    uchar* const bits = target.bits();
    const qsizetype stride = target.bytesPerLine();
    const uchar* const backgroundBits = background.constBits();
    const qsizetype backgroundStride = background.bytesPerLine();
    const std::size_t lineBytes = std::size_t(kPixel) * width;
    const auto line = [&](int y) { return bits + y * stride; };
    const auto fromBackground = [&](int y, std::size_t from) {
        std::memcpy(line(y) + from, backgroundBits + y * backgroundStride + from, lineBytes - from);
    };

    // Taken before `columns` is clamped: `walls` is laid out by the caller's column count, and a
    // smaller stride would read the wrong cells from the second row on.
    const std::size_t wallsStride = std::max(columns, 0);
    // Rounded up so that a tile cut by the edge still counts: 640 pixels at side 30 give 669 / 30
    // = 22 columns, the last one partly visible.
    columns = std::clamp(columns, 0, (width + side - 1) / side);
    rows = std::clamp(rows, 0, (height + side - 1) / side);
    const std::size_t tileBytes = std::size_t(kPixel) * side;
    // With those 22 columns, 640 / 30 = 21 tiles are whole and partBytes is 3 * (640 - 630) = 30,
    // so coveredBytes is 21 * 90 + 30 = 1920, the full line.
    const int wholeTiles = std::min(columns, width / side);
    const std::size_t partBytes =
        std::size_t(kPixel) * (std::min(columns * side, width) - wholeTiles * side);
    const std::size_t coveredBytes = wholeTiles * tileBytes + partBytes;
    const qsizetype tileStride = wall.bytesPerLine();

    std::vector<const uchar*> tiles(columns);
    std::unordered_map<std::string, int> rowWithPattern;
    std::string pattern(columns, '\0');
    for (int cellRow = 0; cellRow < rows; ++cellRow) {
        const int top = cellRow * side;
        const int lines = std::min(side, height - top);
        for (int x = 0; x < columns; ++x) {
            const bool isWall = walls[cellRow * wallsStride + x];
            pattern[x] = isWall;
            tiles[x] = (isWall ? wall : path).constBits();
        }
        // Only the last row of tiles can be cut short, so an earlier one has
        // every line this one needs.
        const auto [earlier, isNew] = rowWithPattern.try_emplace(pattern, cellRow);
        // One block copy works only when the tiles reach the right edge and no padding lies
        // between lines. The earlier row is wholly above this one, so source and destination do
        // not overlap.
        if (!isNew && coveredBytes == lineBytes && stride == qsizetype(lineBytes)) {
            std::memcpy(line(top), line(earlier->second * side), lines * lineBytes);
            continue;
        }
        if (isNew) {
            if (tileBytes == kTextureBytes)
                LayTextureLines(line(top), stride, tiles.data(), wholeTiles, partBytes, tileStride,
                                lines);
            else
                LayLines(line(top), stride, tiles.data(), wholeTiles, tileBytes, partBytes,
                         tileStride, lines);
        }
        // A new row is already laid and needs only the background to its right; a repeated row
        // that could not be copied as one block is first copied here line by line.
        for (int k = 0; k < lines; ++k) {
            if (!isNew)
                std::memcpy(line(top + k), line(earlier->second * side + k), coveredBytes);
            if (coveredBytes < lineBytes)
                fromBackground(top + k, coveredBytes);
        }
    }
    // The lines below the last row of tiles, or the whole picture when there are no rows.
    for (int y = std::min(rows * side, height); y < height; ++y)
        fromBackground(y, 0);
    return true;
}
