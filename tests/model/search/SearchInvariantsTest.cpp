// SPDX-License-Identifier: MIT
// The seven searches on random small mazes, against the slow answers.
#include "SearchOracle.h"
#include "model/SplitMix64.h"
#include "model/search/PathFinder.h"
#include "model/search/SearchDescriptor.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Draws thousands of small random mazes from fixed seeds and checks what the searches report on
// them. The first test runs every search on each maze and holds the result against an oracle's
// shortest length and its check of the path. The second runs the depth-first search twice per
// setting, changing nothing but the region, and expects equal results. In each test one generator
// runs through all the trials, so adding, removing or moving a draw changes the mazes that come
// after it.
struct Problem {
    Grid map;
    Cell start;
    Cell destination;
    Region region;
    std::int32_t regionX;
    std::int32_t regionY;
};

// A map of up to 12 x 12 cells with walls here and there, its search region
// smaller or larger than it, and a start and destination on pathways (the
// start now and then beyond the region).
Problem RandomProblem(SplitMix64& random) {
    const auto columns = static_cast<std::int32_t>(1 + random.Below(12));
    const auto rows = static_cast<std::int32_t>(1 + random.Below(12));
    // The region's last column and row are drawn from 0 to 13, while the map's own end at 11 at
    // most: a region may leave just column 0 or reach past the map.
    Problem p{Grid(columns, rows),
              {},
              {},
              random.Percent(50) ? Region::Whole : Region::Search,
              static_cast<std::int32_t>(random.Below(14)),
              static_cast<std::int32_t>(random.Below(14))};
    // Drawn once per map, 0 to 44 percent, so some maps are open fields and others are often cut
    // in two.
    const int walls = static_cast<int>(random.Below(45));
    for (std::int32_t x = 0; x < columns; ++x)
        for (std::int32_t y = 0; y < rows; ++y)
            p.map[x][y] = random.Percent(walls) ? 1 : 0;
    // Braces evaluate from left to right, so x is drawn before y; function arguments would leave
    // that order open and the seed might no longer give the same mazes.
    const auto anyCell = [&] {
        return Cell{static_cast<std::int32_t>(random.Below(columns)),
                    static_cast<std::int32_t>(random.Below(rows))};
    };
    p.start = anyCell();
    // Large maps would seldom draw the same cell twice, so one in ten starts on the destination on
    // purpose.
    p.destination = random.Percent(10) ? p.start : anyCell();
    // Has to follow the wall loop, which may have walled in either cell.
    p.map[p.start.x][p.start.y] = p.map[p.destination.x][p.destination.y] = 0;
    return p;
}

std::string Describe(const Problem& p, Algorithm algorithm) {
    std::string text = std::string(NameOf(algorithm)) + " in the " + std::string(NameOf(p.region)) +
                       " region (to " + std::to_string(p.regionX) + "," +
                       std::to_string(p.regionY) + ") from " + std::to_string(p.start.x) + "," +
                       std::to_string(p.start.y) + " to " + std::to_string(p.destination.x) + "," +
                       std::to_string(p.destination.y) + " on\n";
    // Rows go outside because the grid is indexed by column first, while the text needs a line per
    // row.
    for (std::int32_t y = 0; y < p.map.rows(); ++y) {
        for (std::int32_t x = 0; x < p.map.columns(); ++x)
            text += p.map[x][y] ? '#' : '.';
        text += '\n';
    }
    return text;
}

