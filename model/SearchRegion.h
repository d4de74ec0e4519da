// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

// The fixed corner of the map that the program's own search may enter:
// columns 0 to kLastColumn and rows 0 to kLastRow, both inclusive, whatever
// the size of the grid. These are the cells the main window shows at its
// designed size.
struct SearchRegion {
    static constexpr std::int32_t kLastColumn = 20;
    static constexpr std::int32_t kLastRow = 13;
    static constexpr std::int32_t kColumns = kLastColumn + 1;
    static constexpr std::int32_t kRows = kLastRow + 1;
};
