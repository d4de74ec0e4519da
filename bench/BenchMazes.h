// SPDX-License-Identifier: MIT
#pragma once

#include "model/Cell.h"
#include "model/Grid.h"

#include <string>

// The two 5000 x 5000 mazes the searches are weighed on, each made once: a
// backtracker maze with 10 % of its walls opened, and 30 % random walls.
// Each searches from its top-left pathway to its bottom-right one.
struct BenchMaze {
    std::string name;
    Grid map;
    Cell start;
    Cell destination;
    // A wall cell: a search for it goes through everything the start reaches.
    Cell wall;
};

enum class BenchMazeKind { Backtracker = 0, RandomWalls = 1 };

const BenchMaze& BenchMazeOf(BenchMazeKind kind);

// Writes `maze` for the Python peer: a header line "columns rows startX
// startY", then one byte per cell, row after row, 1 for a wall.
void WriteForPeer(const BenchMaze& maze, const std::string& path);
