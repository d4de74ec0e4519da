// SPDX-License-Identifier: MIT
#include "model/search/Recording.h"

#include "model/search/TimelineReplay.h"

#include <utility>

// Holds at most one search's record, plus a flag for a record that was dropped. Keep and Stop each
// undo the other's outcome, so kept() and stopped() are never both true, and Release clears both.
// The readers work on the held record in place and give empty results without one.
void Recording::Keep(TimelineRecord record) {
    timeline_ = std::move(record);
    stopped_ = false;
}

TimelineRecord Recording::Release() {
    TimelineRecord spent = timeline_ ? std::move(*timeline_) : TimelineRecord();
    // Moving from the value leaves the optional engaged, so without this reset kept() would stay
    // true.
    timeline_.reset();
    stopped_ = false;
    return spent;
}

void Recording::Stop() {
    timeline_.reset();
    stopped_ = true;
}

std::int32_t Recording::stepCount() const {
    return timeline_ ? static_cast<std::int32_t>(timeline_->steps.size()) : 0;
}

std::vector<StepKind> Recording::kinds() const {
    std::vector<StepKind> kinds;
    kinds.reserve(static_cast<std::size_t>(stepCount()));
    if (timeline_)
        for (const TimelineStep& step : timeline_->steps)
            kinds.push_back(step.kind);
    return kinds;
}

std::vector<RaceStep> Recording::raceSteps() const {
    std::vector<RaceStep> steps;
    steps.reserve(static_cast<std::size_t>(stepCount()));
    if (timeline_)
        for (const TimelineStep& step : timeline_->steps)
            steps.push_back({step.kind, (step.counted & 1) != 0});
    return steps;
}

std::unique_ptr<Replay> Recording::MakeReplay() const {
    // An empty record gives null too, so kept() alone does not promise a replay.
    if (timeline_ && !timeline_->empty())
        return std::make_unique<TimelineReplay>(*timeline_);
    return nullptr;
}
