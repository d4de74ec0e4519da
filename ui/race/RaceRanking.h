// SPDX-License-Identifier: MIT
#pragma once

#include "model/search/SearchResult.h"
#include "ui/race/RaceRun.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

// The race's searches ranked once all have finished: those that found a
// path first, the shorter path first, then the fewer cells expanded, then
// the fewer steps to finish.
class RaceRanking {
  public:
    struct Row {
        int pane = 0;
        QString name;
        bool found = false;
        std::int32_t length = 0;
        bool shortest = false;
        // Steps of a shortest path, as breadth-first finds it; -1: none.
        std::int32_t shortestLength = -1;
        std::int64_t expanded = 0;
        std::int64_t largest = 0;
        // Race steps to finish; -1 when its record was too long to keep.
        std::int32_t steps = -1;
    };

    // A row for pane `pane` named `name`, which found `result` in `steps`.
    static Row Of(int pane, const QString& name, const SearchResult& result, std::int32_t steps);
    // The rows best first.
    static std::vector<Row> Rank(std::vector<Row> rows);
    // The searches of `race`, every one of which has run, ranked: each
    // named as its pane names it.
    static std::vector<Row> Ranked(const RaceRun& race);
    // The ranking table's column titles, and the cells of `row`, ranked at
    // `place` from 1, in the same order.
    static QStringList Titles();
    static QStringList Cells(const Row& row, int place);
    // What the ranking shows, in a sentence: the winner's path and cells
    // beside the search that expanded the most, e.g. "A* found a shortest
    // path after 114 cells. Breadth-first needed 269."; without a path,
    // whether there was one to find (`searchRegion`: in the search region).
    static QString Sentence(const std::vector<Row>& ranked, bool searchRegion = false);
};
