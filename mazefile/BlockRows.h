// SPDX-License-Identifier: MIT
#pragma once

#include <algorithm>
#include <cstdint>

// How many rows move together between file order (row by row) and the grid
// (column by column): 16 rows fill a cache line of a column, and a block stays
// near 64 Ki cells however wide the maze is.
inline std::int32_t BlockRows(std::int32_t columns) {
    constexpr std::int32_t kBlockCells = 1 << 16;
    return std::clamp(kBlockCells / std::max(columns, 1), 1, 16);
}
