// SPDX-License-Identifier: MIT
#include "model/search/TimelineRecorder.h"

#include <algorithm>
#include <limits>
#include <utility>

void TimelineRecorder::Begin(const SearchArea& area, const Grid& map,
                             const SearchSettings& settings, TimelineRecord spent) {
    area_ = &area;
    // Emptied, not replaced: the vectors keep their memory.
    record_ = std::move(spent);
    record_.steps.clear();
    record_.entries.clear();
    record_.events.clear();
    record_.counts.clear();
    record_.cellFirst.clear();
    record_.cellEvents.clear();
    record_.pathBefore.clear();
    record_.path.clear();
    record_.totals = SearchCounts();
    record_.settings = settings;
    record_.start = area.startCell();
    record_.destination = area.destinationCell();
    record_.columns = map.columns();
    record_.rows = map.rows();
    record_.area.CopyCorner(map, area.columns(), area.rows());
    entryOf_.assign(area.size(), -1);
    open_ = TimelineStep();
    counts_ = SearchCounts();
    lastMove_ = -1;
    stopped_ = false;
}

void TimelineRecorder::Start(Index cell, std::int64_t frontier, bool back, bool entered) {
    open_.entry = NewEntry(cell, 0, -1);
    Event(open_.entry, back ? CellMark::FrontierBack : CellMark::Frontier);
    open_.detail = back;
    open_.counted = entered ? 3 : 2;
    Close(StepKind::Start, frontier);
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

void TimelineRecorder::Arrive(Index cell, std::vector<Cell>&& path, std::int64_t frontier) {
    if (stopped_)
        return;
    open_.entry = entryOf_[cell];
    record_.pathBefore.swap(path);
    path.clear();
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

void TimelineRecorder::Drop() {
    stopped_ = true;
    record_ = TimelineRecord();
    entryOf_ = {};
}

TimelineRecord TimelineRecorder::Finish(const std::vector<Cell>& path) {
    if (!stopped_)
        record_.path = path;
    return Seal();
}

TimelineRecord TimelineRecorder::Finish(std::vector<Cell>&& path) {
    if (!stopped_) {
        record_.path.swap(path);
        path.clear();
    }
    return Seal();
}

TimelineRecord TimelineRecorder::Seal() {
    // The entries' index stays for the next search: it is no larger than
    // the cell index built below without a copy of its own.
    if (stopped_)
        return TimelineRecord();
    record_.totals = counts_;
    // The events of each cell, in their order: counted, then placed. The
    // starts end at the last cell with events: a search that saw a corner
    // of a large area pays for that corner only.
    // The sizes and lists are read into locals first: the loops' writes
    // could otherwise be taken to change them, and have them read again.
    const std::int32_t columns = record_.area.columns();
    const std::int32_t rows = record_.area.rows();
    const TimelineEntry* const entries = record_.entries.data();
    const std::vector<TimelineEvent>& events = record_.events;
    const auto slot = [=](const TimelineEvent& event) -> std::int64_t {
        const Cell cell = entries[event.entry].cell;
        if (cell.x < 0 || cell.y < 0 || cell.x >= columns || cell.y >= rows)
            return -1;
        return static_cast<std::int64_t>(cell.x) * rows + cell.y;
    };
    std::vector<std::int32_t>& starts = record_.cellFirst;
    starts.assign(static_cast<std::size_t>(columns) * rows + 1, 0);
    std::int32_t* const counts = starts.data();
    std::size_t cells = 0;
    for (const TimelineEvent& event : events) {
        if (const std::int64_t i = slot(event); i >= 0) {
            ++counts[i + 1];
            cells = std::max(cells, static_cast<std::size_t>(i) + 1);
        }
    }
    starts.resize(cells + 1);
    for (std::size_t i = 0; i < cells; ++i)
        starts[i + 1] += starts[i];
    record_.cellEvents.resize(starts[cells]);
    // Each cell's start serves as the place of its next event, which moves
    // it on to the next cell's start; shifted back one cell, they are
    // starts again.
    std::int32_t* const next = starts.data();
    std::int32_t* const placed = record_.cellEvents.data();
    const auto total = static_cast<std::int32_t>(events.size());
    for (std::int32_t e = 0; e < total; ++e)
        if (const std::int64_t i = slot(events[e]); i >= 0)
            placed[next[i]++] = e;
    std::copy_backward(starts.begin(), starts.end() - 1, starts.end());
    starts[0] = 0;
    return std::move(record_);
}
