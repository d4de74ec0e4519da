// SPDX-License-Identifier: MIT
#pragma once

#include <QCoreApplication>

#include "model/search/Algorithm.h"

#include <QString>
#include <QStringList>

struct SearchResult;
struct SearchSettings;
struct StepFacts;

// The inspector's words for any search's replay, in that search's own
// terms: a queue, an open set, a stack, a hand on the wall.
class ReplayDescription {
    Q_DECLARE_TR_FUNCTIONS(ReplayDescription)

  public:
    // "A*", "Breadth-first", ...: the names the choice of search lists.
    static QString Name(Algorithm algorithm);
    // The search and, for the depth-first search, its two settings.
    static QString Settings(const SearchSettings& settings);
    // "Depth-first, distance ordering on, loop elimination off".
    static QString DepthFirstSettings(bool distanceOrder, bool loopElimination);
    // "(5,3)".
    static QString CellName(int x, int y);
    // The words below tell the step that `facts` describe, of the search
    // `settings`: the program's own search (SearchSettings::programSearch)
    // through its stack, by DepthFirstWords; every other search, the
    // depth-first search over the whole maze included, in its own terms.
    //
    // "Step 4 of 30: take (4,3): g 5 + h 7 = f 12; add (5,3) and (4,4)"; for
    // the program's own search "Step 3 of 11: from (1,0) try right: push
    // (2,0); no more directions to try at (1,0)".
    static QString Step(const StepFacts& facts, const SearchSettings& settings);
    // Cells expanded and added, the frontier now and at its largest; the
    // depth limit of iterative deepening; the wall follower's hand and
    // heading; the program's own search's pushes and backtracks.
    static QString Counts(const StepFacts& facts, const SearchSettings& settings);
    // The neighbours the step tried, in the order tried, each with what
    // became of it: added, or refused and why. Empty when it tried none.
    // For the program's own search the current cell's four directions in
    // its order, each with what it is now.
    static QString Neighbours(const StepFacts& facts, const SearchSettings& settings);
    // What the frontier list holds, with its order: "Queue, front first".
    static QString FrontierTitle(Algorithm algorithm);
    // The frontier's cells in that order, each with its values; at most
    // `most` of them, and a last line that says how many more.
    static QStringList Frontier(const StepFacts& facts, const SearchSettings& settings, int most);
    // The path found beside the shortest, or why there is none; for the
    // depth-first search what its loop elimination made of the path.
    static QString Result(const SearchResult& result, const SearchSettings& settings);
};
