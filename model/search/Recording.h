// SPDX-License-Identifier: MIT
#pragma once

#include "model/search/RaceTimeline.h"
#include "model/search/StepCodes.h"
#include "model/search/TimelineRecord.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class Replay;

// What PathFinder::Run (or the program's own search driver) recorded of one
// search, when asked to: its TimelineRecord, which replays through Replay.
class Recording {
  public:
    // A record is held: false before a search, and after one whose record
    // passed TimelineRecorder::kStepLimit steps (stopped()).
    bool kept() const { return timeline_.has_value(); }
    bool stopped() const { return stopped_; }
    const TimelineRecord* timeline() const { return timeline_ ? &*timeline_ : nullptr; }
    TimelineRecord* timeline() { return timeline_ ? &*timeline_ : nullptr; }

    // The record's steps, none without one; the kind of each, and each as
    // the race times it, read without replaying.
    std::int32_t stepCount() const;
    std::vector<StepKind> kinds() const;
    std::vector<RaceStep> raceSteps() const;

    // A replay of the record at its first step, null without one; the
    // recording must outlive it.
    std::unique_ptr<Replay> MakeReplay() const;

    void Keep(TimelineRecord record);
    // Gives up the record held (an empty one without): a recorder about to
    // record the next search writes over its memory (TimelineRecorder::Begin).
    // Neither kept() nor stopped() after it.
    TimelineRecord Release();
    // The search's record passed the step limit and was dropped.
    void Stop();

  private:
    std::optional<TimelineRecord> timeline_;
    bool stopped_ = false;
};
