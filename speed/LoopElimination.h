// SPDX-License-Identifier: MIT
#pragma once

#include "model/search/Directions.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <vector>

// The program's small-loop elimination (MazeModel::NukarpytiMazasKilpasKelyje)
// for paths of any length: from every point it keeps, it jumps to the nearest
// later point that is a neighbour, pass after pass, until a pass changes
// nothing, reporting each shortcut and pass as the program's does. A path
// that holds no cell twice (as a depth-first search's does) gives each cell's
// position in a grid, so that a point finds its nearest later neighbour with
// four looks, and no point can jump more than three times in all: the passes
// take time in proportion to the path, not its square.
//
// Pays for the depth-first search over a whole large maze, whose path may
// run to millions of points, far beyond the program's path buffers: on a
// path of 16 000 points without shortcuts the program's passes take 1 500
// times as long (BM_LoopElimination in bench/SearchBench.cpp, 154 ms against
// 0.1 ms).
class LoopElimination {
  public:
    // Shortens `path`, which holds no cell twice, in place. `Point` has int32
    // x and y; `recorder` takes Shortcut(pass, from, to) and PassEnd(pass,
    // before, after) as TimelineRecorder does.
    template <typename Point, typename Recorder>
    static void Run(std::vector<Point>& path, Recorder& recorder);
};

template <typename Point, typename Recorder>
void LoopElimination::Run(std::vector<Point>& path, Recorder& recorder) {
    if (path.size() < 4)
        return recorder.PassEnd(1, static_cast<std::int32_t>(path.size()) - 1,
                                static_cast<std::int32_t>(path.size()) - 1);
    // Each cell's position in the path, -1 off it, over the cells the path
    // spans and a frame of one around them.
    std::int32_t left = std::numeric_limits<std::int32_t>::max();
    std::int32_t top = left;
    std::int32_t right = std::numeric_limits<std::int32_t>::min();
    std::int32_t bottom = right;
    for (const Point& cell : path) {
        left = std::min(left, cell.x);
        right = std::max(right, cell.x);
        top = std::min(top, cell.y);
        bottom = std::max(bottom, cell.y);
    }
    const std::int64_t height = std::int64_t{bottom} - top + 3;
    const std::int64_t width = std::int64_t{right} - left + 3;
    std::vector<std::int32_t> position(static_cast<std::size_t>(width * height), -1);
    const auto slot = [&](std::int32_t x, std::int32_t y) -> std::int32_t& {
        return position[static_cast<std::size_t>((std::int64_t{x} - left + 1) * height +
                                                 (std::int64_t{y} - top + 1))];
    };
    for (std::size_t i = 0; i < path.size(); ++i)
        slot(path[i].x, path[i].y) = static_cast<std::int32_t>(i);
    for (std::int32_t pass = 1;; ++pass) {
        const auto last = static_cast<std::int32_t>(path.size()) - 1;
        std::int32_t kept = 0;
        for (std::int32_t b = 0; b <= last;) {
            const Point cell = path[b];
            path[kept++] = cell;
            std::int32_t jump = std::numeric_limits<std::int32_t>::max();
            for (int k = 0; k < 4; ++k) {
                const std::int32_t at = slot(cell.x + kStepX[k], cell.y + kStepY[k]);
                if (at >= b + 2)
                    jump = std::min(jump, at);
            }
            if (jump == std::numeric_limits<std::int32_t>::max()) {
                ++b;
                continue;
            }
            recorder.Shortcut(pass, b, jump);
            // The dropped points leave the grid while they are still here to
            // be read: the kept ones overwrite them later.
            for (std::int32_t i = b + 1; i < jump; ++i)
                slot(path[i].x, path[i].y) = -1;
            b = jump;
        }
        path.resize(kept);
        recorder.PassEnd(pass, last, kept - 1);
        if (kept - 1 == last)
            return;
        for (std::int32_t i = 0; i < kept; ++i)
            slot(path[i].x, path[i].y) = i;
    }
}
