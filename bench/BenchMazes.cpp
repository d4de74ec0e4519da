// SPDX-License-Identifier: MIT
#include "BenchMazes.h"

#include "model/MazeGenerator.h"

#include <array>
#include <fstream>
#include <memory>
#include <vector>

namespace {

constexpr std::int32_t kSide = 5000;

BenchMaze Make(BenchMazeKind kind) {
    MazeGenerator::Settings settings;
    settings.columns = settings.rows = kSide;
    if (kind == BenchMazeKind::Backtracker) {
        settings.algorithm = MazeGenerator::Algorithm::RecursiveBacktracker;
        settings.openingsPercent = 10;
    } else {
        settings.algorithm = MazeGenerator::Algorithm::RandomWalls;
        settings.wallDensityPercent = 30;
    }
    // On a side of 5000 the last even index is 4998, so kSide - 2 puts the destination on a cell
    // of the perfect maze; 4999 would be odd.
    BenchMaze maze{kind == BenchMazeKind::Backtracker ? "backtracker" : "random-walls",
                   MazeGenerator::Generate(settings),
                   {0, 0},
                   {kSide - 2, kSide - 2},
                   {}};
    // The perfect maze's cells lie on even columns and rows; the random
    // walls get a way in and out at the corners.
    for (const Cell cell : {maze.start, maze.destination})
        maze.map[cell.x][cell.y] = 0;
    // A wall still equal to Cell{} means none is found yet, so the scan along row 1 stops at the
    // leftmost wall. Without a wall in that row it stays Cell{}.
    for (std::int32_t x = 0; x < kSide && maze.wall == Cell{}; ++x)
        if (maze.map[x][1] == 1)
            maze.wall = {x, 1};
    return maze;
}

} // namespace

// Builds a maze on the first request for its kind and keeps it until the program ends, so the
// reference stays valid. The enum's values index the array: a third kind needs a larger one.
const BenchMaze& BenchMazeOf(BenchMazeKind kind) {
    static std::array<std::unique_ptr<BenchMaze>, 2> mazes;
    auto& maze = mazes[static_cast<int>(kind)];
    if (!maze)
        maze = std::make_unique<BenchMaze>(Make(kind));
    return *maze;
}

void WriteForPeer(const BenchMaze& maze, const std::string& path) {
    std::ofstream out(path, std::ios::binary);
    out << maze.map.columns() << ' ' << maze.map.rows() << ' ' << maze.start.x << ' '
        << maze.start.y << '\n';
    // The grid is indexed column first, so each row is gathered here before it is written. The
    // bytes 0 and 1 follow the header's line break without separators, 25,000,000 of them for a
    // 5000 x 5000 maze.
    std::vector<char> row(maze.map.columns());
    for (std::int32_t y = 0; y < maze.map.rows(); ++y) {
        for (std::int32_t x = 0; x < maze.map.columns(); ++x)
            row[x] = maze.map[x][y] == 0 ? 0 : 1;
        out.write(row.data(), static_cast<std::streamsize>(row.size()));
    }
}
