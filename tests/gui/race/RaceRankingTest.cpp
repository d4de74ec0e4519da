// SPDX-License-Identifier: MIT
#include "ui/race/RaceRanking.h"

#include <gtest/gtest.h>

namespace {

RaceRanking::Row Ranked(const char* name, bool found, std::int32_t length, bool shortest,
                        std::int64_t expanded) {
    RaceRanking::Row row;
    row.name = QString::fromUtf8(name);
    row.found = found;
    row.length = length;
    row.shortest = shortest;
    row.expanded = expanded;
    return row;
}

// The sentence under the ranking, its counts in the singular where one
// cell is all there was.
TEST(RaceRankingTest, SentenceSaysWhatTheRankingShows) {
    const struct {
        std::vector<RaceRanking::Row> ranked;
        const char* sentence;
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
    };
    for (const auto& c : cases)
        EXPECT_EQ(RaceRanking::Sentence(c.ranked).toStdString(), c.sentence);
}

} // namespace
