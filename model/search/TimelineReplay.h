// SPDX-License-Identifier: MIT
#pragma once

#include "model/search/EliminationReplay.h"
#include "model/search/Replay.h"
#include "model/search/TimelineRecord.h"

#include <cstdint>
#include <vector>

// Replays a TimelineRecord. A seek applies or takes back the cell events
// between the two steps, or, when that would touch more than the area has
// cells (or cross a round of iterative deepening), looks up each cell's
// latest event in the record's per-cell index: either way it costs at most
// about one pass over the area, wherever it jumps.
class TimelineReplay : public Replay {
  public:
    // At the record's first step; `record` must outlive the replay.
    explicit TimelineReplay(const TimelineRecord& record);

    const TimelineRecord& record() const { return record_; }

    const SearchSettings& settings() const override { return record_.settings; }
    Cell start() const override { return record_.start; }
    Cell destination() const override { return record_.destination; }
    const Grid& area() const override { return record_.area; }
    std::int32_t mapColumns() const override { return record_.columns; }
    std::int32_t mapRows() const override { return record_.rows; }
    std::int32_t stepCount() const override {
        return static_cast<std::int32_t>(record_.steps.size());
    }
    std::int32_t index() const override { return index_; }
    void Seek(std::int32_t index) override;
    bool atEnd() const override { return index_ + 1 >= stepCount(); }

    StepKind kind() const override { return step().kind; }
    std::optional<Cell> current() const override;
    std::optional<Cell> cell() const override;
    std::vector<Neighbour> neighbours() const override;
    const MarkGrid& marks() const override { return marks_; }
    CellValue value(Cell cell) const override;
    std::optional<Cell> reachedFrom(Cell cell) const override;
    std::vector<FrontierItem> frontier() const override;
    std::vector<Cell> path() const override;
    const std::vector<Cell>& pathBefore() const override;
    const std::vector<std::pair<Cell, Cell>>& shortcuts() const override {
        return elimination_.shortcuts();
    }
    SearchCounts counts() const override;
    std::optional<EliminationStep> elimination() const override;
    const SearchCounts& totals() const override { return record_.totals; }
    bool found() const override { return arrival_ >= 0; }
    std::int32_t limit() const override;
    std::optional<std::pair<Cell, Cell>> meeting() const override;
    int heading() const override;
    int turn() const override;
    std::uint8_t headings(Cell cell) const override;

  private:
    const TimelineStep& step() const { return record_.steps[index_]; }
    const TimelineEntry& EntryOf(std::int32_t event) const {
        return record_.entries[record_.events[event].entry];
    }
    // Events of steps 0 to `index`: those before this one.
    std::int32_t EventsUpTo(std::int32_t index) const {
        return index < 0 ? 0 : record_.steps[index].eventsEnd;
    }
    // The first event of the round that step `index` belongs to (0 for
    // searches without rounds), and the Round step itself (-1 for none).
    std::int32_t RoundOf(std::int32_t index) const;
    // Cell `slot` shows its latest event before event `end` that belongs to
    // the round beginning at event `round`.
    void Show(std::size_t slot, std::int32_t end, std::int32_t round);
    // Fills cellFirst_ and cellEvents_.
    void IndexCells();
    void Rebuild(std::int32_t index);
    void Forward(std::int32_t index);
    void Back(std::int32_t index);
    void FollowElimination(std::int32_t from, std::int32_t index);
    // The latest step up to the current one of any of `kinds`; -1 for none.
    template <typename... Kinds> std::int32_t Latest(Kinds... kinds) const;

    const TimelineRecord& record_;
    std::int32_t index_ = -1;
    MarkGrid marks_;
    // The event each cell shows, -1 for none.
    std::vector<std::int32_t> shown_;
    // The events of each cell in their order: those of the cell at slot i
    // (x * area rows + y) are cellEvents_[cellFirst_[i]] to
    // cellEvents_[cellFirst_[i + 1] - 1]. Built here, not by the recorder:
    // the program records every search it runs, and most are never replayed.
    std::vector<std::int32_t> cellFirst_;
    std::vector<std::int32_t> cellEvents_;
    std::vector<std::int32_t> rounds_; // the Round steps
    std::int32_t arrival_ = -1;        // the Arrive step
    EliminationReplay elimination_;
};
