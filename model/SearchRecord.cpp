/*
 * Answers questions about a finished record and cuts the search region out of a model's map, which
 * is also how a record is compared with a maze.
 */
#include "model/SearchRecord.h"

#include "model/MazeModel.h"

#include <algorithm>

bool SearchRecord::found() const {
    return std::any_of(steps.begin(), steps.end(), [](const SearchStep& step) {
        return step.kind == SearchStep::Kind::Arrive;
    });
}

bool SearchRecord::SameMaze(const MazeModel& maze) const {
    return maze.DydisX == columns && maze.DydisY == rows && RegionOf(maze) == region;
}

Grid SearchRecord::RegionOf(const MazeModel& maze) {
    Grid region;
    CopyRegion(maze, region);
    return region;
}

void SearchRecord::CopyRegion(const MazeModel& maze, Grid& region) {
    // The limit is the last column allowed, hence the + 1: limit 20 gives 21 columns, or 16 on a
    // map of 16.
    const std::int32_t width =
        std::max(0, std::min(maze.Zemelapis.columns(), maze.PaieskosRibaX + 1));
    const std::int32_t height =
        std::max(0, std::min(maze.Zemelapis.rows(), maze.PaieskosRibaY + 1));
    if (region.columns() != width || region.rows() != height)
        region = Grid(width, height);
    for (std::int32_t x = 0; x < width; ++x)
        std::copy_n(maze.Zemelapis[x], height, region[x]);
}
