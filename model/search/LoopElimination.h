// SPDX-License-Identifier: MIT
#pragma once

#include "model/Cell.h"

#include <vector>

// The program's small-loop elimination for paths of any length: from every
// point it keeps, it jumps to the nearest later point that is a neighbour,
// pass after pass, until a pass changes nothing. A path that holds no cell
// twice (as a depth-first search's does) gives each cell's position in a
// grid, so that a point finds its nearest later neighbour with four looks,
// and no point can jump more than three times in all: the passes take time
// in proportion to the path, not its square.
class LoopElimination {
  public:
    // Shortens `path`, which holds no cell twice, in place; `recorder` is a
    // TimelineRecorder or a NoRecorder.
    template <typename Recorder> static void Run(std::vector<Cell>& path, Recorder& recorder);
};
