// SPDX-License-Identifier: MIT
#include "model/search/TimelineRecorder.h"

#include <algorithm>
#include <limits>
#include <utility>

// Writes down a search as it runs, one step at a time. Calls such as Add or Refuse fill the open
// step, and the call that names the step passes it to Close, which appends it, updates the running
// counts and starts a blank one. Entries are linked to the entry they were reached from, and
// entryOf_ holds the latest entry of each cell. Begin has to come first, since it sets the area
// and sizes that index; Finish hands the record out once. After Drop, stopped_ turns the remaining
// calls into no-ops until the next Begin.
void TimelineRecorder::Begin(const SearchArea& area, const Grid& map,
                             const SearchSettings& settings, TimelineRecord spent) {
    // Only the address is kept, and NewEntry and Refuse read through it, so the area must outlive
    // the recording.
    area_ = &area;
    // Emptied, not replaced: the vectors keep their memory.
    record_ = std::move(spent);
    record_.steps.clear();
    record_.entries.clear();
    record_.events.clear();
    record_.counts.clear();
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
    placed_ = false;
    root_ = -1;
    stopped_ = false;
}

void TimelineRecorder::Start(Index cell, std::int64_t frontier, bool back, bool entered) {
    open_.entry = NewEntry(cell, 0, -1);
    Event(open_.entry, back ? CellMark::FrontierBack : CellMark::Frontier);
    open_.detail = back;
    // The low bit of counted says a cell was expanded, the bits above it how many were added: 2 is
    // one added, none expanded.
    open_.counted = 2;
    if (entered)
        root_ = open_.entry;
    Close(StepKind::Start, frontier, entered);
}

// The start gets a fresh entry without a parent, so a chain of parents followed in this round ends
// here and not in the round before.
void TimelineRecorder::Round(Index start, std::int32_t limit) {
    open_.entry = NewEntry(start, 0, -1);
    open_.other = limit;
    Event(open_.entry, CellMark::Frontier);
    open_.counted = 2;
    root_ = open_.entry;
    Close(StepKind::Round, 1, true);
}

void TimelineRecorder::Stand(Index cell, int heading, std::uint8_t headings) {
    // An entry of the wall follower holds the heading as its value, not a depth.
    open_.entry = lastMove_ = NewEntry(cell, heading, -1);
    Event(open_.entry, CellMark::Visited, headings);
    open_.detail = static_cast<std::uint8_t>(heading);
    open_.counted = 2;
    Close(StepKind::Start, 0, true);
}

void TimelineRecorder::Move(int direction, Index cell, int turn, std::uint8_t headings,
                            bool firstVisit) {
    if (stopped_)
        return;
    SetOutcome(direction, Outcome::Added);
    // The parent is the move before, not the latest entry of a cell, so a walk that crosses itself
    // keeps its order.
    open_.entry = lastMove_ = NewEntry(cell, direction, lastMove_);
    Event(open_.entry, CellMark::Visited, headings);
    // The direction takes the low two bits and the turn those above: direction 1 with turn 3 is 1
    // | 12 = 13.
    open_.detail = static_cast<std::uint8_t>(direction | turn << 2);
    open_.counted = firstVisit ? 2 : 0;
    Close(StepKind::Move, 0, true);
}

void TimelineRecorder::Meet(Index taken, Index reached, bool back, std::int64_t frontier) {
    // Needed before the lookups: Drop empties entryOf_, and an index into it would be out of
    // range.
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
    // The search has left every cell it held. The program's own search
    // leaves its start without a backtrack of its own: it is shown left
    // here, as the stack (now empty) says.
    if (root_ >= 0 && !stopped_)
        Event(root_, CellMark::Closed);
    root_ = -1;
    Close(StepKind::NoPath, frontier);
}

void TimelineRecorder::Circle(Index) {
    // The cell passed in is not used: the step points at the entry of the last Stand or Move.
    open_.entry = lastMove_;
    Close(StepKind::Circle, 0);
}

void TimelineRecorder::Shortcut(std::int32_t pass, std::int32_t from, std::int32_t to) {
    // Here entry and other are positions in the path, not entry numbers, so a reader must look at
    // the step's kind before using them as an index.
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
    // When stopped, the caller's list is left as it was.
    if (!stopped_) {
        record_.path.swap(path);
        path.clear();
    }
    return Seal();
}

TimelineRecord TimelineRecorder::Seal() {
    // The entries' index stays for the next search.
    if (stopped_)
        return TimelineRecord();
    record_.totals = counts_;
    // A member is not moved out by a plain return, so without std::move the whole record would be
    // copied.
    return std::move(record_);
}
