// SPDX-License-Identifier: MIT
#include "TextMaze.h"

#include <set>

Grid GridFromPicture(const std::vector<std::string>& rows) {
    const auto height = static_cast<std::int32_t>(rows.size());
    // The first row sets the width, so every other row must be at least as long; no rows give a 0
    // x 0 grid.
    const auto width = rows.empty() ? 0 : static_cast<std::int32_t>(rows.front().size());
    Grid grid(width, height);
    for (std::int32_t y = 0; y < height; ++y)
        for (std::int32_t x = 0; x < width; ++x) {
            const char c = rows[y][x];
            // The text is indexed row first, the grid column first. A digit becomes its value, so
            // '7' gives 7; other characters are not rejected.
            grid[x][y] = c == '#' ? 1 : c == '.' ? 0 : c - '0';
        }
    return grid;
}

CostedMaze CostedFromPicture(const std::vector<std::string>& rows) {
    const auto height = static_cast<std::int32_t>(rows.size());
    const auto width = rows.empty() ? 0 : static_cast<std::int32_t>(rows.front().size());
    CostedMaze maze{Grid(width, height), CostMap(width, height)};
    for (std::int32_t y = 0; y < height; ++y)
        for (std::int32_t x = 0; x < width; ++x) {
            const char c = rows[y][x];
            maze.map[x][y] = c == '#' ? 1 : 0;
            // A digit leaves the map cell at 0 and goes only into the costs: '5' is a pathway of
            // cost 5.
            if (c >= '2' && c <= '9')
                maze.costs.Set(x, y, static_cast<std::uint8_t>(c - '0'));
        }
    return maze;
}

std::vector<std::string> PictureOf(const Grid& grid) {
    std::vector<std::string> rows(grid.rows(), std::string(grid.columns(), '?'));
    for (std::int32_t y = 0; y < grid.rows(); ++y)
        for (std::int32_t x = 0; x < grid.columns(); ++x)
            rows[y][x] = grid[x][y] == 1 ? '#' : grid[x][y] == 0 ? '.' : '?';
    return rows;
}

std::vector<std::string> PictureOf(const Grid& grid, const CostMap& costs) {
    std::vector<std::string> rows = PictureOf(grid);
    // Costs are drawn over the plain picture, so a cell whose cost is not 1 loses its map
    // character. Only costs up to 9 come out as digits.
    for (std::int32_t y = 0; y < grid.rows(); ++y)
        for (std::int32_t x = 0; x < grid.columns(); ++x)
            if (costs.Cost(x, y) != 1)
                rows[y][x] = static_cast<char>('0' + costs.Cost(x, y));
    return rows;
}

int Walls(const Grid& grid) {
    int walls = 0;
    for (int x = 0; x < grid.columns(); ++x)
        for (int y = 0; y < grid.rows(); ++y)
            walls += grid[x][y] == 1;
    return walls;
}

// Flood fill with an explicit stack; gives 0 when `from` is outside the grid or not a wall. Walls
// touching only at a corner do not connect.
int ConnectedWalls(const Grid& grid, std::pair<int, int> from) {
    std::vector<std::pair<int, int>> todo{from};
    std::set<std::pair<int, int>> seen;
    while (!todo.empty()) {
        const auto [x, y] = todo.back();
        todo.pop_back();
        // The bounds check must come before the cell is read, since neighbours are pushed
        // unchecked. The insert comes last, so `seen` holds only walls, each once, and its size is
        // the answer.
        if (!grid.contains(x, y) || grid[x][y] != 1 || !seen.insert({x, y}).second)
            continue;
        todo.insert(todo.end(), {{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}});
    }
    return static_cast<int>(seen.size());
}
