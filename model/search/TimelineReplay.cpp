// SPDX-License-Identifier: MIT
#include "model/search/TimelineReplay.h"

#include "model/search/DepthFirst.h"
#include "model/search/Directions.h"
#include "model/search/SearchDescriptor.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <tuple>

namespace {

// Shows a recorded search as it stood at a chosen step. The constructor sorts the events by cell
// and goes to step 0; from then on Seek moves the position and keeps shown_ (the latest event of
// each cell, -1 for none) and marks_ in agreement with it. Seek picks the cheapest way there:
// forward over new events, back over undone ones, or a rebuild of each cell. The queries read that
// state, the current step and, where needed, the steps before it. The path's loop elimination is
// replayed alongside, from the arrival on.
const std::vector<Cell> kNoPath;

} // namespace

TimelineReplay::TimelineReplay(const TimelineRecord& record)
    : record_(record), marks_(record.area.columns(), record.area.rows()),
      shown_(static_cast<std::size_t>(record.area.columns()) * record.area.rows(), -1) {
    // The rounds are gathered in rising order, which the binary search in RoundOf needs.
    for (std::int32_t i = 0; i < stepCount(); ++i) {
        if (record.steps[i].kind == StepKind::Round)
            rounds_.push_back(i);
        if (record.steps[i].kind == StepKind::Arrive)
            arrival_ = i;
    }
    // Has to come before Seek, whose first call rebuilds each cell from this index.
    IndexCells();
    Seek(0);
}

// Groups the events by cell with a counting sort: those of slot i lie in cellEvents_ from
// cellFirst_[i] up to, not including, cellFirst_[i + 1]. With three slots and events 0, 1, 2 in
// slots 0, 2, 0, cellFirst_ becomes 0, 2, 2, 3 and cellEvents_ 0, 2, 1.
void TimelineReplay::IndexCells() {
    // Counted, then placed.
    const Grid& area = record_.area;
    const auto cells = static_cast<std::size_t>(area.columns()) * area.rows();
    const auto slot = [&](const TimelineEvent& event) -> std::int64_t {
        const Cell cell = record_.entries[event.entry].cell;
        if (!area.contains(cell.x, cell.y))
            return -1;
        // Column by column. This must be the numbering of marks_.IndexOf too, as Show is given
        // slots from both.
        return static_cast<std::int64_t>(cell.x) * area.rows() + cell.y;
    };
    cellFirst_.assign(cells + 1, 0);
    // Each count goes one place up, so that the running sum below turns it into the start of the
    // slot after.
    for (const TimelineEvent& event : record_.events)
        if (const std::int64_t i = slot(event); i >= 0)
            ++cellFirst_[i + 1];
    for (std::size_t i = 0; i < cells; ++i)
        cellFirst_[i + 1] += cellFirst_[i];
    cellEvents_.resize(cellFirst_[cells]);
    std::vector<std::int32_t> next(cellFirst_.begin(), cellFirst_.end() - 1);
    // Going through the events in order leaves each cell's list rising, which the binary search in
    // Show relies on.
    for (std::size_t e = 0; e < record_.events.size(); ++e)
        if (const std::int64_t i = slot(record_.events[e]); i >= 0)
            cellEvents_[next[i]++] = static_cast<std::int32_t>(e);
}

// Gives the first event of the round that step `index` belongs to, or 0 when no round has begun.
// With rounds at steps 0 and 40, step 57 belongs to the one at 40, whose events begin where those
// of step 39 end.
std::int32_t TimelineReplay::RoundOf(std::int32_t index) const {
    const auto after = std::upper_bound(rounds_.begin(), rounds_.end(), index);
    return after == rounds_.begin() ? 0 : EventsUpTo(*(after - 1) - 1);
}

