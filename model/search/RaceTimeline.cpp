// SPDX-License-Identifier: MIT
#include "model/search/RaceTimeline.h"

#include <algorithm>

bool RaceTimeline::IsUnit(StepKind kind) {
    return kind == StepKind::Take || kind == StepKind::Push || kind == StepKind::Backtrack ||
           kind == StepKind::Move;
}

int RaceTimeline::AddLane(const std::vector<StepKind>& kinds) {
    lanes_.emplace_back();
    SetLane(laneCount() - 1, kinds);
    return laneCount() - 1;
}

void RaceTimeline::SetLane(int lane, const std::vector<StepKind>& kinds) {
    Lane& to = lanes_.at(static_cast<std::size_t>(lane));
    to.units.clear();
    to.steps = static_cast<std::int32_t>(kinds.size());
    for (std::int32_t step = 0; step < to.steps; ++step)
        if (IsUnit(kinds[static_cast<std::size_t>(step)]))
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
    if (time >= static_cast<std::int32_t>(at.units.size()))
        return at.steps - 1;
    // Everything before the next unit; a lane that starts with a unit shows
    // its first step from the start.
    return std::max(0, at.units[static_cast<std::size_t>(time)] - 1);
}
