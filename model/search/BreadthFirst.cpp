// SPDX-License-Identifier: MIT
#include "model/search/BreadthFirst.h"

#include "model/search/ReachedState.h"
#include "model/search/TimelineRecorder.h"
#include "speed/Prefetch.h"

#include <algorithm>
#include <memory>

namespace {

using Index = SearchArea::Index;

using namespace ReachedState;

// Counted in queue entries from the head. The fetches affect only speed: the result is the same
// for any distance.
constexpr std::size_t kAhead = 8;

} // namespace

// The queue array never gives back a slot: entries from head to tail are the frontier, and those
// before head are the cells already taken. So the two indices serve as the counts at the end.
template <typename Recorder> SearchResult BreadthFirst::Run(SearchArea& area, Recorder& recorder) {
    std::uint8_t* state = area.states();
    const auto& offsets = area.offsets();
    const Index destination = area.destination();
    // Every cell enters the queue at most once; the start may lie outside.
    const std::unique_ptr<Index[]> queue(new Index[area.enterable() + 1]);
    std::size_t head = 0;
    std::size_t tail = 0;
    queue[tail++] = area.start();
    // A root mark keeps the start from being added again by a neighbour and makes StepTo return -1
    // there, which ends the trace.
    state[area.start()] = kRoot;
    recorder.Start(area.start(), 1);

    SearchResult result;
    std::size_t largest = 1;
    while (head < tail) {
        const Index cell = queue[head++];
        // The queue runs across the maze's columns: fetch the columns
        // around a cell a few turns ahead.
        if (head + kAhead < tail) {
            const Index soon = queue[head + kAhead];
            Prefetch(state + soon + offsets[0], true);
            Prefetch(state + soon, true);
            Prefetch(state + soon + offsets[2], true);
        }
        recorder.Take(cell);
        if (cell == destination) {
            result.found = true;
            recorder.End(tail - head);
            break;
        }
        // Only Refusal reads this bit, to tell a taken cell from one still queued. It lies clear
        // of the direction bits and kRoot, so StepTo gives the same answer with it.
        if constexpr (Recorder::kOn)
            state[cell] |= kTaken;
        for (int k = 0; k < 4; ++k) {
            const Index next = cell + offsets[k];
            if (state[next] == SearchArea::kFree) {
                // The step is stored, not the parent: reached to the right (k = 2), a cell gets 4
                // + 2 = 6, and StepTo returns 6 & 3 = 2.
                state[next] = static_cast<std::uint8_t>(kReached + k);
                queue[tail++] = next;
                recorder.Add(k, next, cell);
            } else if constexpr (Recorder::kOn) {
                recorder.Refuse(k, cell, Refusal(state[next]));
            }
        }
        largest = std::max(largest, tail - head);
        recorder.End(tail - head);
    }

    // When the destination is found, head counts it although its neighbours were not looked at,
    // and tail counts cells still waiting.
    result.expanded = static_cast<std::int64_t>(head);
    result.added = static_cast<std::int64_t>(tail);
    result.largestFrontier = static_cast<std::int64_t>(largest);
    if (result.found) {
        result.path = area.Trace(destination, [state](Index at) { return StepTo(state[at]); });
        result.lengthBefore = result.length();
        // Setting this spares PathFinder::Run its second search for the length to compare with.
        result.shortestLength = result.length();
        recorder.Arrive(destination, result.path, tail - head);
    } else {
        recorder.NoPath(0);
    }
    return result;
}

template SearchResult BreadthFirst::Run(SearchArea&, NoRecorder&);
template SearchResult BreadthFirst::Run(SearchArea&, TimelineRecorder&);
