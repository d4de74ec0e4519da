// SPDX-License-Identifier: MIT
#pragma once

#include "model/search/SearchArea.h"
#include "model/search/SearchResult.h"

// A*: each move costs 1, h is the Manhattan distance to the destination and
// f = g + h. The open set is ordered by f, then h, then the order of
// insertion; a cell reached again with a smaller g is updated: it goes in
// again with its new values and a new insertion number, and its old place
// is skipped when its turn comes. The search stops when the destination is
// taken from the open set. With this h its path is a shortest one.
class AStar {
  public:
    template <typename Recorder> static SearchResult Run(SearchArea& area, Recorder& recorder);
};
