// SPDX-License-Identifier: MIT
#include "model/RecordedSearch.h"

#include "model/search/PathFinder.h"
#include "model/search/Recording.h"

// Runs a depth-first request, limited to the search region, through the path finder and returns
// its record by value, since the recording is local.
SearchRecord RecordedSearch::Run(const MazeModel& maze, Cell start, Cell destination, bool apriori,
                                 bool loops) {
    Recording recording;
    PathFinder::Run(maze,
                    {start, destination, {Algorithm::DepthFirst, Region::Search, apriori, loops}},
                    &recording);
    return *recording.depthFirst();
}
