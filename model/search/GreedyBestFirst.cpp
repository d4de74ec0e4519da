// SPDX-License-Identifier: MIT
#include "model/search/GreedyBestFirst.h"

#include "model/search/Directions.h"
#include "model/search/ReachedState.h"
#include "model/search/TimelineRecorder.h"

#include <queue>
#include <vector>

namespace {

using Index = SearchArea::Index;

using namespace ReachedState;

// An open cell with its square distance, which orders as the distance does
// but exactly, and its insertion number.
struct Open {
    std::uint64_t distance2;
    // Unique to each entry, so no two entries compare equal and the order of taking is fully
    // determined.
    std::uint32_t insertion;
    Index cell;
    // With std::greater the queue's top is its least entry. An entry with distance2 2 and
    // insertion 12 comes before one with 4 and 7, which comes before one with 4 and 9.
    bool operator>(const Open& other) const {
        return distance2 != other.distance2 ? distance2 > other.distance2
                                            : insertion > other.insertion;
    }
};

// The differences are taken in 64 bits, so they cannot overflow. From (2, 3) to (5, 7) the result
// is 9 + 16 = 25.
std::uint64_t Distance2(Cell a, Cell b) {
    const auto dx = static_cast<std::int64_t>(a.x) - b.x;
    const auto dy = static_cast<std::int64_t>(a.y) - b.y;
    return static_cast<std::uint64_t>(dx * dx + dy * dy);
}

} // namespace

// A cell's key depends only on where it lies, not on the path to it. Reaching it again could not
// improve the key, so one entry for each cell is enough and none is ever updated.
template <typename Recorder>
SearchResult GreedyBestFirst::Run(SearchArea& area, Recorder& recorder) {
    std::uint8_t* state = area.states();
    const auto& offsets = area.offsets();
    const Index destination = area.destination();
    const Cell goal = area.destinationCell();

    std::priority_queue<Open, std::vector<Open>, std::greater<>> open;
    std::uint32_t insertions = 0;
    open.push({Distance2(area.startCell(), goal), insertions++, area.start()});
    // Marked before the loop so that no neighbour adds the start a second time, and so that the
    // trace has an end.
    state[area.start()] = kRoot;
    recorder.Start(area.start(), 1);

    SearchResult result;
    result.largestFrontier = 1;
    while (!open.empty()) {
        const Index cell = open.top().cell;
        open.pop();
        ++result.expanded;
        recorder.Take(cell);
        // The destination alone has distance 0, so once added it is taken on the very next turn.
        if (cell == destination) {
            result.found = true;
            recorder.End(static_cast<std::int64_t>(open.size()));
            break;
        }
        if constexpr (Recorder::kOn)
            state[cell] |= kTaken;
        // The area is walked by index, but the distance needs coordinates. The offsets and the
        // step tables must therefore agree on what each k means.
        const Cell at = area.CellOf(cell);
        for (int k = 0; k < 4; ++k) {
            const Index next = cell + offsets[k];
            if (state[next] == SearchArea::kFree) {
                state[next] = static_cast<std::uint8_t>(kReached + k);
                open.push(
                    {Distance2({at.x + kStepX[k], at.y + kStepY[k]}, goal), insertions++, next});
                recorder.Add(k, next, cell);
            } else if constexpr (Recorder::kOn) {
                recorder.Refuse(k, cell, Refusal(state[next]));
            }
        }
        // Measured after the neighbours are added, without the cell just taken; the initial 1
        // stands for the start.
        result.largestFrontier =
            std::max(result.largestFrontier, static_cast<std::int64_t>(open.size()));
        recorder.End(static_cast<std::int64_t>(open.size()));
    }

    // Each push used up one insertion number, so the next number is the count of cells added.
    result.added = insertions;
    if (result.found) {
        result.path = area.Trace(destination, [state](Index at) { return StepTo(state[at]); });
        // shortestLength stays unset, since this path may be longer than needed; PathFinder::Run
        // then finds the length by a breadth-first search.
        result.lengthBefore = result.length();
        recorder.Arrive(destination, result.path, static_cast<std::int64_t>(open.size()));
    } else {
        recorder.NoPath(0);
    }
    return result;
}

template SearchResult GreedyBestFirst::Run(SearchArea&, NoRecorder&);
template SearchResult GreedyBestFirst::Run(SearchArea&, TimelineRecorder&);
