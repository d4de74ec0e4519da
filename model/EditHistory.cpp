// SPDX-License-Identifier: MIT
#include "model/EditHistory.h"

#include "model/MazeModel.h"

#include <utility>

void EditHistory::Record(EditStep step) {
    for (const EditStep& dropped : redo_)
        bytes_ -= dropped.Bytes();
    redo_.clear();
    Push(undo_, std::move(step));
    Trim();
}

void EditHistory::RecordReplaced(EditStep::Kind kind, Grid former, CostMap formerCosts) {
    EditStep step;
    step.kind = kind;
    step.map = std::move(former);
    step.costs = std::move(formerCosts);
    Record(std::move(step));
}

std::optional<EditStep::Kind> EditHistory::UndoKind() const {
    if (undo_.empty())
        return std::nullopt;
    return undo_.back().kind;
}

std::optional<EditStep::Kind> EditHistory::RedoKind() const {
    if (redo_.empty())
        return std::nullopt;
    return redo_.back().kind;
}

bool EditHistory::Undo(MazeModel& maze) {
    return Move(undo_, redo_, maze, true);
}

bool EditHistory::Redo(MazeModel& maze) {
    return Move(redo_, undo_, maze, false);
}

bool EditHistory::Move(std::deque<EditStep>& from, std::deque<EditStep>& to, MazeModel& maze,
                       bool undo) {
    if (from.empty())
        return false;
    // The step is applied while it still stands in its list: when its map
    // cannot be allocated, Apply throws and the step and the history stay as
    // they were.
    const std::size_t bytes = from.back().Bytes();
    Apply(from.back(), maze, undo);
    EditStep step = std::move(from.back());
    from.pop_back();
    bytes_ -= bytes;
    Push(to, std::move(step));
    Trim();
    return true;
}

void EditHistory::Apply(EditStep& step, MazeModel& maze, bool undo) {
    if (step.kind != EditStep::Kind::Stroke) {
        // The map and the step trade places, costs too, so the step can go
        // back again.
        step.map = maze.ReplaceMap(std::move(step.map), step.costs);
        return;
    }
    // Undone in reverse order, so a cell that changed twice ends as it began.
    const auto apply = [&](const EditStep::CellChange& cell) {
        if (maze.Zemelapis.contains(cell.x, cell.y))
            maze.Zemelapis[cell.x][cell.y] = undo ? cell.before : cell.after;
    };
    const auto applyCost = [&](const EditStep::CostChange& cell) {
        maze.SetCost(cell.x, cell.y, undo ? cell.before : cell.after);
    };
    if (undo) {
        for (auto cell = step.cells.rbegin(); cell != step.cells.rend(); ++cell)
            apply(*cell);
        for (auto cell = step.costCells.rbegin(); cell != step.costCells.rend(); ++cell)
            applyCost(*cell);
    } else {
        for (const EditStep::CellChange& cell : step.cells)
            apply(cell);
        for (const EditStep::CostChange& cell : step.costCells)
            applyCost(cell);
    }
}

void EditHistory::Push(std::deque<EditStep>& to, EditStep step) {
    bytes_ += step.Bytes();
    to.push_back(std::move(step));
}

void EditHistory::Trim() {
    // While the history holds too many steps or bytes, the oldest undo steps
    // are dropped first, then the redo steps furthest from the current map.
    const auto over = [&] { return undo_.size() + redo_.size() > kMaxSteps || bytes_ > kMaxBytes; };
    while (over() && !undo_.empty()) {
        bytes_ -= undo_.front().Bytes();
        undo_.pop_front();
    }
    while (over() && !redo_.empty()) {
        bytes_ -= redo_.front().Bytes();
        redo_.pop_front();
    }
}
