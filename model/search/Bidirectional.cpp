// SPDX-License-Identifier: MIT
#include "model/search/Bidirectional.h"

#include "model/search/ReachedState.h"
#include "model/search/TimelineRecorder.h"

#include <algorithm>
#include <memory>

namespace {

using Index = SearchArea::Index;

using namespace ReachedState;

// Each side's bit in a reached cell's byte.
constexpr std::uint8_t kSide[2]{kReached, 32};

} // namespace

// Grows one search from the start and one from the destination, a whole layer of one side in turn,
// until a cell of one borders a cell of the other. Each reached byte holds its side's bit and the
// direction it was entered in, from which the two half paths are traced and joined.
template <typename Recorder> SearchResult Bidirectional::Run(SearchArea& area, Recorder& recorder) {
    std::uint8_t* state = area.states();
    const auto& offsets = area.offsets();
    SearchResult result;

    // Both queues in one array: the start's side fills it from the front,
    // the destination's from the back; each cell enters one of them once.
    const std::size_t room = area.enterable() + 2;
    // The entries start uninitialised; only those between a side's head and tail are read.
    const std::unique_ptr<Index[]> queues(new Index[room]);
    std::size_t head[2]{0, 0};
    std::size_t tail[2]{0, 0};
    // With room for 10, the destination's entries 0 and 1 lie at 9 and 8.
    const auto at = [&](int side, std::size_t i) -> Index& {
        return queues[side == 0 ? i : room - 1 - i];
    };
    const auto size = [&] {
        return static_cast<std::int64_t>(tail[0] - head[0] + tail[1] - head[1]);
    };
    const auto add = [&](int side, Index cell) {
        at(side, tail[side]++) = cell;
        ++result.added;
    };

    add(0, area.start());
    state[area.start()] = kRoot | kSide[0];
    recorder.Start(area.start(), 1);
    const Index destination = area.destination();
    // Handled apart because the start's byte is no longer free, so the second side could not be
    // started on the same cell.
    if (destination == area.start()) {
        result.found = true;
        result.expanded = result.largestFrontier = 1;
        recorder.Take(area.start());
        recorder.End(0);
        result.path = {area.startCell()};
        result.shortestLength = 0;
        recorder.Arrive(area.start(), result.path, 0);
        return result;
    }
    // If the destination is outside the area or not free, its queue stays empty, the loop below
    // never runs and the result is no path.
    if (destination != SearchArea::kNone && state[destination] == SearchArea::kFree) {
        add(1, destination);
        state[destination] = kRoot | kSide[1];
        recorder.Start(destination, 2, true);
    }
    result.largestFrontier = size();

    const auto parent = [state](Index cell) { return StepTo(state[cell]); };
    // Once either queue runs dry, that side has entered all it can reach without touching the
    // other, so no path exists.
    for (int side = 0; head[0] < tail[0] && head[1] < tail[1]; side = 1 - side) {
        const bool back = side == 1;
        const std::uint8_t mine = kSide[side];
        const std::uint8_t theirs = kSide[1 - side];
        Index taken = SearchArea::kNone;
        Index reached = SearchArea::kNone;
        // The end is fixed before the pass, so cells added during it wait for this side's next
        // turn.
        for (const std::size_t layerEnd = tail[side]; head[side] < layerEnd;) {
            const Index cell = at(side, head[side]++);
            ++result.expanded;
            recorder.Take(cell, back);
            if constexpr (Recorder::kOn)
                state[cell] |= kTaken;
            for (int k = 0; k < 4; ++k) {
                const Index next = cell + offsets[k];
                const std::uint8_t was = state[next];
                if (was == SearchArea::kFree) {
                    state[next] = static_cast<std::uint8_t>(mine | k);
                    add(side, next);
                    recorder.Add(k, next, cell, back);
                } else if (was & theirs) {
                    // Every contact within one layer gives the same path length, as both sides
                    // hold complete layers, so the first is kept while the rest of the layer is
                    // still expanded.
                    if (taken == SearchArea::kNone) {
                        taken = cell;
                        reached = next;
                    }
                    recorder.Met(k);
                } else if constexpr (Recorder::kOn) {
                    recorder.Refuse(k, cell, Refusal(was));
                }
            }
            result.largestFrontier = std::max(result.largestFrontier, size());
            recorder.End(size());
        }
        if (taken != SearchArea::kNone) {
            recorder.Meet(taken, reached, back, size());
            // Either side may make the contact; front is always the start's cell and rear the
            // destination's.
            const Index front = back ? reached : taken;
            const Index rear = back ? taken : reached;
            result.path = area.Trace(front, parent);
            const std::vector<Cell> toDestination = area.Trace(rear, parent);
            // The rear trace runs from the destination inwards and is appended reversed: S, A and
            // D, B join as S, A, B, D, a length of 3.
            result.path.insert(result.path.end(), toDestination.rbegin(), toDestination.rend());
            result.found = true;
            result.lengthBefore = result.length();
            result.shortestLength = result.length();
            recorder.Arrive(rear, result.path, size());
            return result;
        }
    }
    recorder.NoPath(size());
    return result;
}

// The template's body is visible only here, so each recorder type that callers use needs its
// instantiation in this place to link.
template SearchResult Bidirectional::Run(SearchArea&, NoRecorder&);
template SearchResult Bidirectional::Run(SearchArea&, TimelineRecorder&);
