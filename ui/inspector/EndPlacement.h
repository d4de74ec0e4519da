// SPDX-License-Identifier: MIT
#pragma once

#include "model/Cell.h"
#include "model/Grid.h"

#include <QPoint>

// Where the inspector's start and destination go when the user drags or
// moves them: cells of `map` drawn `side` pixels wide from the picture's top
// left corner, pathways being its cells of value 0.
class EndPlacement {
  public:
    // 1 for the start, 2 for the destination, the nearer when both are, for
    // a press at `point` on its cell or within a few pixels of it; 0 for
    // neither.
    static int EndAt(QPoint point, double side, Cell start, Cell destination);
    // `cell`, or where cells are a few pixels or less, the pathway nearest it
    // within a few pixels; `cell` itself when there is none.
    static Cell Landing(const Grid& map, Cell cell, double side);
    // The next pathway from `cell` in `direction` of the direction table
    // (left, up, right, down), over any walls; a cell beyond the map when
    // there is none.
    static Cell Next(const Grid& map, Cell cell, int direction);
};
