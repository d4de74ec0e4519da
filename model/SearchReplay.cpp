// SPDX-License-Identifier: MIT
#include "model/SearchReplay.h"

#include "model/search/Directions.h"

#include <algorithm>
#include <cmath>

// Rebuilds the state of a recorded search at a chosen step by applying the record's steps in
// order. The constructor goes to step 0; Seek moves either way and hands steps to Apply, which
// keeps the stack, the per-cell grids, the counters and the loop elimination matched to index_.
// Apply also notes which directions of a node the latest step dealt with, and neighbours turns
// that range into outcomes. The queries read this state or the current step, so their answers
// change with Seek.
SearchReplay::SearchReplay(const SearchRecord& record) : record_(record) {
    settings_ = {Algorithm::DepthFirst, Region::Search, record.apriori, record.loops};
    Seek(0);
}

// The grids take the size of the recorded region, not of the whole map. An index_ of -1 means no
// step is applied yet, so Seek continues with step 0.
void SearchReplay::Reset() {
    index_ = -1;
    entered_ = Grid(record_.region.columns(), record_.region.rows());
    marks_ = MarkGrid(record_.region.columns(), record_.region.rows());
    depth_ = Grid(record_.region.columns(), record_.region.rows());
    enteredIn_ = Grid(record_.region.columns(), record_.region.rows());
    stack_.clear();
    pushes_ = backtracks_ = deepest_ = 0;
    elimination_.Reset();
    triedNode_ = -1;
    triedTo_ = -1;
}

void SearchReplay::Seek(std::int32_t index) {
    const auto last = static_cast<std::int32_t>(record_.steps.size()) - 1;
    // An empty record makes last -1; the lower bound then drops to -1 as well, since clamp needs
    // its bounds in order, and no step is applied.
    index = std::clamp(index, std::min(0, last), last);
    // Going back rebuilds from the first step: a record has at most a few
    // thousand steps, so that costs microseconds.
    if (index < index_)
        Reset();
    if (index_ < 0)
        Reset();
    // Going from step 4 to 10 applies only 5 to 10; going back to 4 applies 0 to 4 anew.
    while (index_ < index)
        Apply(record_.steps[++index_]);
}

void SearchReplay::Apply(const SearchStep& step) {
    using Kind = SearchStep::Kind;
    const auto enter = [this](Cell cell, std::int32_t depth) {
        if (!entered_.contains(cell.x, cell.y))
            return;
        entered_[cell.x][cell.y] = 1;
        depth_[cell.x][cell.y] = depth;
        marks_[marks_.IndexOf(cell)] = CellMark::Frontier;
    };
    // A step that tries no direction leaves this at -1, which makes neighbours return nothing.
    triedTo_ = -1;
    pushedTo_ = false;
    switch (step.kind) {
    case Kind::Start:
        stack_.push_back({step.cell, step.node});
        enter(step.cell, 0);
        break;
    case Kind::Push:
        if (!stack_.empty()) {
            StackPoint& parent = stack_.back();
            // The direction is stored plus one, so that 0 can stand for a cell no push entered,
            // such as the start.
            if (parent.node >= 0 && enteredIn_.contains(step.cell.x, step.cell.y))
                enteredIn_[step.cell.x][step.cell.y] =
                    1 + record_.nodes[parent.node].order[step.rank];
            triedNode_ = parent.node;
            triedCell_ = parent.cell;
            // Ranks skipped since the node's last push were tried in vain: with tried at 0 and a
            // push of rank 2, the range is 1 to 2.
            triedFrom_ = parent.tried + 1;
            triedTo_ = step.rank;
            pushedTo_ = true;
            parent.tried = step.rank;
        }
        stack_.push_back({step.cell, step.node});
        enter(step.cell, step.depth);
        ++pushes_;
        deepest_ = std::max(deepest_, step.depth);
        break;
    case Kind::Backtrack:
        if (!stack_.empty()) {
            const StackPoint& left = stack_.back();
            triedNode_ = left.node;
            triedCell_ = left.cell;
            triedFrom_ = left.tried + 1;
            // A node is left once its remaining ranks gave no push. If rank 3 was already pushed,
            // the range 4 to 3 is empty.
            triedTo_ = 3;
            if (marks_.contains(left.cell))
                marks_[marks_.IndexOf(left.cell)] = CellMark::Closed;
            stack_.pop_back();
        }
        ++backtracks_;
        break;
    case Kind::Arrive: {
        std::vector<Cell> path;
        // From bottom to top the stack runs from start to destination, the path that later
        // Shortcut steps work on.
        for (const StackPoint& point : stack_)
            path.push_back(point.cell);
        elimination_.Arrive(std::move(path));
        break;
    }
    case Kind::NoPath:
        // The search has returned from the start too: nothing is left on
        // the stack. The start counts as no backtrack, as it was no push.
        stack_.clear();
        break;
    case Kind::Shortcut:
        elimination_.Shortcut(step.pass, step.from, step.to);
        break;
    case Kind::PassEnd:
        elimination_.PassEnd(step.pass);
        break;
    }
}

