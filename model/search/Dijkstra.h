// SPDX-License-Identifier: MIT
#pragma once

#include "model/search/SearchArea.h"
#include "model/search/SearchResult.h"

// Dijkstra's search (uniform cost): g is the cost of the cheapest way to a
// cell found so far, each move costing what the cell it enters costs (the
// area's costs, 1 where none are given). The open set is ordered by g, then
// by the order of insertion; a cell reached again with a smaller g goes in
// again with its new g and a new insertion number, and its old place is
// skipped when its turn comes. The search stops when the destination is
// taken from the open set, so its path is a cheapest one. Where every cell
// costs 1 it takes the cells in breadth-first's order and finds a path of
// breadth-first's length.
class Dijkstra {
  public:
    template <typename Recorder> static SearchResult Run(SearchArea& area, Recorder& recorder);
};
