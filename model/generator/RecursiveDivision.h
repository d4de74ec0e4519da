// SPDX-License-Identifier: MIT
#pragma once

#include "model/SplitMix64.h"
#include "model/generator/Lattice.h"

namespace MazeGenerator {

// Builds a perfect maze on `lattice` by recursive division: an open field is
// split into chambers by straight walls with one gap each, until every
// chamber is a single corridor. The search region's right and bottom edges
// are the first walls, so that the region is a chamber of its own.
void RecursiveDivision(Lattice& lattice, SplitMix64& random);

} // namespace MazeGenerator
