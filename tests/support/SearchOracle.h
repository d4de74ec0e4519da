// SPDX-License-Identifier: MIT
#pragma once

#include "model/Cell.h"
#include "model/Grid.h"
#include "model/search/SearchSettings.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// Answers about a search problem worked out the slow, obvious way, to check
// the searches against.
struct SearchOracle {
    const Grid& map;
    Region region;
    std::int32_t regionX = 20;
    std::int32_t regionY = 13;

    // A search may enter `cell`: a pathway within the grid and the region.
    bool Enterable(Cell cell) const;
    // Steps of a shortest path, by relaxing every cell's distance until
    // nothing changes; none when there is no path.
    std::optional<std::int32_t> ShortestLength(Cell start, Cell destination) const;
    // What is wrong with `walk` as a way from `start` to `destination`:
    // empty when each point is a neighbour of the one before and every point
    // after the first may be entered.
    std::string WalkFault(const std::vector<Cell>& walk, Cell start, Cell destination) const;
};
