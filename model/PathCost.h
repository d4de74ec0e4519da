// SPDX-License-Identifier: MIT
#pragma once

#include "model/Cell.h"
#include "model/CostMap.h"

#include <vector>

// What a path costs: each move costs what the cell it enters costs, a
// diagonal move that times the square root of 2. The start is not entered, so
// it costs nothing; a path of plain cells and straight moves costs its steps.
namespace PathCost {

// The cost of the move from `from` to `to`, a neighbour of it (straight or
// diagonal) inside `costs`.
double OfMove(const CostMap& costs, Cell from, Cell to);
// The cost of a path given as its cells, the start first: the sum of its
// moves. 0 for a path of one cell or none.
double Of(const CostMap& costs, const std::vector<Cell>& path);

} // namespace PathCost
