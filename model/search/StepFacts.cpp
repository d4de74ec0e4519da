// SPDX-License-Identifier: MIT
#include "model/search/StepFacts.h"

#include "model/search/DepthFirst.h"
#include "model/search/Directions.h"

#include <algorithm>
#include <array>

namespace {

// Checks no bounds: the result may lie off the map, with negative coordinates even, so StatusOf
// and Open test it before they index a grid with it. The direction must be 0 to 3.
Cell Beside(Cell cell, int direction) {
    return {cell.x + kStepX[direction], cell.y + kStepY[direction]};
}

// The directions the depth-first search tries at `at`, in its order.
std::array<int, 4> OrderAt(const Replay& replay, Cell at) {
    const std::uint8_t order = replay.settings().distanceOrder
                                   ? DepthFirst::DistanceOrder(at, replay.destination())
                                   : DepthFirst::kTableOrder;
    // The order is packed two bits to a direction, the first to try lowest. For example,
    // 0b00'01'11'10 unpacks to 2, 3, 1, 0: right, down, up, left.
    std::array<int, 4> directions{};
    for (int rank = 0; rank < 4; ++rank)
        directions[rank] = (order >> (2 * rank)) & 3;
    return directions;
}

std::optional<double> DistanceOf(const Replay& replay, Cell cell) {
    if (!replay.settings().distanceOrder)
        return std::nullopt;
    return DepthFirst::Distance(cell, replay.destination());
}

// A pathway of the area that the search has not reached yet.
bool Open(const Replay& replay, Cell cell) {
    const Grid& area = replay.area();
    // The bounds test has to come first, since it keeps the grid and the marks from being read at
    // a cell outside the area.
    return area.contains(cell.x, cell.y) && area[cell.x][cell.y] == 0 &&
           replay.marks().at(cell) == CellMark::Unseen;
}

// The tests go from the outside in, as a cell beyond the map is beyond the area too. With a map of
// 10 columns and an area of 6, column 10 is OutsideGrid and column 7 OutsideRegion.
DirectionStatus StatusOf(const Replay& replay, Cell at, Cell next) {
    if (next.x < 0 || next.y < 0 || next.x >= replay.mapColumns() || next.y >= replay.mapRows())
        return DirectionStatus::OutsideGrid;
    const Grid& area = replay.area();
    if (!area.contains(next.x, next.y))
        return DirectionStatus::OutsideRegion;
    if (area[next.x][next.y] != 0)
        return DirectionStatus::Wall;
    if (replay.marks().at(next) == CellMark::Unseen)
        return DirectionStatus::ToTry;
    // Meant for the cell the search stands on: a neighbour entered from there must have been left
    // again. The cell it came from was reached from elsewhere and so counts as Visited.
    return replay.reachedFrom(next) == at ? DirectionStatus::DeadEnd : DirectionStatus::Visited;
}

std::vector<DirectionFact> DirectionsAt(const Replay& replay, Cell at) {
    std::vector<DirectionFact> directions;
    for (const int k : OrderAt(replay, at)) {
        const Cell next = Beside(at, k);
        directions.push_back({k, next, DistanceOf(replay, next), StatusOf(replay, at, next)});
    }
    return directions;
}

std::optional<PushFact> PushOf(const Replay& replay) {
    const std::vector<Neighbour> tried = replay.neighbours();
    const auto pushed = std::find_if(
        tried.begin(), tried.end(), [](const Neighbour& n) { return n.outcome == Outcome::Added; });
    if (pushed == tried.end())
        return std::nullopt;
    const int k = pushed->direction;
    // The replay stands after the push, so the parent is found by stepping back. Adding 2 modulo 4
    // reverses a direction: down, 3, becomes 1, up.
    const Cell parent = Beside(pushed->cell, (k + 2) & 3);
    const std::array<int, 4> order = OrderAt(replay, parent);
    const auto rank = std::find(order.begin(), order.end(), k);
    // Counts only directions ranked after the pushed one, as the earlier ones have been tried.
    // With the order 2, 3, 1, 0 and a push to 3, it looks at 1 and 0. The order must contain k, or
    // rank + 1 would pass the end.
    const auto left = std::count_if(rank + 1, order.end(),
                                    [&](int later) { return Open(replay, Beside(parent, later)); });
    return PushFact{parent, k, DistanceOf(replay, pushed->cell), static_cast<std::int32_t>(left)};
}

std::optional<EliminationFact> EliminationOf(const Replay& replay) {
    const std::optional<EliminationStep> step = replay.elimination();
    if (!step)
        return std::nullopt;
    EliminationFact fact;
    fact.pass = step->pass;
    if (replay.kind() == StepKind::Shortcut) {
        if (!replay.shortcuts().empty()) {
            fact.kept = replay.shortcuts().back().first;
            fact.jumpedTo = replay.shortcuts().back().second;
        }
        // Both ends stay in the path, so going from point 4 to point 9 cuts points 5 to 8: 9 - 4 -
        // 1 = 4.
        fact.cut = step->to - step->from - 1;
    } else {
        // At the end of a pass the same two fields hold step counts, not points of the path.
        fact.before = step->from;
        fact.after = step->to;
    }
    return fact;
}

} // namespace

// Copies what the replay holds at its present step into plain values, so the facts stay as they
// are when the replay moves on.
StepFacts StepFacts::Of(const Replay& replay) {
    StepFacts facts;
    facts.index = replay.index();
    facts.steps = replay.stepCount();
    // An empty record has no step to read, so this return must stay ahead of the calls below; the
    // other facts keep their defaults.
    if (facts.steps == 0)
        return facts;
    facts.kind = replay.kind();
    facts.start = replay.start();
    facts.destination = replay.destination();
    facts.cell = replay.current();
    if (facts.cell) {
        facts.value = replay.value(*facts.cell);
        const CellMark mark = replay.marks().at(*facts.cell);
        facts.back = mark == CellMark::ClosedBack || mark == CellMark::FrontierBack;
    }
    // After a backtrack the current cell is the new top of the stack, so the cell that was left
    // needs a field of its own.
    if (facts.kind == StepKind::Backtrack)
        facts.backtrackedFrom = replay.cell();
    facts.neighbours = replay.neighbours();
    facts.frontier = replay.frontier();
    facts.counts = replay.counts();
    facts.limit = replay.limit();
    facts.meeting = replay.meeting();
    facts.heading = replay.heading();
    facts.turn = replay.turn();
    facts.elimination = EliminationOf(replay);
    facts.path = replay.path();
    // Iterative deepening keeps a stack too but is left out: OrderAt follows the depth-first
    // search's distance setting, which the other searches don't use.
    if (replay.settings().algorithm == Algorithm::DepthFirst) {
        if (facts.cell && *facts.cell != replay.destination())
            facts.directions = DirectionsAt(replay, *facts.cell);
        if (facts.kind == StepKind::Push)
            facts.push = PushOf(replay);
    }
    return facts;
}
