// SPDX-License-Identifier: MIT
#pragma once

#include <QCoreApplication>

#include <QString>

class Replay;
struct SearchResult;

// The inspector's words for a replayed depth-first search.
class StepDescription {
    Q_DECLARE_TR_FUNCTIONS(StepDescription)

  public:
    // "Step 38 of 120: backtrack from (5,3) to (4,3)"; a push names the cell
    // it comes from and the cell it enters.
    static QString Step(const Replay& replay);
    // Pushes, backtracks, the cells on the stack now and the most so far.
    static QString Counts(const Replay& replay);
    // The current node's four directions in the order it tries them, each
    // with its distance to the destination when the distance ordering is
    // on, and what it is: tried, to try, a wall, visited already, or
    // outside the grid or the search region. Empty when no node is current.
    static QString Directions(const Replay& replay);
    // The lengths before and after elimination beside the shortest.
    static QString Result(const SearchResult& result, bool loops);
    // "(5,3)".
    static QString CellName(int x, int y);
};
