// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

class SearchReplay;
struct SearchSummary;

// The explorer's words for a replayed search.
class StepDescription {
  public:
    // "Step 38 of 120: backtrack from (5,3) to (4,3)".
    static QString Step(const SearchReplay& replay);
    // Pushes, backtracks, stack depth and deepest stack so far.
    static QString Counts(const SearchReplay& replay);
    // The current node's directions in the order tried, with their
    // distances when the distance ordering is on; empty when none.
    static QString Directions(const SearchReplay& replay);
    // The lengths before and after elimination beside the shortest.
    static QString Result(const SearchSummary& summary, bool loops);
    // "(5,3)".
    static QString CellName(int x, int y);
};
