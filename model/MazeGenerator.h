// SPDX-License-Identifier: MIT
#pragma once

#include "model/Grid.h"
#include "model/SearchRegion.h"

#include <cstdint>
#include <optional>
#include <string_view>

// Generated mazes. The perfect mazes put their cells on even columns and rows
// from (0, 0), with one-cell walls between them, and are first grown inside
// the search region so that the region alone holds a perfect maze; the rest
// of the grid is then grown onto it. The same settings give the same maze on
// every platform.
namespace MazeGenerator {

// The generating algorithms, each described in its own file under
// model/generator/. The values are the positions in the Generate dialog's
// list.
enum class Algorithm { RecursiveBacktracker, RandomizedPrim, RandomWalls, RecursiveDivision };

struct Settings {
    Algorithm algorithm = Algorithm::RecursiveBacktracker;
    std::int32_t columns = 32;
    std::int32_t rows = 32;
    std::uint64_t seed = 1;
    // Perfect mazes: the chance in percent that a wall between two cells is
    // opened afterwards, each opening adding a loop.
    int openingsPercent = 0;
    // Random walls: the chance in percent that a cell is a wall.
    int wallDensityPercent = 30;
    // The search region: the largest column and row the search may enter.
    std::int32_t regionX = SearchRegion::kLastColumn;
    std::int32_t regionY = SearchRegion::kLastRow;
};

// A grid of settings.columns x settings.rows: 1 walls, 0 pathways. Throws
// std::bad_alloc when it cannot be allocated.
Grid Generate(const Settings& settings);

// The names the command line and the windows use: "backtracker", "prim",
// "walls", "division".
std::string_view NameOf(Algorithm algorithm);
// The algorithm of that name; none for any other text.
std::optional<Algorithm> AlgorithmNamed(std::string_view name);

} // namespace MazeGenerator
