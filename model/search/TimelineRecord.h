// SPDX-License-Identifier: MIT
#pragma once

#include "model/Cell.h"
#include "model/Grid.h"
#include "model/search/Replay.h"
#include "model/search/SearchSettings.h"
#include "model/search/StepCodes.h"

#include <cstdint>
#include <vector>

// A cell as a search reached it: its value (depth; A*'s g; the wall
// follower's heading) and the entry it was reached from (-1 for a root).
struct TimelineEntry {
    Cell cell;
    std::int32_t value = 0;
    std::int32_t parent = -1;
};

// A cell's mark changed: it now shows `mark` with the values of `entry`.
struct TimelineEvent {
    std::int32_t entry = -1;
    CellMark mark = CellMark::Unseen;
    // Wall follower: the headings it has stood on the cell with, one bit
    // each.
    std::uint8_t headings = 0;
};

// One step of a search's timeline.
struct TimelineStep {
    StepKind kind = StepKind::Start;
    // Bidirectional: 1 for the destination's side. Iterative deepening's
    // Backtrack: 1 when the cell was left at the limit untried. Wall follower: the
    // heading after the move, and the turn (0 left, 1 straight, 2 right,
    // 3 back) times 4. Loop elimination: the pass.
    std::uint8_t detail = 0;
    // Bit 0: the step expanded a cell; bits 1-3: cells it added.
    std::uint8_t counted = 0;
    // The directions in the order tried, two bits each from the lowest.
    std::uint8_t order = 0b11'10'01'00;
    // What became of each direction's neighbour, four bits each from the
    // lowest, in the direction table's order (Outcome).
    std::uint16_t outcomes = 0;
    // Take, Push, Start, Move, Arrive: the entry of the cell the step is
    // about; Backtrack: the entry left; Meet: the taken cell's; Round: the
    // start's; Shortcut: the point kept; PassEnd: the steps before.
    std::int32_t entry = -1;
    // Meet: the entry of the cell the other side had reached; Backtrack: the
    // new top's; Round: the limit; Shortcut: the point jumped to; PassEnd:
    // the steps after.
    std::int32_t other = -1;
    // The events of this step end here; they begin where the step before's end.
    std::int32_t eventsEnd = 0;
    // Cells in the frontier after the step.
    std::int32_t frontier = 0;

    Outcome OutcomeOf(int direction) const {
        return static_cast<Outcome>((outcomes >> (4 * direction)) & 0xf);
    }
};

// What one search did, step by step, with the cells it could see: enough to
// rebuild what it held after any step (TimelineReplay).
class TimelineRecord {
  public:
    // Counts are kept after every this many steps.
    static constexpr std::int32_t kCountsEvery = 256;

    SearchSettings settings;
    Cell start;
    Cell destination;
    // Sizes of the map searched.
    std::int32_t columns = 0;
    std::int32_t rows = 0;
    // The map's cells within the area searched (the search region clipped
    // to the grid, or the whole grid), [x][y].
    Grid area;

    std::vector<TimelineStep> steps;
    std::vector<TimelineEntry> entries;
    std::vector<TimelineEvent> events;
    // SearchCounts before steps 0, kCountsEvery, 2 kCountsEvery, ...
    std::vector<SearchCounts> counts;

    // The path at the arrival, and as the search returned it.
    std::vector<Cell> pathBefore;
    std::vector<Cell> path;
    // The counts after the last step.
    SearchCounts totals;

    bool empty() const { return steps.empty(); }
    bool found() const { return !pathBefore.empty(); }
    // `map` is the map searched here, as far as the search could see it:
    // the same size, and the same cells within the area.
    bool SameMaze(const Grid& map) const {
        return map.columns() == columns && map.rows() == rows &&
               map.Corner(area.columns(), area.rows()) == area;
    }
};
