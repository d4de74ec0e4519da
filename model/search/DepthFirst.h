// SPDX-License-Identifier: MIT
#pragma once

#include "model/search/SearchArea.h"
#include "model/search/SearchResult.h"

#include <cstdint>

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
    // them, two bits each from the lowest.
    static std::uint8_t DistanceOrder(Cell at, Cell destination);
    // The straight-line distance between two cells that the distance order
    // compares.
    static double Distance(Cell from, Cell to);
    // Left, up, right, down.
    static constexpr std::uint8_t kTableOrder = 0b11'10'01'00;
};
