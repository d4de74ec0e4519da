// SPDX-License-Identifier: MIT
#pragma once

#include "model/search/SearchArea.h"
#include "model/search/SearchResult.h"

// Bidirectional breadth-first search: one breadth-first search from each
// end, each expanding a whole layer in turn, the start's side first. A side
// that finds a neighbour the other side has reached has met it; after a
// layer in which the sides meet, the path runs through the first meeting
// found. Every meeting found in one layer makes a path of the same length:
// had one side reached a shorter meeting, an earlier layer would have found
// it. So the path is a shortest one. When either side has nothing left to
// expand, there is no path.
class Bidirectional {
  public:
    template <typename Recorder> static SearchResult Run(SearchArea& area, Recorder& recorder);
};
