// SPDX-License-Identifier: MIT
#pragma once

#include "model/search/SearchArea.h"
#include "model/search/SearchResult.h"

// The wall follower, left hand on the wall: the walker starts facing right;
// at each move it turns left if it can enter the cell there, else goes
// straight, else turns right, else turns back. Its path is every move it
// made. When it comes back to a cell facing the same way it walks in a
// circle: the destination is not on the walls it follows, and it reports no
// path (result.circle). A start walled in on all sides makes no move.
class WallFollower {
  public:
    template <typename Recorder> static SearchResult Run(SearchArea& area, Recorder& recorder);

    // The direction of each turn from a heading, in the order tried: left,
    // straight, right, back.
    static int Turn(int heading, int turn) { return (heading + kTurns[turn]) & 3; }
    static constexpr int kStartHeading = 2; // right

  private:
    static constexpr int kTurns[4]{3, 0, 1, 2};
};
