#pragma once

#include "model/SearchRecord.h"

#include <cstdint>
#include <optional>

// The shortest possible path of a recorded search's maze: a breadth-first
// search from the start over the cells the depth-first search may enter.
class ShortestPath {
  public:
    // Number of steps of a shortest path; none when the destination cannot
    // be reached.
    static std::optional<std::int32_t> Length(const SearchRecord& record);
};
