// SPDX-License-Identifier: MIT
#pragma once

#include "model/Grid.h"
#include "model/SplitMix64.h"

namespace MazeGenerator {

// Fills `grid` cell by cell, each a wall with the chance `wallDensityPercent`
// and a pathway otherwise. The result need not be a maze at all: parts of it
// may be cut off from one another.
void RandomWalls(Grid& grid, int wallDensityPercent, SplitMix64& random);

} // namespace MazeGenerator
