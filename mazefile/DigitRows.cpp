// SPDX-License-Identifier: MIT
#include "mazefile/DigitRows.h"

#include "speed/DigitTiles.h"

#include <algorithm>
#include <cstring>

namespace {

// Writes "d," for `count` cells of one column down the rows' lines, starting
// at `at`; `worst` keeps the largest cell as unsigned, so any cell outside
// 0 to 9 leaves it at 10 or more.
void PutColumn(char* at, std::size_t line, const std::int32_t* column, std::int32_t count,
               std::uint32_t& worst) {
    for (std::int32_t r = 0; r < count; ++r) {
        const auto value = static_cast<std::uint32_t>(column[r]);
        worst = std::max(worst, value);
        const char cell[2] = {static_cast<char>('0' + value), ','};
        std::memcpy(at + r * line, cell, 2);
    }
}

} // namespace

char* PutDigitRows(char* out, const Grid& map, std::int32_t y, std::int32_t count) {
    const std::size_t line = DigitLineLength(map.columns());
    std::uint32_t worst = 0;
    std::int32_t x = 0;
#if defined(ORVANTA_DIGIT_TILES)
    DigitTiles tiles;
    for (; x + 16 <= map.columns(); x += 16) {
        const std::int32_t* columns[16];
        for (int c = 0; c < 16; ++c)
            columns[c] = map[x + c] + y;
        char* const at = out + 2 * static_cast<std::size_t>(x);
        std::int32_t r = 0;
        for (; r + 16 <= count; r += 16)
            tiles.Put(at + r * line, line, columns, r);
        for (int c = 0; c < 16; ++c)
            PutColumn(at + r * line + 2 * c, line, columns[c] + r, count - r, worst);
    }
    if (!tiles.AllDigits())
        return nullptr;
#endif
    for (; x < map.columns(); ++x)
        PutColumn(out + 2 * static_cast<std::size_t>(x), line, map[x] + y, count, worst);
    if (worst >= 10)
        return nullptr;
    for (std::int32_t r = 0; r < count; ++r)
        std::memcpy(out + r * line + line - 2, "\r\n", 2);
    return out + count * line;
}
