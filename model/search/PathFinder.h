// SPDX-License-Identifier: MIT
#pragma once

#include "model/Grid.h"
#include "model/search/SearchResult.h"
#include "model/search/SearchSettings.h"

#include <cstdint>

class MazeModel;
class Notifier;
class Recording;
class TimelineRecord;

// Runs any search: the one place where a search is set up.
class PathFinder {
  public:
    // Runs `request` on `map`, whose search region is columns 0..regionX and
    // rows 0..regionY, and returns what it found. The start and destination
    // must be cells of the map (pathways, for the program's own search); the
    // start may lie outside the region searched. The depth-first search in
    // the search region is the program's own, run on a copy of the model, so
    // that its results are exactly those of a destination click. Each
    // search shows the program's result message (found and its length, or
    // no path) through `messages` when given. With `recording`, the
    // search's steps are recorded there. Throws std::length_error when the
    // whole maze has too many cells to search, std::bad_alloc when the memory
    // runs out.
    static SearchResult Run(const Grid& map, std::int32_t regionX, std::int32_t regionY,
                            const SearchRequest& request, Recording* recording = nullptr,
                            Notifier* messages = nullptr);
    // What the search of `record` found and cost (cells expanded and added,
    // the largest frontier, as the recorder counted them), read from the
    // record alone, with the shortest path's length over the cells it could
    // enter. A depth-first search adds each cell as it enters it.
    static SearchResult ResultOf(const TimelineRecord& record);
    // The same on the model's map and search region, with the model's costs
    // unless the request gives its own.
    static SearchResult Run(const MazeModel& maze, const SearchRequest& request,
                            Recording* recording = nullptr, Notifier* messages = nullptr);
};
