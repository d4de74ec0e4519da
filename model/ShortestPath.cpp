/*
 * Measures the least number of moves from start to destination by spreading from the start one
 * layer at a time. Each pass turns the cells at one distance into those one move further, and a
 * cell keeps the first distance it gets.
 */
#include "model/ShortestPath.h"

#include <array>
#include <vector>

std::optional<std::int32_t> ShortestPath::Length(const SearchRecord& record) {
    if (record.start == record.destination)
        return 0;
    const Grid& region = record.region;
    // Steps from the start to each cell of the region, -1 not reached yet.
    Grid distance(region.columns(), region.rows());
    for (std::int32_t x = 0; x < region.columns(); ++x)
        std::fill_n(distance[x], region.rows(), -1);
    static constexpr std::array<int, 4> dx{-1, 0, 1, 0};
    static constexpr std::array<int, 4> dy{0, -1, 0, 1};

    // The start may lie outside the region; it is never entered again.
    std::vector<Cell> frontier{record.start};
    if (distance.contains(record.start.x, record.start.y))
        distance[record.start.x][record.start.y] = 0;
    for (std::int32_t steps = 1; !frontier.empty(); ++steps) {
        std::vector<Cell> next;
        for (const Cell cell : frontier) {
            for (int k = 0; k < 4; ++k) {
                const Cell n{cell.x + dx[k], cell.y + dy[k]};
                // Enterable comes first, so the grid is indexed only with cells that passed it.
                if (!record.Enterable(n.x, n.y) || distance[n.x][n.y] >= 0 || n == record.start)
                    continue;
                // Layers grow by one move, so the first sighting is already the shortest: a
                // destination two moves away is met while steps is 2.
                if (n == record.destination)
                    return steps;
                distance[n.x][n.y] = steps;
                next.push_back(n);
            }
        }
        frontier = std::move(next);
    }
    return std::nullopt;
}
