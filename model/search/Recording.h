// SPDX-License-Identifier: MIT
#pragma once

#include "model/SearchRecord.h"
#include "model/search/StepCodes.h"
#include "model/search/TimelineRecord.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class Replay;

// What PathFinder::Run recorded of one search, when asked to: the program's
// depth-first search in the search region records a SearchRecord, every
// other search a TimelineRecord. Either replays through the same Replay.
class Recording {
  public:
    // A record is held: false before a search, and after one whose record
    // passed TimelineRecorder::kStepLimit steps (stopped()).
    bool kept() const { return depthFirst_.has_value() || timeline_.has_value(); }
    bool stopped() const { return stopped_; }
    const SearchRecord* depthFirst() const { return depthFirst_ ? &*depthFirst_ : nullptr; }
    const TimelineRecord* timeline() const { return timeline_ ? &*timeline_ : nullptr; }

    // The record's steps, none without one; and the kind of each, as a
    // replay names it, read without replaying.
    std::int32_t stepCount() const;
    std::vector<StepKind> kinds() const;

    // A replay of the record at its first step, null without one; the
    // recording must outlive it.
    std::unique_ptr<Replay> MakeReplay() const;

    void Keep(SearchRecord record);
    void Keep(TimelineRecord record);
    // The search's record passed the step limit and was dropped.
    void Stop();

  private:
    std::optional<SearchRecord> depthFirst_;
    std::optional<TimelineRecord> timeline_;
    bool stopped_ = false;
};
