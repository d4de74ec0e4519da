// SPDX-License-Identifier: MIT
#include "model/search/RaceTimeline.h"

#include <algorithm>

// Puts searches with different step counts on one clock of work units. SetLane stores the indices
// of a lane's unit steps, and StepAt turns a time back into a step by looking up the next unit.
// The steps themselves are not kept, so a lane has to be set again when its record changes.
bool RaceTimeline::IsUnit(const RaceStep& step) {
    return step.expands || step.kind == StepKind::Take || step.kind == StepKind::Push ||
           step.kind == StepKind::Backtrack || step.kind == StepKind::Move;
}

int RaceTimeline::AddLane(const std::vector<RaceStep>& steps) {
    lanes_.emplace_back();
    SetLane(laneCount() - 1, steps);
    return laneCount() - 1;
}

void RaceTimeline::SetLane(int lane, const std::vector<RaceStep>& steps) {
    // at() throws std::out_of_range for a lane that was not added.
    Lane& to = lanes_.at(static_cast<std::size_t>(lane));
    to.units.clear();
    to.steps = static_cast<std::int32_t>(steps.size());
    for (std::int32_t step = 0; step < to.steps; ++step)
        if (IsUnit(steps[static_cast<std::size_t>(step)]))
            to.units.push_back(step);
}

std::int32_t RaceTimeline::length() const {
    std::int32_t most = 0;
    for (const Lane& lane : lanes_)
        most = std::max(most, static_cast<std::int32_t>(lane.units.size()));
    return most;
}

std::int32_t RaceTimeline::units(int lane) const {
    return static_cast<std::int32_t>(lanes_.at(static_cast<std::size_t>(lane)).units.size());
}

std::int32_t RaceTimeline::StepAt(int lane, std::int32_t time) const {
    const Lane& at = lanes_.at(static_cast<std::size_t>(lane));
    if (at.steps == 0)
        return -1;
    time = std::max(0, time);
    // With 6 steps and units at 1, 3 and 4, times 0, 1 and 2 show steps 0, 2 and 3, and time 3 or
    // later shows step 5.
    if (time >= static_cast<std::int32_t>(at.units.size()))
        return at.steps - 1;
    // Everything before the next unit; a lane that starts with a unit shows
    // its first step from the start.
    return std::max(0, at.units[static_cast<std::size_t>(time)] - 1);
}
