// SPDX-License-Identifier: MIT
#include "ExampleClaims.h"

namespace {

// Holds the table of figures the examples' texts quote: each row ties a maze file and a search's
// settings to the numbers that search must give and, for many rows, to phrases from the text. Two
// small helpers fill the settings column, one with both switches spelled out for depth-first rows,
// the other with both on. Claims() builds the table on its first call and hands the same rows to
// every caller. Rows are filled by position, so they depend on the order of the fields in Claim.
SearchSettings DepthFirst(bool distanceOrder, bool loopElimination) {
    return {Algorithm::DepthFirst, Region::Search, distanceOrder, loopElimination};
}
// Both switches are on here, so a row names just the algorithm and, where the maze needs it, the
// region. Searching(A::BreadthFirst) stays in Region::Search, while the large-maze rows that do
// find a path pass Region::Whole.
SearchSettings Searching(Algorithm algorithm, Region region = Region::Search) {
    return {algorithm, region, true, true};
}

} // namespace

const std::vector<Claim>& Claims() {
    using A = Algorithm;
    // Stands in the length column for "no path", which is checked as a result of its own. An empty
    // {} in the two columns after it means instead that the text gives no such count.
    const auto nothing = std::nullopt;
    // The columns are file, settings, length, length before loop elimination, cells expanded,
    // circle, phrases and moves. The third row, for example, expects a path of 83 steps cut to 3,
    // leaves the expanded count open and expects no circle. A field put in the middle of Claim
    // would shift the values after it in these rows, so a new one belongs at the end with a
    // default.
    static const std::vector<Claim> claims{
        {"empty-map.txt", DepthFirst(false, false), 83, 83, {}, false, {"snakes 83 steps"}},
        {"empty-map.txt", DepthFirst(true, false), 3, 3, {}, false, {"straight down in 3"}},
        {"empty-map.txt", DepthFirst(false, true), 3, 83, {}, false, {"snake back to 3"}},

        {"dead-end-pocket.txt",
         Searching(A::GreedyBestFirst),
         38,
         {},
         67,
         false,
         {"38-step path", "greedy best-first at 67"}},
        {"dead-end-pocket.txt", Searching(A::BreadthFirst), 26, {}, {}, false, {"26 would do"}},
        {"dead-end-pocket.txt",
         DepthFirst(true, true),
         26,
         44,
         {},
         false,
         {"wanders 44 steps", "cuts its path to 26"}},
        {"dead-end-pocket.txt", Searching(A::AStar), 26, {}, 114, false, {"114 cells"}},

        {"loop-elimination.txt",
         DepthFirst(true, true),
         35,
         69,
         {},
         false,
         {"path of 69 steps", "cuts it to 35"}},
        {"loop-elimination.txt", Searching(A::BreadthFirst), 33, {}, {}, false, {"shortest 33"}},

        {"walled-in.txt", Searching(A::BreadthFirst), nothing, {}, 240, false, {"all 240 cells"}},
        // Cells stood on, the start twice, after 67 moves.
        {"walled-in.txt",
         Searching(A::WallFollower),
         nothing,
         {},
         68,
         true,
         {"wall follower gives up after 67 moves"},
         67},
        {"walled-in.txt", DepthFirst(true, true), nothing, {}, 240},
        {"walled-in.txt", Searching(A::AStar), nothing, {}, 240},
        {"walled-in.txt", Searching(A::GreedyBestFirst), nothing, {}, 240},
        {"walled-in.txt", Searching(A::Bidirectional), nothing, {}, 49, false, {"knows after 49"}},
        {"walled-in.txt",
         Searching(A::IterativeDeepening),
         nothing,
         {},
         1'439'646,
         false,
         {"1,439,646 cells"}},

        // Cells stood on, the start twice, after 26 moves.
        {"island.txt", Searching(A::WallFollower), nothing, {}, 27, true, {"after 26 moves"}, 26},
        {"island.txt", DepthFirst(true, true), 17, {}, {}, false, {"17-step path"}},
        {"island.txt", Searching(A::BreadthFirst), 17},
        {"island.txt", Searching(A::AStar), 17},
        {"island.txt", Searching(A::GreedyBestFirst), 17},
        {"island.txt", Searching(A::Bidirectional), 17},
        {"island.txt", Searching(A::IterativeDeepening), 17},

        {"large-maze.txt",
         DepthFirst(true, true),
         nothing,
         {},
         {},
         false,
         {"no search can reach it"}},
        {"large-maze.txt", Searching(A::BreadthFirst), nothing},
        {"large-maze.txt",
         Searching(A::BreadthFirst, Region::Whole),
         152,
         {},
         1358,
         false,
         {"152 steps, after 1358 cells"}},
        {"large-maze.txt",
         Searching(A::GreedyBestFirst, Region::Whole),
         172,
         {},
         304,
         false,
         {"only 304 cells and walks 172 steps"}},

        {"pillar-hall.txt", Searching(A::AStar), 22, {}, 23, false, {"takes 23"}},
        {"pillar-hall.txt",
         Searching(A::BreadthFirst),
         22,
         {},
         243,
         false,
         {"takes 243", "22-step path"}},

        {"long-detour.txt", DepthFirst(true, true), 100, 100, {}, false, {"100 steps long"}},
        {"long-detour.txt", Searching(A::BreadthFirst), 36, {}, {}, false, {"shortest is 36"}},

        {"division-maze.txt", Searching(A::WallFollower), 232, {}, {}, false, {"232 moves"}, 232},
        {"division-maze.txt",
         Searching(A::BreadthFirst),
         52,
         {},
         {},
         false,
         {"52 steps at its shortest"}},

        {"repeated-work.txt",
         Searching(A::IterativeDeepening),
         40,
         {},
         2940,
         false,
         {"path of 40", "2940 cells"}},
        {"repeated-work.txt",
         Searching(A::BreadthFirst),
         40,
         {},
         147,
         false,
         {"breadth-first's 147"}},
    };
    // The table is static, so the reference stays valid after the call and callers may keep
    // pointers to its rows.
    return claims;
}
