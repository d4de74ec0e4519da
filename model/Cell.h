// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

// A cell of the maze: column x, row y.
struct Cell {
    std::int32_t x = 0;
    std::int32_t y = 0;
    bool operator==(const Cell&) const = default;
};
