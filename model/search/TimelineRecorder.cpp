// SPDX-License-Identifier: MIT
#include "model/search/TimelineRecorder.h"

#include "model/search/Directions.h"

#include <algorithm>
#include <limits>

void TimelineRecorder::Begin(const SearchArea& area, const Grid& map,
                             const SearchSettings& settings) {
    area_ = &area;
    record_ = TimelineRecord();
    record_.settings = settings;
    record_.start = area.startCell();
    record_.destination = area.destinationCell();
    record_.columns = map.columns();
    record_.rows = map.rows();
    record_.area = map.Corner(area.columns(), area.rows());
    entryOf_.assign(area.size(), -1);
    open_ = TimelineStep();
    counts_ = SearchCounts();
    lastMove_ = -1;
    stopped_ = false;
}

std::int32_t TimelineRecorder::NewEntry(Index cell, std::int32_t value, std::int32_t parent) {
    if (stopped_)
        return -1;
    const auto entry = static_cast<std::int32_t>(record_.entries.size());
    record_.entries.push_back({area_->CellOf(cell), value, parent});
    entryOf_[cell] = entry;
    return entry;
}

std::int32_t TimelineRecorder::Child(Index cell, Index from) {
    const std::int32_t parent = entryOf_[from];
    return NewEntry(cell, record_.entries[parent].value + 1, parent);
}

void TimelineRecorder::Event(std::int32_t entry, CellMark mark, std::uint8_t headings) {
    if (!stopped_)
        record_.events.push_back({entry, mark, headings});
}

void TimelineRecorder::SetOutcome(int direction, Outcome outcome) {
    const int shift = 4 * direction;
    open_.outcomes = static_cast<std::uint16_t>((open_.outcomes & ~(0xf << shift)) |
                                                (static_cast<int>(outcome) << shift));
}

void TimelineRecorder::Refuse(int direction, Index from, Outcome why) {
    if (stopped_)
        return;
    if (why == Outcome::Wall) {
        const Cell at = area_->CellOf(from);
        why = area_->Refusal({at.x + kStepX[direction], at.y + kStepY[direction]});
    }
    SetOutcome(direction, why);
}

void TimelineRecorder::Add(int direction, Index cell, Index from, bool back, Outcome how) {
    if (stopped_)
        return;
    Event(Child(cell, from), back ? CellMark::FrontierBack : CellMark::Frontier);
    SetOutcome(direction, how);
    if (how == Outcome::Added)
        open_.counted += 2;
}

void TimelineRecorder::Start(Index cell, std::int64_t frontier, bool back, bool entered) {
    open_.entry = NewEntry(cell, 0, -1);
    Event(open_.entry, back ? CellMark::FrontierBack : CellMark::Frontier);
    open_.detail = back;
    open_.counted = entered ? 3 : 2;
    Close(StepKind::Start, frontier);
}

void TimelineRecorder::Take(Index cell, bool back) {
    if (stopped_)
        return;
    open_.entry = entryOf_[cell];
    Event(open_.entry, back ? CellMark::ClosedBack : CellMark::Closed);
    open_.detail = back;
    open_.counted = 1;
}

void TimelineRecorder::Push(int direction, Index cell, Index from, std::int64_t frontier) {
    if (stopped_)
        return;
    SetOutcome(direction, Outcome::Added);
    open_.entry = Child(cell, from);
    Event(open_.entry, CellMark::Frontier);
    open_.counted = 3;
    Close(StepKind::Push, frontier);
}

void TimelineRecorder::Backtrack(Index cell, Index top, std::int64_t frontier, bool cutOff) {
    if (stopped_)
        return;
    open_.detail = cutOff;
    open_.entry = entryOf_[cell];
    open_.other = top == SearchArea::kNone ? -1 : entryOf_[top];
    Event(open_.entry, CellMark::Closed);
    Close(StepKind::Backtrack, frontier);
}

void TimelineRecorder::Round(Index start, std::int32_t limit) {
    open_.entry = NewEntry(start, 0, -1);
    open_.other = limit;
    Event(open_.entry, CellMark::Frontier);
    open_.counted = 3;
    Close(StepKind::Round, 1);
}

void TimelineRecorder::Stand(Index cell, int heading, std::uint8_t headings) {
    open_.entry = lastMove_ = NewEntry(cell, heading, -1);
    Event(open_.entry, CellMark::Visited, headings);
    open_.detail = static_cast<std::uint8_t>(heading);
    open_.counted = 3;
    Close(StepKind::Start, 0);
}

