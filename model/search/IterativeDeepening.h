// SPDX-License-Identifier: MIT
#pragma once

#include "model/search/SearchArea.h"
#include "model/search/SearchResult.h"

// Iterative deepening: depth-first searches in the direction table's order
// with a depth limit of 0, 1, 2, ... Within one round a cell is entered again
// only when reached at a smaller depth than before in that round. A round
// cuts off when it enters a cell other than the destination at the limit;
// the search stops at the first round that enters the destination (so its
// path is a shortest one), or after a round that cut off nothing (no path).
// The counts add up every round.
class IterativeDeepening {
  public:
    template <typename Recorder> static SearchResult Run(SearchArea& area, Recorder& recorder);
};
