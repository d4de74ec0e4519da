// SPDX-License-Identifier: MIT
#include "model/search/Dijkstra.h"

#include "model/search/TimelineRecorder.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <queue>
#include <vector>

namespace {

using Index = SearchArea::Index;

// A cell's byte: kFree, kBlocked, or the direction it was reached in (bits
// 0-1) with kOpen or kClosed; the start has kRoot instead of a direction.
constexpr std::uint8_t kOpen = 4;
constexpr std::uint8_t kClosed = 16;
constexpr std::uint8_t kRoot = 32;

// A place in the open set: g in the high half of the key and the insertion
// number in the low, so that the least key is the least g, added first.
struct Place {
    std::uint64_t key;
    Index cell;
    bool operator>(const Place& other) const { return key > other.key; }
};

std::uint64_t KeyOf(std::int64_t g, std::uint64_t inserted) {
    return (static_cast<std::uint64_t>(g) << 32) | (inserted & 0xffffffffu);
}

} // namespace

template <typename Recorder> SearchResult Dijkstra::Run(SearchArea& area, Recorder& recorder) {
    std::uint8_t* state = area.states();
    const auto& offsets = area.offsets();
    const Index destination = area.destination();
    const std::unique_ptr<std::uint8_t[]> costs = area.Costs();
    // Read only where the state says the cell is open or closed.
    const std::unique_ptr<std::int32_t[]> g(new std::int32_t[area.size()]);

    std::vector<Place> places;
    places.reserve(std::min<std::size_t>(area.enterable() + 1, std::size_t{1} << 20));
    std::priority_queue<Place, std::vector<Place>, std::greater<>> open(std::greater<>{},
                                                                        std::move(places));
    std::uint64_t inserted = 0;
    g[area.start()] = 0;
    open.push({KeyOf(0, inserted++), area.start()});
    state[area.start()] = kRoot | kOpen;
    recorder.Start(area.start(), 1);

    SearchResult result;
    std::int64_t live = 1;
    result.added = 1;
    result.largestFrontier = 1;
    while (!open.empty()) {
        const Index cell = open.top().cell;
        open.pop();
        if (state[cell] & kClosed)
            continue; // the old place of a cell updated since
        state[cell] = static_cast<std::uint8_t>((state[cell] & (kRoot | 3)) | kClosed);
        --live;
        ++result.expanded;
        recorder.Take(cell);
        if (cell == destination) {
            result.found = true;
            recorder.End(live);
            break;
        }
        const std::int32_t here = g[cell];
        for (int k = 0; k < 4; ++k) {
            const Index next = cell + offsets[k];
            const std::uint8_t was = state[next];
            if (was == SearchArea::kFree || (was & kOpen)) {
                const std::int32_t reached = here + costs[next];
                if (was == SearchArea::kFree) {
                    ++live;
                    ++result.added;
                } else if (reached >= g[next]) {
                    if constexpr (Recorder::kOn)
                        recorder.Refuse(k, cell, Outcome::Seen);
                    continue;
                }
                g[next] = reached;
                open.push({KeyOf(reached, inserted++), next});
                state[next] = static_cast<std::uint8_t>(kOpen | k);
                recorder.Reach(k, next, cell, reached,
                               was == SearchArea::kFree ? Outcome::Added : Outcome::Updated);
            } else if constexpr (Recorder::kOn) {
                recorder.Refuse(k, cell,
                                was == SearchArea::kBlocked ? Outcome::Wall : Outcome::Taken);
            }
        }
        result.largestFrontier = std::max(result.largestFrontier, live);
        recorder.End(live);
    }

    if (result.found) {
        result.path = area.Trace(
            destination, [state](Index at) { return (state[at] & kRoot) ? -1 : (state[at] & 3); });
        result.lengthBefore = result.length();
        // Where every move costs 1 the cheapest path is a shortest one.
        if (area.plainCosts())
            result.shortestLength = result.length();
        recorder.Arrive(destination, result.path, live);
    } else {
        recorder.NoPath(0);
    }
    return result;
}

template SearchResult Dijkstra::Run(SearchArea&, NoRecorder&);
template SearchResult Dijkstra::Run(SearchArea&, TimelineRecorder&);
