// SPDX-License-Identifier: MIT
#include "model/search/DepthFirst.h"

#include "model/search/DepthFirstStack.h"
#include "model/search/Directions.h"
#include "model/search/TimelineRecorder.h"
#include "speed/LoopElimination.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace {

using Index = SearchArea::Index;

// A cell's byte: kFree, kBlocked, or entered: kEntered with the direction it
// was entered in (bits 3-4; kRoot for the start) and the rank of the next
// direction to try (bits 0-2).
constexpr std::uint8_t kEntered = 0x80;
// Bit 6 lies clear of the rank and direction bits, so the start can store its rank like other
// cells.
constexpr std::uint8_t kRoot = 0x40;

} // namespace

template <typename Recorder>
SearchResult DepthFirst::Run(SearchArea& area, bool distanceOrder, bool loopElimination,
                             Recorder& recorder) {
    std::uint8_t* state = area.states();
    const auto& offsets = area.offsets();
    const Index destination = area.destination();
    const Cell goal = area.destinationCell();
    const auto orderAt = [&](Cell at) {
        return distanceOrder ? DistanceOrder(at, goal) : kTableOrder;
    };

    // The path from the start to the cell being searched, with each point's
    // direction order.
    std::vector<Index> stack{area.start()};
    // Pushed and popped together with stack, so orders.back() belongs to the cell on top and a
    // backtrack need not work out its order again.
    std::vector<std::uint8_t> orders{orderAt(area.startCell())};
    Cell at = area.startCell();
    state[area.start()] = kEntered | kRoot;
    recorder.Start(area.start(), 1, false, true);

    SearchResult result;
    // The start counts as entered. If it is also the destination, the loop is skipped and the path
    // is that one cell.
    result.expanded = result.added = result.largestFrontier = 1;
    result.found = area.start() == destination;
    while (!result.found && !stack.empty()) {
        const Index top = stack.back();
        const std::uint8_t order = orders.back();
        recorder.Order(order);
        int rank = state[top] & 7;
        bool pushed = false;
        while (rank < 4) {
            // Two bits per rank: kTableOrder gives 0 (left) at rank 0 and 3 (down) at rank 3. The
            // increment leaves rank at the direction to try next.
            const int k = (order >> (2 * rank++)) & 3;
            const Index next = top + offsets[k];
            if (state[next] != SearchArea::kFree) {
                recorder.Refuse(
                    k, top, state[next] == SearchArea::kBlocked ? Outcome::Wall : Outcome::Taken);
                continue;
            }
            // Stored before going deeper, so that a backtrack to this cell resumes after k instead
            // of trying the same directions again.
            state[top] = static_cast<std::uint8_t>((state[top] & ~7) | rank);
            state[next] = static_cast<std::uint8_t>(kEntered | k << 3);
            at = {at.x + kStepX[k], at.y + kStepY[k]};
            orders.push_back(orderAt(at));
            PushOn(stack, result, recorder, k, next, top, destination);
            pushed = true;
            break;
        }
        if (pushed)
            continue;
        // All four directions are used up. The byte stays entered after the pop, which bars the
        // cell from being entered again.
        state[top] = static_cast<std::uint8_t>((state[top] & ~7) | rank);
        stack.pop_back();
        orders.pop_back();
        // Undoes the step into this cell, so that at matches the new top of the stack. No step led
        // to the start, whose direction bits would read as left.
        if (!(state[top] & kRoot)) {
            const int k = (state[top] >> 3) & 3;
            at = {at.x - kStepX[k], at.y - kStepY[k]};
        }
        recorder.Backtrack(top, stack.empty() ? SearchArea::kNone : stack.back(),
                           static_cast<std::int64_t>(stack.size()));
    }
    result.added = result.expanded;

    if (!result.found) {
        recorder.NoPath(0);
        return result;
    }
    orders = {};
    result.path.resize(stack.size());
    std::transform(stack.begin(), stack.end(), result.path.begin(),
                   [&](Index cell) { return area.CellOf(cell); });
    stack = {};
    // Taken before the loop elimination, which works on result.path itself.
    result.lengthBefore = result.length();
    recorder.Arrive(destination, result.path, static_cast<std::int64_t>(result.path.size()));
    if (loopElimination)
        LoopElimination::Run(result.path, recorder);
    return result;
}

// The template's body is in this file, so each recorder type used elsewhere needs its
// instantiation here to link.
template SearchResult DepthFirst::Run(SearchArea&, bool, bool, NoRecorder&);
template SearchResult DepthFirst::Run(SearchArea&, bool, bool, TimelineRecorder&);
