#pragma once

#include "model/SearchRecord.h"

class MazeModel;

// Runs the program's search on a copy of a maze, silently, and records it.
class RecordedSearch {
  public:
    // The search on `maze`'s map from `start` to `destination`, both
    // pathway cells of the map, with the given settings; `maze` itself is
    // not changed.
    static SearchRecord Run(const MazeModel& maze, Cell start, Cell destination, bool apriori,
                            bool loops);
};
