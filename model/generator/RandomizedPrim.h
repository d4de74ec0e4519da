// SPDX-License-Identifier: MIT
#pragma once

#include "model/generator/Lattice.h"
#include "model/generator/RandomDraws.h"

namespace MazeGenerator {

// Grows a perfect maze on `lattice` by Prim's method: a random cell of the
// frontier (the unvisited cells next to visited ones) joins a random visited
// neighbour, until the frontier is empty. It first fills the search region
// alone from its top-left cell, then grows the rest of the lattice from the
// region's cells.
void RandomizedPrim(Lattice& lattice, RandomDraws& draws);

} // namespace MazeGenerator
