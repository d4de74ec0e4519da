// SPDX-License-Identifier: MIT
#pragma once

#include "model/search/StepCodes.h"

#include <algorithm>
#include <cstdint>
#include <vector>

// One timeline for several recorded searches, whose unit is one expansion:
// a cell taken from the frontier, a depth-first push or backtrack, a move of
// the wall follower. The other steps (the start, a new round, the meeting,
// the arrival, the loop elimination's passes) ride along with the unit
// before them. At race time t each lane has done t units and shows the last
// step before its next unit; once t reaches its unit count it shows its
// last step, arrival and loop elimination included.
class RaceTimeline {
  public:
    // The kind of step that takes one unit of race time.
    static bool IsUnit(StepKind kind);

    void Clear() { lanes_.clear(); }
    // Adds a lane of steps of these kinds and returns its index.
    int AddLane(const std::vector<StepKind>& kinds);
    // Replaces lane `lane` with steps of these kinds.
    void SetLane(int lane, const std::vector<StepKind>& kinds);
    int laneCount() const { return static_cast<int>(lanes_.size()); }

    // The race's last time: the most units of any lane (times run from 0).
    std::int32_t length() const;
    // The units lane `lane` takes to finish.
    std::int32_t units(int lane) const;
    // The step lane `lane` shows at race time `time` (clamped to 0 and
    // length()); -1 for a lane without steps.
    std::int32_t StepAt(int lane, std::int32_t time) const;
    // Lane `lane` has finished at race time `time`.
    bool DoneAt(int lane, std::int32_t time) const { return std::max(0, time) >= units(lane); }

  private:
    struct Lane {
        // The steps that are units, in their order.
        std::vector<std::int32_t> units;
        std::int32_t steps = 0;
    };
    std::vector<Lane> lanes_;
};
