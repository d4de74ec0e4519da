// SPDX-License-Identifier: MIT
#pragma once

#include "model/search/SearchArea.h"
#include "model/search/TimelineRecord.h"

#include <cstdint>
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
    void Begin(const SearchArea& area, const Grid& map, const SearchSettings& settings);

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
    void Arrive(Index cell, const std::vector<Cell>& path, std::int64_t frontier);
    void NoPath(std::int64_t frontier);
    void Circle(Index cell);
    // The loop elimination: pass `pass` keeps point `from` and drops those
    // before point `to`; a pass ends having made `before` steps `after`.
    void Shortcut(std::int32_t pass, std::int32_t from, std::int32_t to);
    void PassEnd(std::int32_t pass, std::int32_t before, std::int32_t after);

    bool stopped() const { return stopped_; }
    // The record, with its per-cell index, once the search has ended; empty
    // when stopped.
    TimelineRecord Finish(const std::vector<Cell>& path);

  private:
    std::int32_t NewEntry(Index cell, std::int32_t value, std::int32_t parent);
    // A new entry for `cell` one deeper than the latest of `from`.
    std::int32_t Child(Index cell, Index from);
    void Event(std::int32_t entry, CellMark mark, std::uint8_t headings = 0);
    void SetOutcome(int direction, Outcome outcome);
    void Close(StepKind kind, std::int64_t frontier);

    const SearchArea* area_ = nullptr;
    TimelineRecord record_;
    TimelineStep open_;
    SearchCounts counts_;
    // The latest entry of each cell, by SearchArea index.
    std::vector<std::int32_t> entryOf_;
    std::int32_t lastMove_ = -1;
    std::int32_t stepLimit_;
    bool stopped_ = false;
};

// Records nothing: the searches run without a recorder through it, and every
// call compiles to nothing.
struct NoRecorder {
    using Index = SearchArea::Index;
    static constexpr bool kOn = false;
    void Order(std::uint8_t) {}
    void Refuse(int, Index, Outcome) {}
    void Add(int, Index, Index, bool = false, Outcome = Outcome::Added) {}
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
