// SPDX-License-Identifier: MIT
#include "SearchOracle.h"

#include <cstdlib>

// The bounds test must come first, since it guards the indexing after it. The region limits are
// inclusive: with the defaults 20 and 13, cell (20, 13) may be entered and (21, 13) may not.
bool SearchOracle::Enterable(Cell cell) const {
    if (!map.contains(cell.x, cell.y) || map[cell.x][cell.y] != 0)
        return false;
    return region == Region::Whole || (cell.x <= regionX && cell.y <= regionY);
}

std::optional<std::int32_t> SearchOracle::ShortestLength(Cell start, Cell destination) const {
    if (start == destination)
        return 0;
    // Larger than path lengths on grids of ordinary size, yet low enough that adding 1 cannot
    // overflow; kFar + 1 is never below kFar, so unreached cells spread nothing.
    constexpr std::int32_t kFar = 1 << 30;
    Grid distance(map.columns(), map.rows());
    for (std::int32_t x = 0; x < map.columns(); ++x)
        for (std::int32_t y = 0; y < map.rows(); ++y)
            distance[x][y] = kFar;
    // The start counts as 0 even when it is a wall or lies outside the region; other cells that
    // may not be entered stay at kFar, including the destination.
    const auto distanceOf = [&](Cell cell) {
        if (cell == start)
            return 0;
        return Enterable(cell) ? distance[cell.x][cell.y] : kFar;
    };
    // Distances only ever fall, so the passes end; one pass without a change proves them final.
    for (bool changed = true; changed;) {
        changed = false;
        for (std::int32_t x = 0; x < map.columns(); ++x)
            for (std::int32_t y = 0; y < map.rows(); ++y) {
                if (!Enterable({x, y}) || Cell{x, y} == start)
                    continue;
                for (const Cell n :
                     {Cell{x - 1, y}, Cell{x + 1, y}, Cell{x, y - 1}, Cell{x, y + 1}})
                    if (distanceOf(n) + 1 < distance[x][y]) {
                        distance[x][y] = distanceOf(n) + 1;
                        changed = true;
                    }
            }
    }
    const std::int32_t found = distanceOf(destination);
    return found < kFar ? std::optional(found) : std::nullopt;
}

// Gives the first fault found. The start itself is not tested for entry, so a walk of one point
// passes when start and destination are equal.
std::string SearchOracle::WalkFault(const std::vector<Cell>& walk, Cell start,
                                    Cell destination) const {
    if (walk.empty() || walk.front() != start)
        return "does not begin at the start";
    if (walk.back() != destination)
        return "does not end at the destination";
    for (std::size_t i = 1; i < walk.size(); ++i) {
        const Cell a = walk[i - 1];
        const Cell b = walk[i];
        // A repeated point sums to 0 and a diagonal step to 2, so both are refused.
        if (std::abs(a.x - b.x) + std::abs(a.y - b.y) != 1)
            return "point " + std::to_string(i) + " is no neighbour of the one before";
        if (!Enterable(b))
            return "point " + std::to_string(i) + " may not be entered";
    }
    return {};
}
