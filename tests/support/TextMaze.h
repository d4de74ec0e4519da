// SPDX-License-Identifier: MIT
#pragma once

#include "model/CostMap.h"
#include "model/Grid.h"

#include <string>
#include <utility>
#include <vector>

// Builds a grid from a text picture, one string per row:
// '#' is a wall (1), '.' a pathway (0), a digit that value.
Grid GridFromPicture(const std::vector<std::string>& rows);

// A maze with costs from a text picture, as a lesson file draws it: '#' a
// wall, '.' a pathway costing 1, '2' to '9' a pathway of that cost.
struct CostedMaze {
    Grid map;
    CostMap costs;
};
CostedMaze CostedFromPicture(const std::vector<std::string>& rows);

// The grid drawn back as a picture, '#' for 1, '.' for 0, '?' for others.
std::vector<std::string> PictureOf(const Grid& grid);
// The maze drawn back as CostedFromPicture reads it: a pathway costing more
// than 1 as its digit.
std::vector<std::string> PictureOf(const Grid& grid, const CostMap& costs);

// The walls (cells of 1) of the grid.
int Walls(const Grid& grid);
// The walls reached from `from` through 4-neighbouring walls.
int ConnectedWalls(const Grid& grid, std::pair<int, int> from);
