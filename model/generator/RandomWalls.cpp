// SPDX-License-Identifier: MIT
#include "model/generator/RandomWalls.h"

#include <cstdint>

namespace MazeGenerator {
namespace {
// Fills the grid column by column with one draw per cell, so the same generator state, grid size
// and density give the same walls.
constexpr std::int32_t kWall = 1;
constexpr std::int32_t kPathway = 0;
} // namespace

void RandomWalls(Grid& grid, int wallDensityPercent, SplitMix64& random) {
    for (std::int32_t x = 0; x < grid.columns(); ++x) {
        std::int32_t* column = grid[x];
        for (std::int32_t y = 0; y < grid.rows(); ++y)
            column[y] = random.Percent(wallDensityPercent) ? kWall : kPathway;
    }
}

} // namespace MazeGenerator
