// SPDX-License-Identifier: MIT
#include "TextMaze.h"

Grid GridFromPicture(const std::vector<std::string>& rows) {
    const auto height = static_cast<std::int32_t>(rows.size());
    const auto width = rows.empty() ? 0 : static_cast<std::int32_t>(rows.front().size());
    Grid grid(width, height);
    for (std::int32_t y = 0; y < height; ++y)
        for (std::int32_t x = 0; x < width; ++x) {
            const char c = rows[y][x];
            grid[x][y] = c == '#' ? 1 : c == '.' ? 0 : c - '0';
        }
    return grid;
}

std::vector<std::string> PictureOf(const Grid& grid) {
    std::vector<std::string> rows(grid.rows(), std::string(grid.columns(), '?'));
    for (std::int32_t y = 0; y < grid.rows(); ++y)
        for (std::int32_t x = 0; x < grid.columns(); ++x)
            rows[y][x] = grid[x][y] == 1 ? '#' : grid[x][y] == 0 ? '.' : '?';
    return rows;
}
