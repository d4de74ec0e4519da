// SPDX-License-Identifier: MIT
#include "model/MazeGenerator.h"

#include "model/SplitMix64.h"
#include "model/generator/Lattice.h"
#include "model/generator/RandomDraws.h"
#include "model/generator/RandomWalls.h"
#include "model/generator/RandomizedPrim.h"
#include "model/generator/RecursiveBacktracker.h"
#include "model/generator/RecursiveDivision.h"
#include "model/generator/WriteMaze.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>

namespace MazeGenerator {
namespace {
// Builds a grid from the settings, drawing from one generator seeded once. Random walls go
// straight into the grid, while the other algorithms grow a lattice that WriteMaze then puts into
// it. Names and algorithms are matched through one table in both directions.
constexpr std::int32_t kWall = 1;
} // namespace

Grid Generate(const Settings& settings) {
    Grid grid(settings.columns, settings.rows);
    SplitMix64 random(settings.seed);
    if (settings.algorithm == Algorithm::RandomWalls) {
        RandomWalls(grid, settings.wallDensityPercent, random);
        return grid;
    }
    Lattice lattice(grid, settings.regionX, settings.regionY);
    // A grid without columns or without rows has no maze cells to grow.
    if (lattice.empty()) {
        // A new grid holds 0, which is pathway, so the walls have to be written.
        for (std::int32_t x = 0; x < grid.columns(); ++x)
            std::fill_n(grid[x], grid.rows(), kWall);
        return grid;
    }
    RandomDraws draws(random);
    if (settings.algorithm == Algorithm::RecursiveBacktracker)
        RecursiveBacktracker(lattice, draws);
    else if (settings.algorithm == Algorithm::RandomizedPrim)
        RandomizedPrim(lattice, draws);
    else
        RecursiveDivision(lattice, random);
    // Draws from the generator after the growth has used it; another order would change the maze a
    // seed gives.
    WriteMaze(lattice, grid, settings.openingsPercent, random);
    return grid;
}

namespace {
// In the order of Algorithm's values, which serve as indices: RandomWalls is 2, "walls".
constexpr std::array<std::string_view, 4> kNames{"backtracker", "prim", "walls", "division"};
} // namespace

std::string_view NameOf(Algorithm algorithm) {
    return kNames[static_cast<std::size_t>(algorithm)];
}

std::optional<Algorithm> AlgorithmNamed(std::string_view name) {
    // The match is exact, so "Prim" finds none.
    for (std::size_t i = 0; i < kNames.size(); ++i)
        if (kNames[i] == name)
            return static_cast<Algorithm>(i);
    return std::nullopt;
}

} // namespace MazeGenerator