void TimelineRecorder::Move(int direction, Index cell, int turn, std::uint8_t headings,
                            bool firstVisit) {
    if (stopped_)
        return;
    SetOutcome(direction, Outcome::Added);
    open_.entry = lastMove_ = NewEntry(cell, direction, lastMove_);
    Event(open_.entry, CellMark::Visited, headings);
    open_.detail = static_cast<std::uint8_t>(direction | turn << 2);
    open_.counted = firstVisit ? 3 : 1;
    Close(StepKind::Move, 0);
}

void TimelineRecorder::Meet(Index taken, Index reached, bool back, std::int64_t frontier) {
    if (stopped_)
        return;
    open_.entry = entryOf_[taken];
    open_.other = entryOf_[reached];
    open_.detail = back;
    Close(StepKind::Meet, frontier);
}

void TimelineRecorder::Arrive(Index cell, const std::vector<Cell>& path, std::int64_t frontier) {
    if (stopped_)
        return;
    open_.entry = entryOf_[cell];
    record_.pathBefore = path;
    Close(StepKind::Arrive, frontier);
}

void TimelineRecorder::NoPath(std::int64_t frontier) {
    Close(StepKind::NoPath, frontier);
}

void TimelineRecorder::Circle(Index) {
    open_.entry = lastMove_;
    Close(StepKind::Circle, 0);
}

void TimelineRecorder::Shortcut(std::int32_t pass, std::int32_t from, std::int32_t to) {
    open_.entry = from;
    open_.other = to;
    open_.detail = static_cast<std::uint8_t>(std::min(pass, 255));
    Close(StepKind::Shortcut, counts_.frontier);
}

void TimelineRecorder::PassEnd(std::int32_t pass, std::int32_t before, std::int32_t after) {
    open_.entry = before;
    open_.other = after;
    open_.detail = static_cast<std::uint8_t>(std::min(pass, 255));
    Close(StepKind::PassEnd, counts_.frontier);
}

void TimelineRecorder::Close(StepKind kind, std::int64_t frontier) {
    if (stopped_)
        return;
    if (static_cast<std::int32_t>(record_.steps.size()) >= stepLimit_) {
        stopped_ = true;
        record_ = TimelineRecord();
        entryOf_ = {};
        return;
    }
    if (record_.steps.size() % TimelineRecord::kCountsEvery == 0)
        record_.counts.push_back(counts_);
    counts_.expanded += open_.counted & 1;
    counts_.added += open_.counted >> 1;
    counts_.frontier = frontier;
    counts_.largest = std::max(counts_.largest, frontier);
    counts_.pushes += kind == StepKind::Push;
    counts_.backtracks += kind == StepKind::Backtrack;
    open_.kind = kind;
    open_.frontier = static_cast<std::int32_t>(
        std::min<std::int64_t>(frontier, std::numeric_limits<std::int32_t>::max()));
    open_.eventsEnd = static_cast<std::int32_t>(record_.events.size());
    record_.steps.push_back(open_);
    open_ = TimelineStep();
}

TimelineRecord TimelineRecorder::Finish(const std::vector<Cell>& path) {
    entryOf_ = {};
    if (stopped_)
        return TimelineRecord();
    record_.path = path;
    record_.totals = counts_;
    // The events of each cell, in their order: counted, then placed.
    const Grid& area = record_.area;
    const auto cells = static_cast<std::size_t>(area.columns()) * area.rows();
    record_.cellFirst.assign(cells + 1, 0);
    const auto slot = [&](const TimelineEvent& event) -> std::int64_t {
        const Cell cell = record_.entries[event.entry].cell;
        if (!area.contains(cell.x, cell.y))
            return -1;
        return static_cast<std::int64_t>(cell.x) * area.rows() + cell.y;
    };
    for (const TimelineEvent& event : record_.events)
        if (const std::int64_t i = slot(event); i >= 0)
            ++record_.cellFirst[i + 1];
    for (std::size_t i = 0; i < cells; ++i)
        record_.cellFirst[i + 1] += record_.cellFirst[i];
    record_.cellEvents.resize(record_.cellFirst[cells]);
    std::vector<std::int32_t> next(record_.cellFirst.begin(), record_.cellFirst.end() - 1);
    for (std::size_t e = 0; e < record_.events.size(); ++e)
        if (const std::int64_t i = slot(record_.events[e]); i >= 0)
            record_.cellEvents[next[i]++] = static_cast<std::int32_t>(e);
    return std::move(record_);
}
