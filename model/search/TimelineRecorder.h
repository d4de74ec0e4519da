// SPDX-License-Identifier: MIT
#pragma once

#include "model/search/Directions.h"
#include "model/search/SearchArea.h"
#include "model/search/TimelineRecord.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <vector>

// Writes a TimelineRecord as a search runs: the searches call it at each
// event, cells given by their SearchArea index. A step is built by the calls
// that fill it (Order, Refuse, Add, Met) and closed by the call that names
// it. A record that would pass kStepLimit steps is not kept: the recorder
// drops it, ignores every later call and says so (stopped()); a
// smaller limit may be given.
class TimelineRecorder {
  public:
    using Index = SearchArea::Index;
    static constexpr bool kOn = true;
    static constexpr std::int32_t kStepLimit = 4'000'000;

    explicit TimelineRecorder(std::int32_t stepLimit = kStepLimit) : stepLimit_(stepLimit) {}

    // A new record of a search about to run on `area`, which `map` holds.
    // `spent`, a record no longer wanted, lends the new one its memory: a
    // recorder that records one search after another, given each time the
    // record before, allocates next to nothing after the first.
    void Begin(const SearchArea& area, const Grid& map, const SearchSettings& settings,
               TimelineRecord spent = {});

    // --- What the step under way tried.
    void Order(std::uint8_t order) { open_.order = order; }
    // The neighbour of `from` in `direction` may not be entered:
    // Outcome::Wall stands for any blocked cell and is told apart here from
    // the region's and the grid's edge.
    void Refuse(int direction, Index from, Outcome why);
    // `cell` enters the frontier (or is updated in it), reached from
    // `from`: its value (depth, g) is one more than that of `from`.
    void Add(int direction, Index cell, Index from, bool back = false,
             Outcome how = Outcome::Added);
    // The same for a search whose values are not steps: `cell` enters (or
    // is updated) with the value `value` (Dijkstra's g, the cost so far).
    void Reach(int direction, Index cell, Index from, std::int32_t value,
               Outcome how = Outcome::Added);
    void Met(int direction) { SetOutcome(direction, Outcome::Met); }

    // --- Steps.
    // The start (or, for the destination's side, the destination) enters
    // the frontier; `entered`: the depth-first searches enter it at once.
    void Start(Index cell, std::int64_t frontier, bool back = false, bool entered = false);
    // `cell` is taken from the frontier; End closes the step.
    void Take(Index cell, bool back = false);
    void End(std::int64_t frontier) { Close(StepKind::Take, frontier); }
    void Push(int direction, Index cell, Index from, std::int64_t frontier);
    // `cell` is left; `top` (kNone for none) is the new top of the stack;
    // `cutOff`: iterative deepening left it at the depth limit untried.
    void Backtrack(Index cell, Index top, std::int64_t frontier, bool cutOff = false);
    void Round(Index start, std::int32_t limit);
    // The wall follower: it stood on `cell` (the start, facing `heading`),
    // or moved there in `direction` after the turn `turn`; `headings` are
    // the headings it has now stood there with.
    void Stand(Index cell, int heading, std::uint8_t headings);
    void Move(int direction, Index cell, int turn, std::uint8_t headings, bool firstVisit);
    // The bidirectional search's sides met between `taken` and `reached`.
    void Meet(Index taken, Index reached, bool back, std::int64_t frontier);
    // The destination `cell` is reached along `path`. Given a list it may
    // take, the record takes its memory and leaves it the record's former
    // one, empty: a caller that fills one list every search allocates none.
    void Arrive(Index cell, const std::vector<Cell>& path, std::int64_t frontier);
    void Arrive(Index cell, std::vector<Cell>&& path, std::int64_t frontier);
    void NoPath(std::int64_t frontier);
    void Circle(Index cell);
    // The loop elimination: pass `pass` keeps point `from` and drops those
    // before point `to`; a pass ends having made `before` steps `after`.
    void Shortcut(std::int32_t pass, std::int32_t from, std::int32_t to);
    void PassEnd(std::int32_t pass, std::int32_t before, std::int32_t after);

