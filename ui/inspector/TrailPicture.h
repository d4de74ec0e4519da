// SPDX-License-Identifier: MIT
#pragma once

#include "model/Cell.h"
#include "ui/inspector/PixelCanvas.h"

#include <QImage>
#include <QSize>

#include <array>

#include <cstdint>
#include <utility>
#include <vector>

class Replay;

// How ReplayPicture draws the program's own search, the depth-first search
// in the search region, at one of its steps: the
// area searched with the program's textures, the creature on the start and
// the carrot on the destination, and over them the cells entered and
// abandoned, the stack as a numbered trail, the current cell, and once
// arrived the path before the loop elimination, the path as cut so far and
// each shortcut. Cells are squares of whole pixels, at least 4, so the
// picture stays crisp at any size. Its texts are ReplayPicture's.
class TrailPicture {
  public:
    TrailPicture();

    // The wall and pathway textures to draw with (30 x 30).
    void SetTextures(const QImage& wall, const QImage& pathway);

    // The picture of the replay's current step, as large as fits in `size`
    // pixels with square cells of whole pixels, marked with the device pixel
    // `ratio`. Its pixels are reused by a later call once no copy of it is
    // held any longer.
    QImage Render(const Replay& replay, QSize size, qreal ratio = 1.0);
    // The side of a cell in the last picture rendered.
    int cell() const { return cell_; }
    // Numbers up to three fifths of a cell, as large as a cell holds them,
    // for paper, where they must be read at a few millimetres a cell; on a
    // screen they are two fifths at most, to leave the cell's texture seen.
    void SetLargeNumbers(bool large);
    // No numbers at all: for paper where they would be too small to read.
    void SetNumbersLeftOut(bool leftOut);
    // How high the digits' ink is in the last picture rendered, in pixels;
    // 0 where the cells were too small for numbers.
    double numberHeight() const { return numbersShown_ ? numberHeight_ : 0; }
    // The last picture's cells were large enough for their numbers.
    bool numbersShown() const { return numbersShown_; }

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

    // The tiles for cells of `cell` pixels, numbers of up to `digits`.
    void Prepare(int cell, int digits);
    void PrepareDigits();
    // How far a number keeps from the cell's edges.
    int NumberInset() const;
    // The rows of a trail tile that its number changes: every trail tile is
    // trailTile_ but for these, so the many numbers cost little memory.
    struct NumberRows {
        std::vector<uchar> bytes; // rows first to first + count - 1
        int first = 0;
        int count = 0; // 0 for stack index 0, where the creature stands
        // Each row's pixels from the number's first to its last: row (from
        // `first`), column, count.
        std::vector<std::array<int, 3>> runs;
        // Bit d: a line from the centre towards neighbour d crosses it.
        int crossed = 0;
    };
    const NumberRows& Number(int number);
    // Marks in lines_ the half-lines each step of `cells` draws in its two
    // cells.
    void MarkLines(const std::vector<Cell>& cells, int columns, int rows);
    // Lays the number's own pixels again over whatever was drawn on `at`,
    // moved in to keep `edge` pixels from the cell's right and bottom sides.
    void Stamp(const PixelCanvas& canvas, const NumberRows& number, Cell at, int edge = 0) const;
    // A picture of `size` that no one else holds, reused when it can be.
    QImage& Buffer(QSize size);

    QImage wall_;
    QImage pathway_;
    QImage creature_;           // with transparency
    QImage carrot_;             // with transparency, 15 pixels taller than a cell
    int cell_ = 0;              // the cell side the tiles are made for; 0: none yet
    int numberDigits_ = 0;      // the most digits a number has in the record drawn
    bool numbersShown_ = false; // false where the cells are too small
    bool largeNumbers_ = false;
    bool numbersLeftOut_ = false;
    double numberHeight_ = 0; // the digits' ink, in pixels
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
    std::vector<std::uint8_t> lines_;   // [x * rows + y]: bit d, a line towards d
    // The dashed path before the elimination, as runs of pixels, for the
    // path, picture size and cell side it was worked out for.
    struct {
        std::vector<Cell> cells;
        QSize size;
        int cell = 0;
        std::vector<PixelCanvas::Run> runs;
    } before_;
};
