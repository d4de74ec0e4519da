// SPDX-License-Identifier: MIT
#pragma once

#include "model/Cell.h"
#include "model/search/Algorithm.h"

// Which search runs, where, and, for the depth-first search, its two
// heuristics.
struct SearchSettings {
    Algorithm algorithm = Algorithm::DepthFirst;
    Region region = Region::Search;
    // Depth-first only: try the neighbours nearest the destination first.
    bool distanceOrder = true;
    // Depth-first only: cut the small loops out of the found path.
    bool loopElimination = true;

    // The program's own search: the depth-first search in the search
    // region, which the inspector shows with its numbered trail.
    bool programSearch() const {
        return algorithm == Algorithm::DepthFirst && region == Region::Search;
    }
};

class CostMap;

// One search to run: from `start` to `destination` with `settings`.
struct SearchRequest {
    Cell start;
    Cell destination;
    SearchSettings settings;
    // The costs of entering the map's cells, of its size; none when every
    // cell costs 1. Only the searches that weigh costs read them.
    const CostMap* costs = nullptr;
};
