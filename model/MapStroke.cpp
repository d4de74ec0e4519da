// SPDX-License-Identifier: MIT
#include "model/MapStroke.h"

#include "model/MazeModel.h"

#include <cstdlib>
#include <utility>

// Turns pointer positions into painted cells and gathers the changes in step_ until End hands them
// out. Begin and BeginCost set cost_, by which ExtendTo chooses between writing value_ to the map
// and painting a cost. lastX_ and lastY_ carry the end of one segment into the next.
void MapStroke::Begin(MazeModel& maze, std::int32_t x, std::int32_t y) {
    step_ = EditStep{};
    cost_ = 0;
    active_ = maze.Zemelapis.contains(x, y);
    if (!active_) {
        maze.PakeistiLangeli(x, y);
        return;
    }
    // Read before the toggle, which turns every value but 1 into 1: a 5 becomes 1, and undo needs
    // the 5.
    const std::int32_t before = maze.Zemelapis[x][y];
    maze.PakeistiLangeli(x, y);
    value_ = maze.Zemelapis[x][y];
    step_.cells.push_back({x, y, before, value_});
    lastX_ = x;
    lastY_ = y;
}

void MapStroke::BeginCost(MazeModel& maze, std::int32_t x, std::int32_t y, std::uint8_t cost) {
    step_ = EditStep{};
    active_ = maze.Zemelapis.contains(x, y) && cost >= CostMap::kPlain && cost <= CostMap::kHighest;
    if (!active_)
        return;
    cost_ = cost;
    PaintCost(maze, x, y);
    lastX_ = x;
    lastY_ = y;
}

void MapStroke::PaintCost(MazeModel& maze, std::int32_t x, std::int32_t y) {
    if (!maze.Zemelapis.contains(x, y) || maze.Zemelapis[x][y] != 0)
        return;
    const std::uint8_t before = maze.costs().Cost(x, y);
    // A cell already at this cost is skipped, so crossing it twice records one change.
    if (before != cost_ && maze.SetCost(x, y, cost_))
        step_.costCells.push_back({x, y, before, cost_});
}

std::vector<EditStep::CellChange> MapStroke::ExtendTo(MazeModel& maze, std::int32_t x,
                                                      std::int32_t y) {
    std::vector<EditStep::CellChange> changed;
    if (!active_)
        return changed;
    // Walks the cells of the segment one step along one axis at a time,
    // along the axis that lags behind the straight line. The sums are kept in
    // 64 bits because pointer positions far outside the map give products
    // too large for 32.
    const std::int64_t nx = std::llabs(std::int64_t{x} - lastX_);
    const std::int64_t ny = std::llabs(std::int64_t{y} - lastY_);
    const std::int32_t sx = x > lastX_ ? 1 : -1;
    const std::int32_t sy = y > lastY_ ? 1 : -1;
    std::int32_t cx = lastX_;
    std::int32_t cy = lastY_;
    for (std::int64_t ix = 0, iy = 0; ix < nx || iy < ny;) {
        // Compares (1 + 2ix) / nx with (1 + 2iy) / ny, multiplied out so that a zero nx or ny
        // needs no division. From (0, 0) to (2, 1) the steps are x, y, x; a tie steps along y.
        if ((1 + 2 * ix) * ny < (1 + 2 * iy) * nx) {
            cx += sx;
            ++ix;
        } else {
            cy += sy;
            ++iy;
        }
        if (cost_ != 0) {
            PaintCost(maze, cx, cy);
        } else if (maze.Zemelapis.contains(cx, cy) && maze.Zemelapis[cx][cy] != value_) {
            changed.push_back({cx, cy, maze.Zemelapis[cx][cy], value_});
            maze.Zemelapis[cx][cy] = value_;
        }
    }
    lastX_ = x;
    lastY_ = y;
    // Appended in walking order, which undo reverses; PaintCost has already put cost changes into
    // step_.
    step_.cells.insert(step_.cells.end(), changed.begin(), changed.end());
    return changed;
}

std::optional<EditStep> MapStroke::End() {
    const bool had = active_ && !(step_.cells.empty() && step_.costCells.empty());
    active_ = false;
    if (!had)
        return std::nullopt;
    // EditStep::Bytes counts capacity, so spare room would weigh on the history's byte limit.
    step_.cells.shrink_to_fit();
    step_.costCells.shrink_to_fit();
    return std::exchange(step_, EditStep{});
}
