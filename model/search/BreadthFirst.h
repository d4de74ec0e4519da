// SPDX-License-Identifier: MIT
#pragma once

#include "model/search/SearchArea.h"
#include "model/search/SearchResult.h"

// Breadth-first search: a first-in first-out queue; a cell is marked when it
// is added, and the search stops when the destination is taken from the
// queue. Its path is a shortest one.
class BreadthFirst {
  public:
    // Searches `area` from its start to its destination; `recorder` is a
    // TimelineRecorder or a NoRecorder.
    template <typename Recorder> static SearchResult Run(SearchArea& area, Recorder& recorder);
};