TEST(SearchInvariantsTest, EverySearchOnRandomMazesAgreesWithTheSlowAnswers) {
    SplitMix64 random(2024);
    for (int trial = 0; trial < 3000; ++trial) {
        const Problem p = RandomProblem(random);
        const SearchOracle oracle{p.map, p.region, p.regionX, p.regionY};
        const std::optional<std::int32_t> shortest = oracle.ShortestLength(p.start, p.destination);
        for (const Algorithm algorithm : kEverySearch) {
            SCOPED_TRACE(Describe(p, algorithm));
            SearchRequest request{p.start, p.destination, {algorithm, p.region, true, true}};
            // Drawn anew for each search, replacing the two true values above, so the searches of
            // one trial may run with different settings.
            request.settings.distanceOrder = random.Percent(50);
            request.settings.loopElimination = random.Percent(50);
            const SearchResult r = PathFinder::Run(p.map, p.regionX, p.regionY, request);

            // Holds for failed searches too: the length belongs to the maze, and is empty on both
            // sides when no way exists.
            EXPECT_EQ(r.shortestLength, shortest);
            // The bidirectional search ends at once when the destination's
            // side has nothing to start from.
            EXPECT_GE(r.expanded, algorithm == Algorithm::Bidirectional ? 0 : 1);
            if (algorithm == Algorithm::WallFollower) {
                // Found only along its walls; otherwise it circles or is walled in.
                EXPECT_TRUE(!r.found || shortest);
                EXPECT_FALSE(r.found && r.circle);
                EXPECT_EQ(r.largestFrontier, 0);
            } else {
                EXPECT_EQ(r.found, shortest.has_value());
                EXPECT_FALSE(r.circle);
                // Whatever the frontier holds was added first; on an open 3 x 3 maze the
                // bidirectional search holds 5 of 9.
                EXPECT_LE(r.largestFrontier, r.added);
            }
            if (!r.found) {
                EXPECT_TRUE(r.path.empty());
                continue;
            }
            EXPECT_EQ(oracle.WalkFault(r.path, p.start, p.destination), "");
            // Loop elimination can only cut cells out, so a path of 6 steps may end as 2 but never
            // grow.
            EXPECT_GE(r.lengthBefore, r.length());
            // The searches whose descriptors claim shortest paths find one
            // and say so.
            const bool findsShortest = SearchDescriptor::Of(algorithm).shortest;
            if (findsShortest) {
                EXPECT_EQ(r.length(), *shortest);
                EXPECT_TRUE(r.shortest());
                EXPECT_LE(r.expanded, r.added);
            } else {
                EXPECT_GE(r.length(), *shortest);
                // A search without the claim may still hit the shortest length by luck, and must
                // then say so.
                EXPECT_EQ(r.shortest(), r.length() == *shortest);
            }
            if (algorithm == Algorithm::DepthFirst && !request.settings.loopElimination) {
                EXPECT_EQ(r.lengthBefore, r.length());
            }
            // EXPECT lets the test run on, so this return keeps one broken search from reporting
            // maze after maze.
            if (::testing::Test::HasFailure())
                return;
        }
    }
}

// Where the region holds the whole map, the depth-first search over the
// whole maze is the program's search step for step.
TEST(SearchInvariantsTest, DepthFirstOverTheWholeMazeIsTheProgramsWhereTheRegionHoldsIt) {
    SplitMix64 random(7);
    for (int trial = 0; trial < 1500; ++trial) {
        Problem p = RandomProblem(random);
        // Map indices end at 11, so a region to 20 leaves out no cell.
        p.regionX = p.regionY = 20;
        for (const bool distanceOrder : {false, true})
            for (const bool loops : {false, true}) {
                SCOPED_TRACE(Describe(p, Algorithm::DepthFirst) +
                             (distanceOrder ? "distance order" : "table order") +
                             (loops ? ", loops cut" : ""));
                SearchRequest request{
                    p.start,
                    p.destination,
                    {Algorithm::DepthFirst, Region::Search, distanceOrder, loops}};
                const SearchResult program = PathFinder::Run(p.map, 20, 20, request);
                // The rest of the request stays as it was, so a difference can only come from the
                // region.
                request.settings.region = Region::Whole;
                const SearchResult whole = PathFinder::Run(p.map, 20, 20, request);
                ASSERT_EQ(whole.found, program.found);
                ASSERT_EQ(whole.path, program.path);
                // Equal final paths could hide different work, since elimination may shorten two
                // different walks to the same one.
                EXPECT_EQ(whole.lengthBefore, program.lengthBefore);
                EXPECT_EQ(whole.expanded, program.expanded);
                EXPECT_EQ(whole.added, program.added);
                EXPECT_EQ(whole.largestFrontier, program.largestFrontier);
                EXPECT_EQ(whole.shortestLength, program.shortestLength);
            }
    }
}

} // namespace
