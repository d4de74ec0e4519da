// SPDX-License-Identifier: MIT
#pragma once

#include "model/Cell.h"

#include <cstdint>
#include <optional>
#include <vector>

// What a search found and what it cost.
struct SearchResult {
    bool found = false;
    // Start to destination, each point a neighbour of the one before; empty
    // without a path. The wall follower's path is every move it made.
    std::vector<Cell> path;
    // Steps of the path as the search found it, before the loop elimination
    // (the depth-first searches); the same as length() for the others.
    std::int32_t lengthBefore = 0;
    // Cells taken from the frontier, the destination included when the
    // search stops at it; for the depth-first searches the cells entered,
    // the start included; for the wall follower every cell it stood on,
    // repeats included.
    std::int64_t expanded = 0;
    // Cells that entered the frontier, the start included, each once (the
    // depth-first searches: each push; the wall follower: the cells it stood
    // on, each once).
    std::int64_t added = 0;
    // The most cells the frontier held at once: the queue or open set, both
    // queues of the bidirectional search, the stack of the depth-first ones;
    // 0 for the wall follower, which keeps none.
    std::int64_t largestFrontier = 0;
    // Steps of a shortest path (breadth-first's); none when there is none.
    std::optional<std::int32_t> shortestLength;
    // The wall follower came back to a cell facing the same way.
    bool circle = false;

    // Steps of the path; 0 without one.
    std::int32_t length() const {
        return path.empty() ? 0 : static_cast<std::int32_t>(path.size()) - 1;
    }
    // The path found is a shortest one.
    bool shortest() const { return found && shortestLength && *shortestLength == length(); }
};
