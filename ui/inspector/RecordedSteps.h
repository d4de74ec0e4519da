// SPDX-License-Identifier: MIT
#pragma once

#include "model/search/StepFacts.h"
#include "ui/inspector/ReplayPicture.h"

#include <QImage>
#include <QSize>
#include <QString>

#include <cstdint>
#include <memory>

class Recording;
class Replay;

// Any recorded search's steps as pictures of one size, with the inspector's
// words for them, for Export animation and Print handout alike, drawn and
// worded as the inspector draws and words them.
class RecordedSteps {
  public:
    // Pictures are at most this many pixels across and down: a maze too
    // large for the cell side asked is drawn with smaller cells, down to a
    // pixel a cell and then scaled down, as the inspector draws it in a
    // small window, so that no frame outgrows memory.
    static constexpr int kLargestSide = 1920;

    // For `recording`, which must outlive this and hold a record, with cells
    // of `cell` pixels where the maze fits in `largest` pixels at that side.
    RecordedSteps(const Recording& recording, const QImage& wall, const QImage& pathway, int cell,
                  int largest = kLargestSide);
    ~RecordedSteps();

    std::int32_t stepCount() const;
    // Every picture's size.
    QSize size() const { return size_; }
    // The cell side drawn: the one asked for unless the maze is too large,
    // then smaller; 0 where the cells are less than a pixel.
    int cell() const { return cell_; }
    // The pictures' size in cells.
    QSize cells() const { return cells_; }

    // The numbered trail's numbers as large as its cells hold them, for
    // paper; their ink's height in pixels, in the last picture drawn.
    void SetLargeNumbers(bool large) { replayPicture_.SetLargeNumbers(large); }
    double numberHeight() const { return replayPicture_.numberHeight(); }
    // No numbers, for paper where they would be too small to read.
    void SetNumbersLeftOut(bool leftOut) { replayPicture_.SetNumbersLeftOut(leftOut); }

    // Moves to step `index`, from 0, clamped to the record.
    void Seek(std::int32_t index);
    std::int32_t index() const;
    // The picture of the current step.
    QImage Picture();
    // The step's text, its counts (a line each), and the search's name with
    // its settings, as the inspector words them.
    QString Text() const;
    QString Counts() const;
    QString Settings() const;
    // Leaves the numbers of `picture`, this step's, as empty boxes for a
    // student to fill in: the depth-first search's trail, or every cell
    // another search has given a value. Nothing where cells are too small to
    // write in.
    void Blank(QImage& picture) const;
    // The inspector's legend for this search, `width` pixels wide, drawn
    // as the pictures draw their cells, with their `blank` cells (Blank)
    // where asked, at `ratio` device pixels a legend pixel.
    QImage Legend(int width, bool blank = false, qreal ratio = 1);

  private:
    std::unique_ptr<Replay> replay_;
    // The current step's facts, read once for its words and its blanks.
    StepFacts facts_;
    ReplayPicture replayPicture_;
    QSize size_;
    // The room the pictures are drawn in: their size, or the largest square
    // that a maze of cells below a pixel is scaled into.
    QSize room_;
    QSize cells_;
    int cell_ = 0;
    // A picture was drawn: the legend knows how its cells look.
    bool drawn_ = false;
};