std::int32_t SearchReplay::currentNode() const {
    return stack_.empty() ? -1 : stack_.back().node;
}

StepKind SearchReplay::kind() const {
    return KindOf(step().kind);
}

StepKind SearchReplay::KindOf(SearchStep::Kind kind) {
    using Kind = SearchStep::Kind;
    switch (kind) {
    case Kind::Start:
        return StepKind::Start;
    case Kind::Push:
        return StepKind::Push;
    case Kind::Backtrack:
        return StepKind::Backtrack;
    case Kind::Arrive:
        return StepKind::Arrive;
    case Kind::NoPath:
        return StepKind::NoPath;
    case Kind::Shortcut:
        return StepKind::Shortcut;
    case Kind::PassEnd:
        break;
    }
    return StepKind::PassEnd;
}

// After a backtrack this is the stack's new top, whereas cell() gives the cell just left.
std::optional<Cell> SearchReplay::current() const {
    const StepKind now = kind();
    if (now == StepKind::NoPath || now == StepKind::Shortcut || now == StepKind::PassEnd ||
        stack_.empty())
        return std::nullopt;
    return stack_.back().cell;
}

std::optional<Cell> SearchReplay::cell() const {
    const StepKind now = kind();
    if (now == StepKind::NoPath || now == StepKind::Shortcut || now == StepKind::PassEnd)
        return std::nullopt;
    return step().cell;
}

std::vector<Neighbour> SearchReplay::neighbours() const {
    std::vector<Neighbour> tried;
    if (triedTo_ < 0 || triedNode_ < 0)
        return tried;
    const SearchNode& node = record_.nodes[triedNode_];
    for (std::int32_t rank = triedFrom_; rank <= triedTo_; ++rank) {
        const int k = node.order[rank];
        const Cell next{triedCell_.x + kStepX[k], triedCell_.y + kStepY[k]};
        Outcome outcome = Outcome::Taken;
        // Tested first, because the pushed cell is an open cell of the region and would otherwise
        // end as Taken. The grid test comes before the region test, as a cell outside the grid is
        // outside the region too.
        if (pushedTo_ && rank == triedTo_)
            outcome = Outcome::Added;
        else if (next.x < 0 || next.y < 0 || next.x >= record_.columns || next.y >= record_.rows)
            outcome = Outcome::OutsideGrid;
        else if (!record_.region.contains(next.x, next.y))
            outcome = Outcome::OutsideRegion;
        else if (record_.region[next.x][next.y] != 0)
            outcome = Outcome::Wall;
        tried.push_back({k, next, outcome});
    }
    return tried;
}

// Backtracking does not clear entered_, so a cell already left keeps its depth and distance. An
// entered cell 3 columns and 4 rows from the destination has distance 5.
CellValue SearchReplay::value(Cell cell) const {
    CellValue value;
    if (!entered_.contains(cell.x, cell.y) || !entered_[cell.x][cell.y])
        return value;
    value.depth = depth_[cell.x][cell.y];
    value.distance = std::hypot(static_cast<double>(cell.x - record_.destination.x),
                                static_cast<double>(cell.y - record_.destination.y));
    return value;
}

std::optional<Cell> SearchReplay::reachedFrom(Cell cell) const {
    if (!entered_.contains(cell.x, cell.y) || !entered_[cell.x][cell.y] ||
        enteredIn_[cell.x][cell.y] == 0)
        return std::nullopt;
    // A stored 3 means direction 2; subtracting that step from the cell leads back to its parent.
    const int k = enteredIn_[cell.x][cell.y] - 1;
    return Cell{cell.x - kStepX[k], cell.y - kStepY[k]};
}

std::vector<FrontierItem> SearchReplay::frontier() const {
    std::vector<FrontierItem> items;
    for (std::size_t i = 0; i < stack_.size(); ++i) {
        FrontierItem item{stack_[i].cell, value(stack_[i].cell)};
        item.value.depth = static_cast<std::int32_t>(i);
        items.push_back(item);
    }
    return items;
}

SearchCounts SearchReplay::counts() const {
    // Every cell entered, the start with them, entered the stack once.
    const auto stack = static_cast<std::int64_t>(stack_.size());
    // The start is no push, hence the + 1 for cells. Depths count from 0, so a deepest index of 3
    // means four cells on the stack.
    return {pushes_ + 1, pushes_ + 1, stack, deepest_ + 1, pushes_, backtracks_};
}

// For a Shortcut, from and to are point indices; for a PassEnd they are path lengths in steps.
std::optional<EliminationStep> SearchReplay::elimination() const {
    const SearchStep& s = step();
    if (s.kind != SearchStep::Kind::Shortcut && s.kind != SearchStep::Kind::PassEnd)
        return std::nullopt;
    return EliminationStep{s.pass, s.from, s.to};
}