// Sets a slot to its last event before `end`. An event older than `round` does not count, as each
// round starts on a blank grid: with events 3, 8 and 20 and end 15, the slot shows 8 if the round
// began at 5, and is unseen if it began at 10.
void TimelineReplay::Show(std::size_t slot, std::int32_t end, std::int32_t round) {
    const auto first = cellEvents_.begin() + cellFirst_[slot];
    const auto last = cellEvents_.begin() + cellFirst_[slot + 1];
    const auto after = std::lower_bound(first, last, end);
    if (after == first || *(after - 1) < round) {
        shown_[slot] = -1;
        marks_[slot] = CellMark::Unseen;
    } else {
        shown_[slot] = *(after - 1);
        marks_[slot] = record_.events[shown_[slot]].mark;
    }
}

void TimelineReplay::Seek(std::int32_t index) {
    // Without steps the upper bound of the clamp below would be less than its lower one, which
    // std::clamp does not allow.
    if (record_.steps.empty())
        return;
    index = std::clamp(index, 0, stepCount() - 1);
    if (index == index_)
        return;
    const std::int32_t from = index_;
    const std::int64_t events = std::abs(std::int64_t{EventsUpTo(index)} - EventsUpTo(index_));
    // Forward and Back cannot cross a round, as neither wipes the marks of cells the new round has
    // not touched. Past one event per cell a rebuild is the shorter way: on a 10 by 10 area, 250
    // events apart means looking at 100 slots instead.
    if (index_ < 0 || RoundOf(index) != RoundOf(index_) ||
        events > static_cast<std::int64_t>(shown_.size()))
        Rebuild(index);
    else if (index > index_)
        Forward(index);
    else
        Back(index);
    // Set only now, because Forward and Back read index_ as the position they come from.
    index_ = index;
    FollowElimination(from, index);
}

void TimelineReplay::Rebuild(std::int32_t index) {
    const std::int32_t end = EventsUpTo(index);
    const std::int32_t round = RoundOf(index);
    for (std::size_t slot = 0; slot < shown_.size(); ++slot)
        Show(slot, end, round);
}

void TimelineReplay::Forward(std::int32_t index) {
    for (std::int32_t e = EventsUpTo(index_); e < EventsUpTo(index); ++e) {
        const Cell cell = EntryOf(e).cell;
        // A cell beyond the area has entries and events but no slot to show them in.
        if (!marks_.contains(cell))
            continue;
        const std::size_t slot = marks_.IndexOf(cell);
        shown_[slot] = e;
        marks_[slot] = record_.events[e].mark;
    }
}

// An event does not say what it replaced, so each cell touched since is looked up again with Show.
// The loop runs from the last event down to `end`: from 12 back to 9 it visits 11, 10 and 9. A
// cell met twice just gets the same answer again.
void TimelineReplay::Back(std::int32_t index) {
    const std::int32_t end = EventsUpTo(index);
    const std::int32_t round = RoundOf(index);
    for (std::int32_t e = EventsUpTo(index_); e-- > end;) {
        const Cell cell = EntryOf(e).cell;
        if (marks_.contains(cell))
            Show(marks_.IndexOf(cell), end, round);
    }
}

void TimelineReplay::FollowElimination(std::int32_t from, std::int32_t index) {
    if (arrival_ < 0 || index < arrival_) {
        // The second test matters for a search that never arrived: with arrival_ at -1 the first
        // would hold for any position.
        if (from >= arrival_ && arrival_ >= 0)
            elimination_.Reset();
        return;
    }
    // Shortcuts are applied forwards only, so a step back starts again from the path as it
    // arrived. With the arrival at step 50, going from 60 to 55 replays 51 to 55; going from 60 to
    // 62 just adds 61 and 62.
    if (from < arrival_ || index < from) {
        elimination_.Reset();
        elimination_.Arrive(record_.pathBefore);
        from = arrival_;
    }
    for (std::int32_t i = from + 1; i <= index; ++i) {
        const TimelineStep& s = record_.steps[i];
        if (s.kind == StepKind::Shortcut)
            elimination_.Shortcut(s.detail, s.entry, s.other);
        else if (s.kind == StepKind::PassEnd)
            elimination_.PassEnd(s.detail);
    }
}

