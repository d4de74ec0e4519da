// SPDX-License-Identifier: MIT
#include "model/PathCost.h"

#include <cstddef>
#include <numbers>

namespace PathCost {

// Prices each move by the cell it enters and sums the moves of a path: entering a cell of cost 3
// gives 3 straight, about 4.24 diagonally.
double OfMove(const CostMap& costs, Cell from, Cell to) {
    const double entered = costs.Cost(to.x, to.y);
    const bool diagonal = from.x != to.x && from.y != to.y;
    return diagonal ? entered * std::numbers::sqrt2 : entered;
}

double Of(const CostMap& costs, const std::vector<Cell>& path) {
    double sum = 0;
    for (std::size_t i = 1; i < path.size(); ++i)
        sum += OfMove(costs, path[i - 1], path[i]);
    return sum;
}

} // namespace PathCost
