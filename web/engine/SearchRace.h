// SPDX-License-Identifier: MIT
#pragma once

#include "model/search/RaceTimeline.h"

#include <emscripten/val.h>

#include <cstdint>

class RecordedSearch;

// Two to four recorded searches on the race's one timeline, whose unit is
// one cell expanded (RaceTimeline). The worker seeks each lane's search to
// the step it shows at a race time.
class SearchRace {
  public:
    // Adds `search`'s steps as the next lane; its index.
    int addLane(const RecordedSearch& search);
    int laneCount() const { return timeline_.laneCount(); }
    std::int32_t length() const { return timeline_.length(); }
    std::int32_t units(int lane) const { return timeline_.units(lane); }
    std::int32_t stepAt(int lane, std::int32_t time) const { return timeline_.StepAt(lane, time); }
    bool doneAt(int lane, std::int32_t time) const { return timeline_.DoneAt(lane, time); }

  private:
    RaceTimeline timeline_;
};