// Searches back from the current step, itself included, for the nearest step of one of the kinds;
// -1 if there is none. The cost grows with the distance to it.
template <typename... Kinds> std::int32_t TimelineReplay::Latest(Kinds... kinds) const {
    for (std::int32_t i = index_; i >= 0; --i)
        if (((record_.steps[i].kind == kinds) || ...))
            return i;
    return -1;
}

// The cell the search is at once the step is done. After a backtrack that is the new top of the
// stack, not the cell left, and none if the stack is empty.
std::optional<Cell> TimelineReplay::current() const {
    const TimelineStep& s = step();
    switch (s.kind) {
    case StepKind::Backtrack:
        if (s.other < 0)
            return std::nullopt;
        return record_.entries[s.other].cell;
    case StepKind::Meet:
        return record_.entries[s.other].cell;
    // The elimination's steps keep path positions or step numbers in entry, which must not be
    // looked up among the entries.
    case StepKind::NoPath:
    case StepKind::Shortcut:
    case StepKind::PassEnd:
        return std::nullopt;
    default:
        if (s.entry < 0)
            return std::nullopt;
        return record_.entries[s.entry].cell;
    }
}

// The cell the step is about. It differs from current() at a backtrack, where this is the cell
// left, and at a meeting, where this is the cell taken.
std::optional<Cell> TimelineReplay::cell() const {
    const TimelineStep& s = step();
    if (s.kind == StepKind::NoPath || s.kind == StepKind::Shortcut || s.kind == StepKind::PassEnd ||
        s.entry < 0)
        return std::nullopt;
    return record_.entries[s.entry].cell;
}

std::vector<Neighbour> TimelineReplay::neighbours() const {
    std::vector<Neighbour> tried;
    const TimelineStep& s = step();
    if (s.outcomes == 0 || s.entry < 0)
        return tried;
    // The cell whose neighbours were tried: the one taken or left, or the
    // one a push or move came from.
    const TimelineEntry& entry = record_.entries[s.entry];
    const bool fromParent = s.kind == StepKind::Push || s.kind == StepKind::Move;
    // The entry of a push or move is the cell arrived at, while the tries were made from its
    // parent.
    const Cell from = fromParent && entry.parent >= 0 ? record_.entries[entry.parent].cell
                      : fromParent                    ? record_.start
                                                      : entry.cell;
    for (int rank = 0; rank < 4; ++rank) {
        // The order packs four directions, two bits each, the first tried lowest: 27 is 00 01 10
        // 11 in binary and reads as 3, 2, 1, 0.
        const int k = (s.order >> (2 * rank)) & 3;
        if (s.OutcomeOf(k) != Outcome::NotTried)
            tried.push_back({k, {from.x + kStepX[k], from.y + kStepY[k]}, s.OutcomeOf(k)});
    }
    return tried;
}

CellValue TimelineReplay::value(Cell cell) const {
    CellValue value;
    if (!marks_.contains(cell) || shown_[marks_.IndexOf(cell)] < 0)
        return value;
    // Entries made by Stand and Move hold a heading as their value, so it is passed on as a depth
    // only for an algorithm that keeps values.
    if (SearchDescriptor::Of(record_.settings.algorithm).values != KeptValues::None)
        value.depth = EntryOf(shown_[marks_.IndexOf(cell)]).value;
    // Steps across plus steps down: from (2, 3) to (5, 1) that is 3 + 2 = 5.
    value.h = std::abs(cell.x - record_.destination.x) + std::abs(cell.y - record_.destination.y);
    // A square root, not std::hypot: the C libraries' hypot differ in the
    // last bit, and the WebAssembly build would print other digits.
    value.distance = DepthFirst::Distance(cell, record_.destination);
    return value;
}

std::optional<Cell> TimelineReplay::reachedFrom(Cell cell) const {
    if (!marks_.contains(cell) || shown_[marks_.IndexOf(cell)] < 0)
        return std::nullopt;
    // The parent of the entry shown now, so the answer changes when a later step reaches the cell
    // again from elsewhere.
    const std::int32_t parent = EntryOf(shown_[marks_.IndexOf(cell)]).parent;
    if (parent < 0)
        return std::nullopt;
    return record_.entries[parent].cell;
}

