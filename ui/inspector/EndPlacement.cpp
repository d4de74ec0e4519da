// SPDX-License-Identifier: MIT
#include "ui/inspector/EndPlacement.h"

#include "model/search/Directions.h"

#include <algorithm>
#include <cmath>

namespace {

// How near a press must come to an end, and a drop to a pathway, in pixels.
constexpr double kReach = 6;

bool Pathway(const Grid& map, Cell c) {
    return map.contains(c.x, c.y) && map[c.x][c.y] == 0;
}

} // namespace

int EndPlacement::EndAt(QPoint point, double side, Cell start, Cell destination) {
    if (side <= 0)
        return 0;
    // Small cells are hard to hit: a press within a few pixels counts.
    const double reach = std::max(side * 0.71, kReach);
    // The start wins a tie.
    double nearest = reach * reach + 1e-9;
    int found = 0;
    const Cell ends[] = {start, destination};
    for (int end = 0; end < 2; ++end) {
        const double dx = (ends[end].x + 0.5) * side - point.x();
        const double dy = (ends[end].y + 0.5) * side - point.y();
        if (dx * dx + dy * dy < nearest) {
            nearest = dx * dx + dy * dy;
            found = end + 1;
        }
    }
    return found;
}

Cell EndPlacement::Landing(const Grid& map, Cell cell, double side) {
    if (side <= 0 || side >= 8 || Pathway(map, cell))
        return cell;
    const int reach = static_cast<int>(std::ceil(kReach / side));
    int best = 2 * reach * reach + 1;
    Cell landing = cell;
    for (int dx = -reach; dx <= reach; ++dx) {
        for (int dy = -reach; dy <= reach; ++dy) {
            const Cell c{cell.x + dx, cell.y + dy};
            if (dx * dx + dy * dy < best && Pathway(map, c)) {
                best = dx * dx + dy * dy;
                landing = c;
            }
        }
    }
    return landing;
}

Cell EndPlacement::Next(const Grid& map, Cell cell, int direction) {
    do {
        cell = {cell.x + kStepX[direction], cell.y + kStepY[direction]};
    } while (map.contains(cell.x, cell.y) && !Pathway(map, cell));
    return cell;
}
