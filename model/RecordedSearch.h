#pragma once

#include "model/SearchRecord.h"

class MazeModel;

// Runs the program's search on a copy of a maze, silently, and records it.
class RecordedSearch {
  public:
    // The search from `maze`'s start to its destination with the given
    // settings; `maze` itself is not changed.
    static SearchRecord Run(const MazeModel& maze, bool apriori, bool loops);
};
