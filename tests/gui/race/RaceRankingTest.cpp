// SPDX-License-Identifier: MIT
#include "ui/race/RaceRanking.h"

#include <QLocale>

#include <gtest/gtest.h>

namespace {

RaceRanking::Row Ranked(const char* name, bool found, std::int32_t length, bool shortest,
                        std::int64_t expanded, std::int32_t shortestLength = -1) {
    RaceRanking::Row row;
    row.name = QString::fromUtf8(name);
    row.found = found;
    row.length = length;
    row.shortest = shortest;
    row.shortestLength = found && shortest ? length : shortestLength;
    row.expanded = expanded;
    return row;
}

// The sentence under the ranking, its counts in the singular where one
// cell is all there was; without a path, whether there was one to find.
TEST(RaceRankingTest, SentenceSaysWhatTheRankingShows) {
    const struct {
        std::vector<RaceRanking::Row> ranked;
        const char* sentence;
        bool searchRegion = false;
    } cases[] = {
        {{Ranked("Bidirectional", true, 1, true, 1)},
         "Bidirectional found a shortest path after 1 cell."},
        {{Ranked("A*", true, 26, true, 114), Ranked("Breadth-first", true, 26, true, 269)},
         "A* found a shortest path after 114 cells. Breadth-first needed 269."},
        {{Ranked("Greedy best-first", true, 38, false, 67),
          Ranked("Wall follower", false, 0, false, 1)},
         "Greedy best-first found a path of 38 steps after 67 cells. Wall follower found none "
         "after 1 cell."},
        {{Ranked("Bidirectional", true, 1, true, 1), Ranked("Depth-first", true, 3, false, 1)},
         "Bidirectional found a shortest path after 1 cell. Depth-first needed only 1 cell, but "
         "its path is 2 steps longer."},
        {{Ranked("A*", true, 10, true, 16), Ranked("Breadth-first", true, 10, true, 16)},
         "A* found a shortest path after 16 cells. Breadth-first did as well."},
        {{Ranked("A*", false, 0, false, 40)},
         "No search found a path: the destination cannot be reached from the start."},
        {{Ranked("A*", false, 0, false, 40)},
         "No search found a path: the destination cannot be reached from the start within the "
         "search region.",
         true},
        // The wall followers circle round an island; breadth-first's length
        // says there was a path.
        {{Ranked("Wall follower", false, 0, false, 30, 13),
          Ranked("Wall follower", false, 0, false, 30, 13)},
         "No search found a path, though the destination can be reached in 13 steps."},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RaceRanking::Sentence(c.ranked, c.searchRegion).toStdString(), c.sentence);
    // More cells than an int counts, as iterative deepening expands on a
    // large maze.
    EXPECT_EQ(RaceRanking::Sentence({Ranked("Iterative deepening", true, 20, true, 3000000001)}),
              QStringLiteral("Iterative deepening found a shortest path after %1 cells.")
                  .arg(QLocale().toString(Q_INT64_C(3000000001))));
}

} // namespace
