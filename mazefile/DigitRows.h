// SPDX-License-Identifier: MIT
#pragma once

#include "model/Grid.h"

#include <cstddef>
#include <cstdint>

// The file text of rows whose cells all hold one digit, the usual map: each
// cell "d,", each line ended by CR LF.

// The length of one such line of `columns` cells.
inline std::size_t DigitLineLength(std::int32_t columns) {
    return 2 * static_cast<std::size_t>(columns) + 2;
}

// Writes the lines of rows [y, y + count) of `map` at `out`, reading the
// cells straight from the grid's columns, and returns the end. Returns nullptr,
// the text unfinished, when a cell holds anything other than 0 to 9.
char* PutDigitRows(char* out, const Grid& map, std::int32_t y, std::int32_t count);
