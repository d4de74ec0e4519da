// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

struct SearchCounts;
struct StepFacts;

// ReplayDescription's words for the program's own search, which it words
// through its stack: each push from the cell it leaves with what is left to
// try there, the pushes and backtracks, and the current cell's directions.
// Its texts are ReplayDescription's, for the translator.
class DepthFirstWords {
  public:
    // "from (1,0) try right: push (2,0); no more directions to try at (1,0)".
    static QString What(const StepFacts& facts);
    // Pushes, backtracks, the cells on the stack now and the most so far.
    static QString Counts(const SearchCounts& counts);
    // The current cell's four directions in the order it tries them, each
    // with its distance to the destination when `distanceOrder` is on, and
    // what it is: tried, to try, a wall, visited already, or outside the
    // grid or the search region. Empty when no cell is current.
    static QString Directions(const StepFacts& facts, bool distanceOrder);
};
