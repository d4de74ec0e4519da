// SPDX-License-Identifier: MIT
#pragma once

#include "model/SearchRecord.h"
#include "picture/PixelCanvas.h"

#include <QImage>
#include <QSize>

#include <cstdint>
#include <utility>
#include <vector>

class SearchReplay;

// Draws a recorded search at one of its steps: the search region with the
// program's textures, the creature on the start and the carrot on the
// destination, and over them the cells entered and abandoned, the stack as a
// numbered trail, the current cell, and once arrived the path before the loop
// elimination, the path as cut so far and each shortcut. Cells are squares
// of whole pixels, so the picture stays crisp at any size.
class ExplorerPicture {
  public:
    ExplorerPicture();

    // The wall and pathway textures to draw with (30 x 30).
    void SetTextures(const QImage& wall, const QImage& pathway);

    // The picture of the replay's current step, as large as fits in `size`
    // pixels with square cells of whole pixels, marked with the device pixel
    // `ratio`. Its pixels are reused by a later call once no copy of it is
    // held any longer.
    QImage Render(const SearchReplay& replay, QSize size, qreal ratio = 1.0);
    // The side of a cell in the last picture rendered.
    int cell() const { return cell_; }

    // A small legend of the overlays, `side` pixels per swatch, as wide as
    // `width` pixels.
    QImage Legend(int side, int width) const;

  private:
    // A digit's halo and ink, premultiplied, drawn at `offset` from the pen
    // position on the base line.
    struct Glyph {
        QImage halo;
        QImage ink;
        QPoint offset;
        QRectF box; // the ink's outline, from the pen position
        qreal advance = 0;
    };

    // The tiles for cells of `cell` pixels.
    void Prepare(int cell);
    void PrepareDigits();
    // The rows of a trail tile that its number changes: every trail tile is
    // trailTile_ but for these, so the many numbers cost little memory.
    struct NumberRows {
        std::vector<uchar> bytes; // rows first to first + count - 1
        int first = 0;
        int count = 0; // 0 for stack index 0, where the creature stands
    };
    const NumberRows& Number(int number);
    // A picture of `size` that no one else holds, reused when it can be.
    QImage& Buffer(QSize size);

    QImage wall_;
    QImage pathway_;
    QImage creature_; // with transparency
    QImage carrot_;   // with transparency, 15 pixels taller than a cell
    int cell_ = 0;    // the cell side the tiles are made for; 0: none yet
    QImage wallTile_;
    QImage pathwayTile_;
    QImage abandonedTile_;
    QImage trailTile_; // the pathway, tinted
    QImage creatureTile_;
    QImage carrotTile_;
    std::vector<NumberRows> numbers_; // by stack index
    Glyph digits_[10];
    // The last picture, drawn over by the next one once no one holds it:
    // the same pixels each time stay in the processor's cache.
    QImage buffer_;
    std::vector<std::int32_t> onStack_; // [x * rows + y]: stack index + 1, or 0
    // The dashed path before the elimination, as runs of pixels, for the
    // path, picture size and cell side it was worked out for.
    struct {
        std::vector<Cell> cells;
        QSize size;
        int cell = 0;
        std::vector<PixelCanvas::Run> runs;
    } before_;
};