    bool stopped() const { return stopped_; }
    // The record, with its per-cell index, once the search has ended; empty
    // when stopped.
    // A list it may take is taken as Arrive takes it.
    TimelineRecord Finish(const std::vector<Cell>& path);
    TimelineRecord Finish(std::vector<Cell>&& path);

  private:
    std::int32_t NewEntry(Index cell, std::int32_t value, std::int32_t parent);
    // The same, `cell` being at `place`.
    std::int32_t NewEntry(Index cell, Cell place, std::int32_t value, std::int32_t parent);
    // A new entry for `cell` one deeper than the latest of `from`.
    std::int32_t Child(Index cell, Index from);
    void Event(std::int32_t entry, CellMark mark, std::uint8_t headings = 0);
    void SetOutcome(int direction, Outcome outcome);
    // `places`: the step puts a cell before the search (the start, a push,
    // a move) that the search works on at its next step, which counts it
    // as expanded.
    void Close(StepKind kind, std::int64_t frontier, bool places = false);
    // Finish once the path is in the record.
    TimelineRecord Seal();
    // The record passed its step limit: it is dropped.
    [[gnu::noinline]] void Drop();

    const SearchArea* area_ = nullptr;
    TimelineRecord record_;
    TimelineStep open_;
    SearchCounts counts_;
    // The latest entry of each cell, by SearchArea index.
    std::vector<std::int32_t> entryOf_;
    std::int32_t lastMove_ = -1;
    // The step before placed a cell for this one to work on (Close).
    bool placed_ = false;
    // The entry of the stack's bottom, the start, while it is on the stack;
    // -1 for none.
    std::int32_t root_ = -1;
    std::int32_t stepLimit_;
    bool stopped_ = false;
};

// The calls made at every step and every neighbour are inline: the searches
// make them in their inner loops.

inline std::int32_t TimelineRecorder::NewEntry(Index cell, std::int32_t value,
                                               std::int32_t parent) {
    return NewEntry(cell, area_->CellOf(cell), value, parent);
}

inline std::int32_t TimelineRecorder::NewEntry(Index cell, Cell place, std::int32_t value,
                                               std::int32_t parent) {
    if (stopped_)
        return -1;
    const auto entry = static_cast<std::int32_t>(record_.entries.size());
    record_.entries.push_back({place, value, parent});
    entryOf_[cell] = entry;
    return entry;
}

inline std::int32_t TimelineRecorder::Child(Index cell, Index from) {
    const std::int32_t parent = entryOf_[from];
    return NewEntry(cell, record_.entries[parent].value + 1, parent);
}

inline void TimelineRecorder::Event(std::int32_t entry, CellMark mark, std::uint8_t headings) {
    if (!stopped_)
        record_.events.push_back({entry, mark, headings});
}

inline void TimelineRecorder::SetOutcome(int direction, Outcome outcome) {
    const int shift = 4 * direction;
    open_.outcomes = static_cast<std::uint16_t>((open_.outcomes & ~(0xf << shift)) |
                                                (static_cast<int>(outcome) << shift));
}

inline void TimelineRecorder::Refuse(int direction, Index from, Outcome why) {
    if (stopped_)
        return;
    if (why == Outcome::Wall) {
        const Cell at = area_->CellOf(from);
        why = area_->Refusal({at.x + kStepX[direction], at.y + kStepY[direction]});
    }
    SetOutcome(direction, why);
}

inline void TimelineRecorder::Add(int direction, Index cell, Index from, bool back, Outcome how) {
    if (stopped_)
        return;
    Event(Child(cell, from), back ? CellMark::FrontierBack : CellMark::Frontier);
    SetOutcome(direction, how);
    if (how == Outcome::Added)
        open_.counted += 2;
}

inline void TimelineRecorder::Reach(int direction, Index cell, Index from, std::int32_t value,
                                    Outcome how) {
    if (stopped_)
        return;
    Event(NewEntry(cell, value, entryOf_[from]), CellMark::Frontier);
    SetOutcome(direction, how);
    if (how == Outcome::Added)
        open_.counted += 2;
}

inline void TimelineRecorder::Take(Index cell, bool back) {
    if (stopped_)
        return;
    open_.entry = entryOf_[cell];
    Event(open_.entry, back ? CellMark::ClosedBack : CellMark::Closed);
    open_.detail = back;
    open_.counted = 1;
}

