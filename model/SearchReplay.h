// SPDX-License-Identifier: MIT
#pragma once

#include "model/EliminationReplay.h"
#include "model/SearchRecord.h"
#include "model/search/Replay.h"

#include <cstdint>
#include <vector>

// The state of a recorded search after any of its steps, rebuilt from the
// record alone: the cells entered, the stack, the counts and, once the
// search has arrived, the path as the loop elimination cuts it.
class SearchReplay : public Replay {
  public:
    // A point of the stack and the node it became (-1 if none yet).
    struct StackPoint {
        Cell cell;
        std::int32_t node = -1;
        // The rank of the last direction it pushed, -1 for none yet.
        std::int32_t tried = -1;
    };

    // At the record's first step; `record` must outlive the replay.
    explicit SearchReplay(const SearchRecord& record);

    // Moves to step `index` (clamped to the record): the state after it.
    void Seek(std::int32_t index) override;
    std::int32_t index() const override { return index_; }

    const SearchRecord& record() const { return record_; }
    const SearchStep& step() const { return record_.steps[index_]; }

    // Cells entered so far, [x][y] over the record's region: 1 entered.
    const Grid& entered() const { return entered_; }
    const std::vector<StackPoint>& stack() const { return stack_; }
    std::int32_t pushes() const { return pushes_; }
    std::int32_t backtracks() const { return backtracks_; }
    std::int32_t deepest() const { return deepest_; }
    // The stack at the arrival; empty before it and without one.
    const std::vector<Cell>& pathBefore() const override { return elimination_.pathBefore(); }
    // The path as far as the loop elimination has cut it; empty before the
    // arrival.
    std::vector<Cell> path() const override { return elimination_.path(); }
    // Shortcuts taken so far, from cell to cell.
    const std::vector<std::pair<Cell, Cell>>& shortcuts() const override {
        return elimination_.shortcuts();
    }
    // The node being expanded: the top of the stack's, -1 if none.
    std::int32_t currentNode() const;
    bool atEnd() const override {
        return index_ + 1 >= static_cast<std::int32_t>(record_.steps.size());
    }

    // The common replay. Marks: the stack Frontier, the cells left Closed;
    // values: the depth at which each was entered and its distance to the
    // destination.
    const SearchSettings& settings() const override { return settings_; }
    Cell start() const override { return record_.start; }
    Cell destination() const override { return record_.destination; }
    const Grid& area() const override { return record_.region; }
    std::int32_t mapColumns() const override { return record_.columns; }
    std::int32_t mapRows() const override { return record_.rows; }
    std::int32_t stepCount() const override {
        return static_cast<std::int32_t>(record_.steps.size());
    }
    StepKind kind() const override;
    // The step kind every search shares for a depth-first record's kind.
    static StepKind KindOf(SearchStep::Kind kind);
    std::optional<Cell> current() const override;
    std::optional<Cell> cell() const override;
    std::vector<Neighbour> neighbours() const override;
    const MarkGrid& marks() const override { return marks_; }
    CellValue value(Cell cell) const override;
    std::optional<Cell> reachedFrom(Cell cell) const override;
    std::vector<FrontierItem> frontier() const override;
    SearchCounts counts() const override;
    std::optional<EliminationStep> elimination() const override;

  private:
    void Reset();
    void Apply(const SearchStep& step);

    const SearchRecord& record_;
    SearchSettings settings_;
    std::int32_t index_ = -1;
    Grid entered_;
    MarkGrid marks_;
    // The depth each cell was entered at, and the direction it was entered
    // in plus one (0 for the start).
    Grid depth_;
    Grid enteredIn_;
    std::vector<StackPoint> stack_;
    std::int32_t pushes_ = 0;
    std::int32_t backtracks_ = 0;
    std::int32_t deepest_ = 0;
    EliminationReplay elimination_;
    // The directions the current step tried: ranks triedFrom_ to triedTo_
    // of node triedNode_ (at triedCell_), the last one pushed when pushedTo_.
    std::int32_t triedNode_ = -1;
    Cell triedCell_;
    std::int32_t triedFrom_ = 0;
    std::int32_t triedTo_ = -1;
    bool pushedTo_ = false;
};
