// SPDX-License-Identifier: MIT
#pragma once

#include "model/Cell.h"
#include "model/Grid.h"

#include <array>
#include <cstdint>
#include <vector>

class MazeModel;

// A node the search expanded: its cell and its four directions (indices into
// the direction table) in the order tried, with each neighbour's distance to
// the destination when the distance ordering was on.
struct SearchNode {
    Cell cell;
    std::array<int, 4> order{0, 1, 2, 3};
    std::array<double, 4> distance{};
};

// One event of a search, one step of its timeline.
struct SearchStep {
    enum class Kind {
        Start,     // `cell` is the start, the stack's only point
        Push,      // `cell` entered at stack index `depth`, tried as direction
                   // `rank` of node `parent`
        Backtrack, // `cell` left; `other` is the stack's new top
        Arrive,    // `cell` is the destination; the stack is the path
        NoPath,    // every reachable cell tried
        Shortcut,  // pass `pass` jumps from point `from` (`cell`) to point `to`
                   // (`other`) of the path the pass started with
        PassEnd,   // pass `pass` made the path of `from` steps `to` steps long
    };
    Kind kind = Kind::Start;
    Cell cell;
    Cell other;
    std::int32_t depth = 0;
    // Start, Push: the node this cell became; -1 for the destination.
    std::int32_t node = -1;
    std::int32_t parent = -1;
    std::int32_t rank = 0;
    std::int32_t pass = 0;
    std::int32_t from = 0;
    std::int32_t to = 0;
};

// What one search did, with the maze it searched: enough to replay it and to
// draw it without the model.
class SearchRecord {
  public:
    bool apriori = false;
    bool loops = false;
    Cell start;
    Cell destination;
    // Sizes of the map searched.
    std::int32_t columns = 0;
    std::int32_t rows = 0;
    // The map's cells within the search region (and the grid), [x][y].
    Grid region;
    std::vector<SearchNode> nodes;
    std::vector<SearchStep> steps;

    bool empty() const { return steps.empty(); }
    bool found() const;
    // The search may enter (x, y): within the region and a pathway.
    bool Enterable(std::int32_t x, std::int32_t y) const {
        return region.contains(x, y) && region[x][y] == 0;
    }
    // The model's map is the one searched here, as far as the search can see.
    bool SameMaze(const MazeModel& maze) const;
    // The search region of `maze`, clipped to its grid.
    static Grid RegionOf(const MazeModel& maze);
    // RegionOf into `region`, reusing its cells when the size is the same.
    static void CopyRegion(const MazeModel& maze, Grid& region);
};
