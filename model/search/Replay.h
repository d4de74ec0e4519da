// SPDX-License-Identifier: MIT
#pragma once

#include "model/Cell.h"
#include "model/Grid.h"
#include "model/search/SearchSettings.h"
#include "model/search/StepCodes.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

// The values a search gave a cell.
struct CellValue {
    // Steps from the end the search reached it from: the breadth-first and
    // bidirectional distance, the depth-first depth, A*'s g; -1 for none.
    std::int32_t depth = -1;
    // A*'s h: the Manhattan distance to the destination (f = depth + h).
    std::int32_t h = 0;
    // The Euclidean distance to the destination: greedy best-first's order
    // and the depth-first distance order's.
    double distance = 0;
};

// A cell in the frontier, in the frontier's order.
struct FrontierItem {
    Cell cell;
    CellValue value;
    // Bidirectional: in the destination side's queue.
    bool back = false;
};

// A neighbour that a step tried.
struct Neighbour {
    int direction = 0;
    Cell cell;
    Outcome outcome = Outcome::NotTried;
};

// Counts after a step.
struct SearchCounts {
    // Cells expanded, each at the step that works on it: a cell taken from
    // a queue or open set (the destination too), a cell the depth-first
    // searches go on from at the step after its push (the start at the step
    // after the first), every stand of the wall follower once it looks
    // round from it. None at the first step of any search; the totals are
    // SearchResult::expanded.
    std::int64_t expanded = 0;
    std::int64_t added = 0;
    std::int64_t frontier = 0;
    std::int64_t largest = 0;
    // Push and Backtrack steps so far: the depth-first searches' counts.
    std::int64_t pushes = 0;
    std::int64_t backtracks = 0;
    // Move steps so far: the wall follower's moves.
    std::int64_t moves = 0;
};

// A step of the loop elimination: its pass and, for a Shortcut, the point
// kept and the point jumped to (their places in the path the pass began
// with); for a PassEnd the path's steps before and after the pass.
struct EliminationStep {
    std::int32_t pass = 0;
    std::int32_t from = 0;
    std::int32_t to = 0;
};

// One mark per cell of a search's area, [x][y] in the area's columns and
// rows; Unseen beyond them.
class MarkGrid {
  public:
    MarkGrid() = default;
    MarkGrid(std::int32_t columns, std::int32_t rows)
        : columns_(columns), rows_(rows),
          marks_(static_cast<std::size_t>(columns) * rows, CellMark::Unseen) {}
    std::int32_t columns() const { return columns_; }
    std::int32_t rows() const { return rows_; }
    bool contains(Cell cell) const {
        return cell.x >= 0 && cell.y >= 0 && cell.x < columns_ && cell.y < rows_;
    }
    CellMark at(Cell cell) const {
        return contains(cell) ? marks_[IndexOf(cell)] : CellMark::Unseen;
    }
    CellMark& operator[](std::size_t index) { return marks_[index]; }
    CellMark operator[](std::size_t index) const { return marks_[index]; }
    std::size_t IndexOf(Cell cell) const {
        return static_cast<std::size_t>(cell.x) * rows_ + static_cast<std::size_t>(cell.y);
    }
    void Clear() { std::fill(marks_.begin(), marks_.end(), CellMark::Unseen); }

  private:
    std::int32_t columns_ = 0;
    std::int32_t rows_ = 0;
    std::vector<CellMark> marks_;
};

// What a recorded search held after any of its steps, for the inspector and
// the race: one interface for every search's record. Seek moves to a step;
// the rest reads the state after it.
class Replay {
  public:
    virtual ~Replay() = default;

    // The search and its maze.
    virtual const SearchSettings& settings() const = 0;
    virtual Cell start() const = 0;
    virtual Cell destination() const = 0;
    // The map's cells within the area searched (the search region clipped to
    // the grid, or the whole grid), [x][y].
    virtual const Grid& area() const = 0;
    // The size of the whole map, of which the area is the top-left corner:
    // it tells a cell beyond the grid from one beyond the search region.
    virtual std::int32_t mapColumns() const = 0;
    virtual std::int32_t mapRows() const = 0;

    // The timeline: steps 0 to stepCount() - 1.
    virtual std::int32_t stepCount() const = 0;
    virtual std::int32_t index() const = 0;
    // Moves to step `index`, clamped to the record.
    virtual void Seek(std::int32_t index) = 0;
    virtual bool atEnd() const = 0;

    // What the step does; each kind names a line of the search's pseudocode.
    virtual StepKind kind() const = 0;
    // The cell the search works on after the step: the one taken, entered
    // or stood on, the stack's top after a backtrack, the meeting cell.
    virtual std::optional<Cell> current() const = 0;
    // The cell the step is about: the one started from, taken, pushed or
    // moved to, the one a backtrack left, the destination it arrived at;
    // none for the loop elimination's steps and after no path.
    virtual std::optional<Cell> cell() const = 0;
    // The neighbours the step tried, in the order tried, with what became
    // of each.
    virtual std::vector<Neighbour> neighbours() const = 0;
    // Each cell's mark, and the values of a marked cell.
    virtual const MarkGrid& marks() const = 0;
    virtual CellValue value(Cell cell) const = 0;
    // The cell a marked cell was reached from; none for a root (the start,
    // a side's end) and for an unmarked cell.
    virtual std::optional<Cell> reachedFrom(Cell cell) const = 0;
    // The frontier in its order: the queue front first (for the
    // bidirectional search the start's queue, then the destination's); the
    // open set by f, h and insertion (A*) or by distance and insertion
    // (greedy); the stack from the start up. Empty for the wall follower.
    virtual std::vector<FrontierItem> frontier() const = 0;
    // The path once found, as far as the loop elimination has cut it; empty
    // before.
    virtual std::vector<Cell> path() const = 0;
    // The path when the destination was reached, before any cut.
    virtual const std::vector<Cell>& pathBefore() const = 0;
    // The loop elimination's shortcuts so far, from cell to cell.
    virtual const std::vector<std::pair<Cell, Cell>>& shortcuts() const = 0;
    virtual SearchCounts counts() const = 0;
    // The loop elimination's Shortcut or PassEnd step; none at the others.
    virtual std::optional<EliminationStep> elimination() const = 0;
    // The counts after the record's last step, and whether it found a path.
    virtual const SearchCounts& totals() const = 0;
    virtual bool found() const = 0;

    // Iterative deepening: the depth limit of the round; -1 for the others.
    virtual std::int32_t limit() const { return -1; }
    // Bidirectional: the cells where the sides met (the one taken, the one
    // the other side had reached), once they have.
    virtual std::optional<std::pair<Cell, Cell>> meeting() const { return std::nullopt; }
    // Wall follower (left hand on the wall): the direction it faces, the
    // turn of its last move (0 left, 1 straight, 2 right, 3 back; -1 none),
    // and the headings it has stood on a cell with, one bit each.
    virtual int heading() const { return -1; }
    virtual int turn() const { return -1; }
    virtual std::uint8_t headings(Cell) const { return 0; }
};
