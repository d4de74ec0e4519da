// SPDX-License-Identifier: MIT
#include "web/engine/SearchRace.h"

#include "web/engine/RecordedSearch.h"

// Passes a recorded search's timed steps to the race's shared timeline.
int SearchRace::addLane(const RecordedSearch& search) {
    return timeline_.AddLane(search.raceSteps());
}