std::vector<FrontierItem> TimelineReplay::frontier() const {
    std::vector<FrontierItem> items;
    const SearchDescriptor& search = SearchDescriptor::Of(record_.settings.algorithm);
    if (search.frontier == FrontierKind::None)
        return items;
    if (search.frontier == FrontierKind::Stack) {
        // The stack: the top's chain of entries down to the start. After no
        // path the search has left the start too, whether or not it said so
        // in a step of its own.
        if (step().kind == StepKind::NoPath)
            return items;
        // The latest step that changed the stack decides what is on it.
        const std::int32_t top =
            Latest(StepKind::Start, StepKind::Push, StepKind::Backtrack, StepKind::Round);
        if (top < 0)
            return items;
        const TimelineStep& s = record_.steps[top];
        // A backtrack that emptied the stack has other at -1, and the loop does not run.
        for (std::int32_t e = s.kind == StepKind::Backtrack ? s.other : s.entry; e >= 0;
             e = record_.entries[e].parent) {
            const TimelineEntry& entry = record_.entries[e];
            items.push_back({entry.cell, value(entry.cell)});
            // The depth comes from the entry on the chain, since value() gives none for a cell
            // beyond the area.
            items.back().value.depth = entry.value;
        }
        // The chain was walked from the top down; the list is given from the start up.
        std::reverse(items.begin(), items.end());
        return items;
    }
    // The open cells, each with the entry it shows: its insertion number.
    std::vector<std::pair<std::int32_t, FrontierItem>> open;
    for (std::size_t slot = 0; slot < shown_.size(); ++slot) {
        const CellMark mark = marks_[slot];
        if (mark != CellMark::Frontier && mark != CellMark::FrontierBack)
            continue;
        const std::int32_t entry = record_.events[shown_[slot]].entry;
        const Cell cell = record_.entries[entry].cell;
        open.push_back({entry, {cell, value(cell), mark == CellMark::FrontierBack}});
    }
    // A start beyond the area is in the frontier until it is taken.
    if (!marks_.contains(record_.start) && Latest(StepKind::Take) < 0)
        open.push_back({0, {record_.start, {0, 0, 0}, false}});
    // Ordered as the search takes them: by its value (A*: f; Dijkstra: g; greedy: the
    // square distance, exact as the search orders), then by its tie-break
    // (A*: h; the queues: the start's side first), then by insertion.
    const Cell goal = record_.destination;
    const auto key = [&](const std::pair<std::int32_t, FrontierItem>& item) {
        const CellValue& v = item.second.value;
        const Cell c = item.second.cell;
        std::int64_t first = 0;
        switch (search.values) {
        case KeptValues::GHF:
            first = v.depth + v.h;
            break;
        case KeptValues::H: {
            // Widened before the subtraction, so that the squares are worked out in 64 bits. From
            // (1, 2) to (4, 6) the key is 9 + 16 = 25.
            const std::int64_t dx = std::int64_t{c.x} - goal.x;
            const std::int64_t dy = std::int64_t{c.y} - goal.y;
            first = dx * dx + dy * dy;
            break;
        }
        case KeptValues::G:
            // Dijkstra's open set is ordered by g; the queues keep their
            // order of insertion.
            if (search.frontier == FrontierKind::PriorityQueue)
                first = v.depth;
            break;
        case KeptValues::Depth:
        case KeptValues::None:
            break;
        }
        std::int64_t second = 0;
        switch (search.ties) {
        case TieBreak::SmallerH:
            second = v.h;
            break;
        case TieBreak::StartSideFirst:
            // False sorts before true, which puts the start's side ahead.
            second = item.second.back;
            break;
        case TieBreak::Directions:
        case TieBreak::Older:
        case TieBreak::LeftHand:
            break;
        }
        // Entry numbers differ between items, so no two keys are equal and the unstable std::sort
        // still gives one fixed order. A cell updated in the frontier has a new entry and ranks by
        // that.
        return std::tuple<std::int64_t, std::int64_t, std::int32_t>(first, second, item.first);
    };
    std::sort(open.begin(), open.end(),
              [&](const auto& a, const auto& b) { return key(a) < key(b); });
    for (auto& item : open)
        items.push_back(item.second);
    return items;
}

