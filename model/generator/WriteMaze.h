// SPDX-License-Identifier: MIT
#pragma once

#include "model/Grid.h"
#include "model/SplitMix64.h"
#include "model/generator/Lattice.h"

namespace MazeGenerator {

// Writes the maze grown on `lattice` into `grid`: pathways on the cells (the
// even columns and rows), pathways between two cells where the growth opened
// the wall and walls where it did not, and walls everywhere else. With
// `openingsPercent` above 0, each wall between two cells is also opened with
// that chance, which adds loops.
void WriteMaze(const Lattice& lattice, Grid& grid, int openingsPercent, SplitMix64& random);

} // namespace MazeGenerator
