#pragma once

#include "model/SearchRecord.h"

#include <cstdint>
#include <vector>

// The state of a recorded search after any of its steps, rebuilt from the
// record alone: the cells entered, the stack, the counts and, once the
// search has arrived, the path as the loop elimination cuts it.
class SearchReplay {
  public:
    // A point of the stack and the node it became (-1 if none yet).
    struct StackPoint {
        Cell cell;
        std::int32_t node = -1;
    };

    // At the record's first step; `record` must outlive the replay.
    explicit SearchReplay(const SearchRecord& record);

    // Moves to step `index` (clamped to the record): the state after it.
    void Seek(std::int32_t index);
    std::int32_t index() const { return index_; }

    const SearchRecord& record() const { return record_; }
    const SearchStep& step() const { return record_.steps[index_]; }

    // Cells entered so far, [x][y] over the record's region: 1 entered.
    const Grid& entered() const { return entered_; }
    const std::vector<StackPoint>& stack() const { return stack_; }
    std::int32_t pushes() const { return pushes_; }
    std::int32_t backtracks() const { return backtracks_; }
    std::int32_t deepest() const { return deepest_; }
    // The stack at the arrival; empty before it and without one.
    const std::vector<Cell>& pathBefore() const { return pathBefore_; }
    // The path as far as the loop elimination has cut it; empty before the
    // arrival.
    std::vector<Cell> path() const;
    // Shortcuts taken so far, from cell to cell.
    const std::vector<std::pair<Cell, Cell>>& shortcuts() const { return shortcuts_; }
    // The node being expanded: the top of the stack's, -1 if none.
    std::int32_t currentNode() const;
    bool atEnd() const { return index_ + 1 >= static_cast<std::int32_t>(record_.steps.size()); }

  private:
    void Reset();
    void Apply(const SearchStep& step);

    const SearchRecord& record_;
    std::int32_t index_ = -1;
    Grid entered_;
    std::vector<StackPoint> stack_;
    std::int32_t pushes_ = 0;
    std::int32_t backtracks_ = 0;
    std::int32_t deepest_ = 0;
    std::vector<Cell> pathBefore_;
    std::vector<std::pair<Cell, Cell>> shortcuts_;
    // The pass in progress: the path it started from, the points it kept,
    // and the first point of its source not yet decided.
    std::int32_t pass_ = 0;
    std::vector<Cell> passSource_;
    std::vector<Cell> kept_;
    std::int32_t cursor_ = 0;
};
