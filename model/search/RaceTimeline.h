// SPDX-License-Identifier: MIT
#pragma once

#include "model/search/StepCodes.h"

#include <algorithm>
#include <cstdint>
#include <vector>

// A step as the race times it: its kind, and whether it expanded a cell
// (SearchCounts::expanded).
struct RaceStep {
    StepKind kind = StepKind::Start;
    bool expands = false;
};

// One timeline for several recorded searches, whose unit is one expansion:
// a step that expands a cell (a take from the frontier; for the searches
// that place a cell and go on from it, the depth-first ones and the wall
// follower, the step after the one that placed it, whatever its kind, an
// arrival or a circle too), a depth-first push or backtrack, a move of the
// wall follower. So no lane has expanded more cells than race time has
// passed. The other steps (the start, a new round, the meeting, an arrival
// after a take, the loop elimination's passes) ride along with the unit
// before them. At race time t each lane has done t units and shows the last
// step before its next unit; once t reaches its unit count it shows its
// last step, arrival and loop elimination included.
class RaceTimeline {
  public:
    // The step takes one unit of race time.
    static bool IsUnit(const RaceStep& step);

    void Clear() { lanes_.clear(); }
    // Adds a lane of these steps and returns its index.
    int AddLane(const std::vector<RaceStep>& steps);
    // Replaces lane `lane` with these steps.
    void SetLane(int lane, const std::vector<RaceStep>& steps);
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
