// SPDX-License-Identifier: MIT
#pragma once

#include "model/search/SearchArea.h"
#include "model/search/SearchResult.h"

// Greedy best-first search: the open set is ordered by the Euclidean
// distance to the destination, then by the order of insertion; a cell is
// marked when it is added and never reopened; the search stops when the
// destination is taken. Its path need not be a shortest one.
class GreedyBestFirst {
  public:
    template <typename Recorder> static SearchResult Run(SearchArea& area, Recorder& recorder);
};
