// SPDX-License-Identifier: MIT
#include "model/search/IterativeDeepening.h"

#include "model/search/DepthFirstStack.h"
#include "model/search/TimelineRecorder.h"

#include <algorithm>
#include <limits>
#include <vector>

namespace {

using Index = SearchArea::Index;

// A cell's byte: bit 0 kBlocked; bits 1-3 the rank of the next direction to
// try while the cell is on the stack.
constexpr std::uint8_t kRankShift = 1;

} // namespace

// Each round restarts from the start with a limit one greater. The stack is the current path, so
// its size less one is the depth; `reached` prunes within a round, and the rank in `state` lets a
// cell resume after its neighbour is popped.
template <typename Recorder>
SearchResult IterativeDeepening::Run(SearchArea& area, Recorder& recorder) {
    std::uint8_t* state = area.states();
    const auto& offsets = area.offsets();
    const Index start = area.start();
    const Index destination = area.destination();
    // The least depth each cell was entered at in this round, as round +
    // depth: a value below `round` is from an earlier round, so no round
    // clears it.
    std::vector<std::uint32_t> reached(area.size(), 0);
    // Starting at 1 makes the initial zeros count as an earlier round.
    std::uint32_t round = 1;
    std::vector<Index> stack;

    SearchResult result;
    for (std::int32_t limit = 0;; ++limit) {
        // A round stores values up to round + limit, and the next one begins one above that. The
        // test starts the numbering afresh before these sums could wrap.
        if (round >
            std::numeric_limits<std::uint32_t>::max() - static_cast<std::uint32_t>(limit) - 2) {
            // Old values would be at or above the new round number and pass for cells already
            // reached.
            std::fill(reached.begin(), reached.end(), 0);
            round = 1;
        }
        stack.assign(1, start);
        reached[start] = round;
        // Drops the rank left by the previous round but keeps bit 0 if the start carries it.
        state[start] &= SearchArea::kBlocked;
        ++result.expanded;
        result.largestFrontier = std::max<std::int64_t>(result.largestFrontier, 1);
        recorder.Round(start, limit);
        if (start == destination) {
            result.found = true;
            break;
        }
        bool cutOff = false;
        while (!stack.empty() && !result.found) {
            const Index top = stack.back();
            const auto depth = static_cast<std::uint32_t>(stack.size() - 1);
            int rank = (state[top] >> kRankShift) & 7;
            bool pushed = false;
            // A cell at the limit tries no neighbour, so even a dead end there counts as cut off
            // and costs one more round. A corridor of three cells searched from one end, without
            // the destination, ends at limit 3, not 2.
            if (depth == static_cast<std::uint32_t>(limit)) {
                cutOff = true;
                rank = 4;
            }
            while (rank < 4) {
                const int k = rank++;
                const Index next = top + offsets[k];
                if (state[next] & SearchArea::kBlocked) {
                    recorder.Refuse(k, top, Outcome::Wall);
                    continue;
                }
                // The first test also guards the unsigned subtraction. In round 7 at depth 1, a
                // neighbour with 9 was reached at depth 2 and is refused; one with 10 was reached
                // at depth 3 and is entered again. Cells on the stack have smaller depths than the
                // next step, so the path never crosses itself.
                if (reached[next] >= round && reached[next] - round <= depth + 1) {
                    recorder.Refuse(k, top, Outcome::Taken);
                    continue;
                }
                state[top] = static_cast<std::uint8_t>((state[top] & SearchArea::kBlocked) |
                                                       rank << kRankShift);
                reached[next] = round + depth + 1;
                // A cell entered again at a smaller depth must try all its directions anew.
                // Nothing is lost, as the neighbour is known not to be blocked.
                state[next] = 0;
                PushOn(stack, result, recorder, k, next, top, destination);
                pushed = true;
                break;
            }
            if (pushed)
                continue;
            stack.pop_back();
            recorder.Backtrack(top, stack.empty() ? SearchArea::kNone : stack.back(),
                               static_cast<std::int64_t>(stack.size()),
                               depth == static_cast<std::uint32_t>(limit));
        }
        // Without a cut-off, a greater limit would reach nothing new.
        if (result.found || !cutOff)
            break;
        // Steps past every value this round could have stored: the rounds for limits 0 to 3 are
        // numbered 1, 2, 4 and 7.
        round += static_cast<std::uint32_t>(limit) + 1;
    }
    result.added = result.expanded;

    if (!result.found) {
        recorder.NoPath(0);
        return result;
    }
    result.path.resize(stack.size());
    std::transform(stack.begin(), stack.end(), result.path.begin(),
                   [&](Index cell) { return area.CellOf(cell); });
    result.lengthBefore = result.length();
    // Every smaller limit has failed to reach the destination, so no shorter path exists.
    result.shortestLength = result.length();
    recorder.Arrive(destination, result.path, static_cast<std::int64_t>(stack.size()));
    return result;
}

template SearchResult IterativeDeepening::Run(SearchArea&, NoRecorder&);
template SearchResult IterativeDeepening::Run(SearchArea&, TimelineRecorder&);