// Empty before the arrival; after it, the path as far as the elimination has shortened it by the
// current step.
std::vector<Cell> TimelineReplay::path() const {
    if (arrival_ < 0 || index_ < arrival_)
        return {};
    return elimination_.path();
}

const std::vector<Cell>& TimelineReplay::pathBefore() const {
    // Both choices are lasting objects, so the reference returned does not point at a temporary.
    return arrival_ >= 0 && index_ >= arrival_ ? record_.pathBefore : kNoPath;
}

SearchCounts TimelineReplay::counts() const {
    // Close stores the counts before it adds the step that opens a chunk, so the sum starts with
    // that step itself. Were a chunk 100 steps, step 257 would take the counts of chunk 2 and add
    // steps 200 to 257.
    const std::int32_t chunk = index_ / TimelineRecord::kCountsEvery;
    SearchCounts counts = record_.counts[chunk];
    for (std::int32_t i = chunk * TimelineRecord::kCountsEvery; i <= index_; ++i) {
        const TimelineStep& s = record_.steps[i];
        counts.expanded += s.counted & 1;
        counts.added += s.counted >> 1;
        counts.largest = std::max<std::int64_t>(counts.largest, s.frontier);
        counts.pushes += s.kind == StepKind::Push;
        counts.backtracks += s.kind == StepKind::Backtrack;
        counts.moves += s.kind == StepKind::Move;
    }
    // The frontier's size is a state and not a sum, so the current step alone gives it.
    counts.frontier = step().frontier;
    return counts;
}

std::optional<EliminationStep> TimelineReplay::elimination() const {
    const TimelineStep& s = step();
    if (s.kind != StepKind::Shortcut && s.kind != StepKind::PassEnd)
        return std::nullopt;
    // For a shortcut the last two are the point kept and the point joined to it; for the end of a
    // pass, the number of steps before and after.
    return EliminationStep{s.detail, s.entry, s.other};
}

std::int32_t TimelineReplay::limit() const {
    const std::int32_t round = Latest(StepKind::Round);
    return round < 0 ? -1 : record_.steps[round].other;
}

// Once the sides have met, later steps keep giving the same pair: the cell taken first, then the
// one reached.
std::optional<std::pair<Cell, Cell>> TimelineReplay::meeting() const {
    const std::int32_t meet = Latest(StepKind::Meet);
    if (meet < 0)
        return std::nullopt;
    const TimelineStep& s = record_.steps[meet];
    return std::pair(record_.entries[s.entry].cell, record_.entries[s.other].cell);
}

int TimelineReplay::heading() const {
    // Only a search without a frontier walks, and faces a way.
    if (SearchDescriptor::Of(record_.settings.algorithm).frontier != FrontierKind::None)
        return -1;
    const std::int32_t moved = Latest(StepKind::Start, StepKind::Move);
    // The low two bits are the heading for both kinds: a move stored as 13 gives 13 & 3 = 1, and
    // turn() gets 13 >> 2 = 3 from the same byte.
    return moved < 0 ? -1 : record_.steps[moved].detail & 3;
}

int TimelineReplay::turn() const {
    return step().kind == StepKind::Move ? step().detail >> 2 : -1;
}

std::uint8_t TimelineReplay::headings(Cell cell) const {
    if (!marks_.contains(cell) || shown_[marks_.IndexOf(cell)] < 0)
        return 0;
    // Each event carries the full set of headings as it was then, so the one shown is enough, also
    // after stepping back.
    return record_.events[shown_[marks_.IndexOf(cell)]].headings;
}
