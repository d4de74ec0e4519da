// SPDX-License-Identifier: MIT
#pragma once

#include "model/generator/Lattice.h"
#include "model/generator/RandomDraws.h"

namespace MazeGenerator {

// Grows a perfect maze on `lattice` depth first: from the current cell it
// opens the wall to a random unvisited neighbour and moves there, and steps
// back when there is none. It first fills the search region alone from its
// top-left cell, then grows the rest of the lattice from the region's cells.
void RecursiveBacktracker(Lattice& lattice, RandomDraws& draws);

} // namespace MazeGenerator
