// SPDX-License-Identifier: MIT
#pragma once

#include "model/MazeModel.h"

#include <utility>
#include <vector>

using Point = std::pair<int, int>;
using Path = std::vector<Point>;

// The path held in the model: points 0 to KelioIlgis.
Path PathOf(const MazeModel& maze);

// Lays `path` into the model's path buffers and sets KelioIlgis.
void LayPath(MazeModel& maze, const Path& path);
