// SPDX-License-Identifier: MIT
#include "model/search/WallFollower.h"

#include "model/search/Directions.h"
#include "model/search/TimelineRecorder.h"

#include <vector>

namespace {

using Index = SearchArea::Index;

// A cell's byte: bit 0 kBlocked; bits 4-7 the headings the walker has stood
// on it with.
constexpr int kHeadingShift = 4;

} // namespace

// Walks move by move, marking in each cell's state byte the headings it was entered with, and
// rebuilds the path from the packed moves only once the destination is reached. The heading bits
// must be clear on entry and stay set afterwards. The walk ends because each cell can take only
// four headings before one repeats.
template <typename Recorder> SearchResult WallFollower::Run(SearchArea& area, Recorder& recorder) {
    std::uint8_t* state = area.states();
    const auto& offsets = area.offsets();
    const Index destination = area.destination();

    SearchResult result;
    Index at = area.start();
    int heading = kStartHeading;
    // The start counts as stood on facing right, so coming back to it that way is a circle and it
    // is not added twice.
    state[at] |= 1 << (kHeadingShift + heading);
    recorder.Stand(at, heading, static_cast<std::uint8_t>(state[at] >> kHeadingShift));
    result.expanded = result.added = 1;
    result.found = at == destination;
    // The moves, four to a byte: a walk can be several times as long as the
    // maze has cells.
    std::vector<std::uint8_t> moves;
    std::size_t count = 0;
    while (!result.found) {
        // Packs the directions in the order they will be tried, the first lowest: heading 2 gives
        // 1, 2, 3, 0, packed as 57.
        if constexpr (Recorder::kOn)
            recorder.Order(static_cast<std::uint8_t>(Turn(heading, 0) | Turn(heading, 1) << 2 |
                                                     Turn(heading, 2) << 4 |
                                                     Turn(heading, 3) << 6));
        int turn = 0;
        for (; turn < 4; ++turn) {
            const int direction = Turn(heading, turn);
            if (!(state[at + offsets[direction]] & SearchArea::kBlocked))
                break;
            recorder.Refuse(direction, at, Outcome::Wall);
        }
        if (turn == 4) {
            recorder.NoPath(0);
            return result;
        }
        heading = Turn(heading, turn);
        at += offsets[heading];
        // Every fourth move opens a new byte: headings 2, 3, 0, 1 fill one as 2 + 12 + 0 + 64 =
        // 78.
        if (count % 4 == 0)
            moves.push_back(0);
        moves.back() = static_cast<std::uint8_t>(moves.back() | heading << (2 * (count % 4)));
        ++count;
        const std::uint8_t bit = static_cast<std::uint8_t>(1 << (kHeadingShift + heading));
        // Both flags must be read before the bit is set; afterwards each cell would look already
        // visited with this heading.
        const bool again = state[at] & bit;
        const bool firstVisit = (state[at] >> kHeadingShift) == 0;
        state[at] |= bit;
        ++result.expanded;
        result.added += firstVisit;
        recorder.Move(heading, at, turn, static_cast<std::uint8_t>(state[at] >> kHeadingShift),
                      firstVisit);
        if (again) {
            result.circle = true;
            recorder.Circle(at);
            return result;
        }
        result.found = at == destination;
    }

    result.path.resize(count + 1);
    Cell cell = area.startCell();
    result.path[0] = cell;
    for (std::size_t i = 0; i < count; ++i) {
        // Undoes the packing above: move 5 is in byte 1, shifted by 2.
        const int direction = (moves[i / 4] >> (2 * (i % 4))) & 3;
        cell = {cell.x + kStepX[direction], cell.y + kStepY[direction]};
        result.path[i + 1] = cell;
    }
    result.lengthBefore = result.length();
    recorder.Arrive(destination, result.path, 0);
    return result;
}

// The template's body is in this source file, so each recorder type used elsewhere needs an
// instantiation here.
template SearchResult WallFollower::Run(SearchArea&, NoRecorder&);
template SearchResult WallFollower::Run(SearchArea&, TimelineRecorder&);
