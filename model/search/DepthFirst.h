// SPDX-License-Identifier: MIT
#pragma once

#include "model/search/SearchArea.h"
#include "model/search/SearchResult.h"

#include "model/search/Directions.h"

#include <cmath>
#include <cstdint>
#include <limits>

// The program's depth-first search with backtracking, on a stack of its own
// instead of one call per cell, with no limit to the path's length: the
// destination test when a cell is entered, the four directions in the
// table's order or, with the distance order, nearest the destination first
// (ties: down, right, up, left), each cell marked when entered and kept
// marked when left, and the found path shortened by the loop elimination
// when that is on.
class DepthFirst {
  public:
    template <typename Recorder>
    static SearchResult Run(SearchArea& area, bool distanceOrder, bool loopElimination,
                            Recorder& recorder);

    // The directions from (x, y) in the order the distance order tries
    // them, two bits each from the lowest: nearest the destination first,
    // among equal distances the later direction of the table first.
    static std::uint8_t DistanceOrder(Cell at, Cell destination);
    // The Euclidean distance from `cell` to `destination` as the distance
    // order measures it: squares in 64-bit integers, their sum and root in
    // double.
    static double Distance(Cell cell, Cell destination) {
        const std::int64_t dx = std::int64_t{cell.x} - destination.x;
        const std::int64_t dy = std::int64_t{cell.y} - destination.y;
        return std::sqrt(static_cast<double>(dx * dx) + static_cast<double>(dy * dy));
    }
    // Left, up, right, down.
    static constexpr std::uint8_t kTableOrder = 0b11'10'01'00;
};

// Inline: the program's search calls it at every node.
inline std::uint8_t DepthFirst::DistanceOrder(Cell at, Cell destination) {
    // Every neighbour's, also those outside the region or the grid.
    double distance[4];
    for (int k = 0; k < 4; ++k)
        distance[k] = Distance({at.x + kStepX[k], at.y + kStepY[k]}, destination);
    bool picked[4]{};
    std::uint8_t order = 0;
    for (int rank = 0; rank < 4; ++rank) {
        double least = std::numeric_limits<double>::max();
        int choice = 0;
        for (int k = 0; k < 4; ++k) {
            // Among equal distances the later direction wins.
            if (!picked[k] && distance[k] <= least) {
                least = distance[k];
                choice = k;
            }
        }
        picked[choice] = true;
        order = static_cast<std::uint8_t>(order | choice << (2 * rank));
    }
    return order;
}
