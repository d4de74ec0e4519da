// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

class Replay;
struct SearchResult;

// ReplayDescription's words for the depth-first search, which it words
// through its stack: each push from the cell it leaves with what is left to
// try there, the pushes and backtracks, and the current cell's directions.
// Its texts are ReplayDescription's, for the translator.
class DepthFirstWords {
  public:
    // "from (1,0) try right: push (2,0); no more directions to try at (1,0)".
    static QString What(const Replay& replay);
    // Pushes, backtracks, the cells on the stack now and the most so far.
    static QString Counts(const Replay& replay);
    // The current cell's four directions in the order it tries them, each
    // with its distance to the destination when the distance ordering is
    // on, and what it is: tried, to try, a wall, visited already, or
    // outside the grid or the search region. Empty when no cell is current.
    static QString Directions(const Replay& replay);
    // The lengths before and after elimination beside the shortest.
    static QString Result(const SearchResult& result, bool loops);
};