inline void TimelineRecorder::Push(int direction, Index cell, Index from, std::int64_t frontier) {
    if (stopped_)
        return;
    SetOutcome(direction, Outcome::Added);
    // `cell` is the neighbour of `from` in `direction`, which gives its
    // place without working it out from its index.
    const std::int32_t parent = entryOf_[from];
    const TimelineEntry below = record_.entries[parent];
    open_.entry =
        NewEntry(cell, {below.cell.x + kStepX[direction], below.cell.y + kStepY[direction]},
                 below.value + 1, parent);
    Event(open_.entry, CellMark::Frontier);
    open_.counted = 2;
    Close(StepKind::Push, frontier, true);
}

inline void TimelineRecorder::Backtrack(Index cell, Index top, std::int64_t frontier, bool cutOff) {
    if (stopped_)
        return;
    open_.detail = cutOff;
    open_.entry = entryOf_[cell];
    open_.other = top == SearchArea::kNone ? -1 : entryOf_[top];
    if (top == SearchArea::kNone)
        root_ = -1;
    Event(open_.entry, CellMark::Closed);
    Close(StepKind::Backtrack, frontier);
}

inline void TimelineRecorder::Close(StepKind kind, std::int64_t frontier, bool places) {
    if (stopped_)
        return;
    if (static_cast<std::int32_t>(record_.steps.size()) >= stepLimit_) {
        Drop();
        return;
    }
    // A cell counts as expanded at the step that works on it: the take of a
    // queue, or for the searches that place a cell and go on from it (the
    // depth-first ones, the wall follower) the step after the one that
    // placed it. So no search has expanded a cell at its first step.
    open_.counted |= static_cast<std::uint8_t>(placed_);
    placed_ = places;
    if (record_.steps.size() % TimelineRecord::kCountsEvery == 0)
        record_.counts.push_back(counts_);
    counts_.expanded += open_.counted & 1;
    counts_.added += open_.counted >> 1;
    counts_.frontier = frontier;
    counts_.largest = std::max(counts_.largest, frontier);
    counts_.pushes += kind == StepKind::Push;
    counts_.backtracks += kind == StepKind::Backtrack;
    counts_.moves += kind == StepKind::Move;
    // Field by field: the calls before wrote the open step's fields one by
    // one a moment ago, and a copy of the whole would wait for each write.
    TimelineStep& step = record_.steps.emplace_back();
    step.kind = kind;
    step.detail = open_.detail;
    step.counted = open_.counted;
    step.order = open_.order;
    step.outcomes = open_.outcomes;
    step.entry = open_.entry;
    step.other = open_.other;
    step.eventsEnd = static_cast<std::int32_t>(record_.events.size());
    step.frontier = static_cast<std::int32_t>(
        std::min<std::int64_t>(frontier, std::numeric_limits<std::int32_t>::max()));
    open_ = TimelineStep();
}

// Records nothing: the searches run without a recorder through it, and every
// call compiles to nothing.
struct NoRecorder {
    using Index = SearchArea::Index;
    static constexpr bool kOn = false;
    void Order(std::uint8_t) {}
    void Refuse(int, Index, Outcome) {}
    void Add(int, Index, Index, bool = false, Outcome = Outcome::Added) {}
    void Reach(int, Index, Index, std::int32_t, Outcome = Outcome::Added) {}
    void Met(int) {}
    void Start(Index, std::int64_t, bool = false, bool = false) {}
    void Take(Index, bool = false) {}
    void End(std::int64_t) {}
    void Push(int, Index, Index, std::int64_t) {}
    void Backtrack(Index, Index, std::int64_t, bool = false) {}
    void Round(Index, std::int32_t) {}
    void Stand(Index, int, std::uint8_t) {}
    void Move(int, Index, int, std::uint8_t, bool) {}
    void Meet(Index, Index, bool, std::int64_t) {}
    void Arrive(Index, const std::vector<Cell>&, std::int64_t) {}
    void NoPath(std::int64_t) {}
    void Circle(Index) {}
    void Shortcut(std::int32_t, std::int32_t, std::int32_t) {}
    void PassEnd(std::int32_t, std::int32_t, std::int32_t) {}
};
