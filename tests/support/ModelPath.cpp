// SPDX-License-Identifier: MIT
#include "ModelPath.h"

// The bound is inclusive: a KelioIlgis of 0 gives one point and -1 gives none.
Path PathOf(const MazeModel& maze) {
    Path path;
    for (int i = 0; i <= maze.KelioIlgis; ++i)
        path.emplace_back(maze.KelioX[i], maze.KelioY[i]);
    return path;
}

void LayPath(MazeModel& maze, const Path& path) {
    for (std::size_t i = 0; i < path.size(); ++i) {
        maze.KelioX[i] = path[i].first;
        maze.KelioY[i] = path[i].second;
    }
    // An empty path sets -1, which PathOf reads back as empty.
    maze.KelioIlgis = static_cast<int>(path.size()) - 1;
}
