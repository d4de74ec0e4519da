// SPDX-License-Identifier: MIT
// Each search's rules and counts on small mazes worked through by hand.
#include "ModelPath.h"
#include "RecordingNotifier.h"
#include "TextMaze.h"
#include "model/MazeModel.h"
#include "model/SplitMix64.h"
#include "model/search/BreadthFirst.h"
#include "model/search/PathFinder.h"
#include "model/search/TimelineRecorder.h"
#include "speed/LoopElimination.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

SearchResult Search(const std::vector<std::string>& picture, Cell start, Cell destination,
                    Algorithm algorithm, Region region = Region::Whole) {
    return PathFinder::Run(GridFromPicture(picture), 20, 13,
                           {start, destination, {algorithm, region, true, true}});
}

TEST(SearchAlgorithmsTest, NamesGoBothWays) {
    for (const Algorithm algorithm : kEverySearch)
        EXPECT_EQ(AlgorithmNamed(NameOf(algorithm)), algorithm);
    EXPECT_EQ(NameOf(Algorithm::AStar), "a-star");
    EXPECT_EQ(NameOf(Algorithm::WallFollower), "wall-follower");
    EXPECT_EQ(RegionNamed("whole"), Region::Whole);
    EXPECT_EQ(RegionNamed(NameOf(Region::Search)), Region::Search);
    EXPECT_EQ(AlgorithmNamed("astar"), std::nullopt);
    EXPECT_EQ(RegionNamed("Search"), std::nullopt);
}

// An open 3 x 3 maze from corner to corner, each search followed by hand:
// the counts pin down what each one takes, adds and holds.
TEST(SearchAlgorithmsTest, CountsOnAnOpenSquare) {
    struct Case {
        Algorithm algorithm;
        std::int64_t expanded, added, largest;
        std::vector<Cell> path;
    };
    const std::vector<Cell> along{{0, 0}, {1, 0}, {2, 0}, {2, 1}, {2, 2}};
    const std::vector<Case> cases{
        // Row by row from the queue; the last cell taken is the destination.
        {Algorithm::BreadthFirst, 9, 9, 3, along},
        // f is 4 everywhere on the way; h and then insertion choose.
        {Algorithm::AStar, 5, 7, 3, along},
        // (1, 1) is nearer than (2, 0), then (2, 1) was added before (1, 2).
        {Algorithm::GreedyBestFirst, 5, 8, 4, {{0, 0}, {1, 0}, {1, 1}, {2, 1}, {2, 2}}},
        // The destination's first layer meets the start's second at (0, 2).
        {Algorithm::Bidirectional, 6, 9, 5, {{0, 0}, {0, 1}, {0, 2}, {1, 2}, {2, 2}}},
        // Rounds with limits 0 to 4 enter 1, 3, 6, 9 and 6 cells.
        {Algorithm::IterativeDeepening, 25, 25, 5, along},
        // Down before right on a tie, then nearest first.
        {Algorithm::DepthFirst, 5, 5, 5, {{0, 0}, {0, 1}, {1, 1}, {1, 2}, {2, 2}}},
        // Along the top wall, then down the right one.
        {Algorithm::WallFollower, 5, 5, 0, along},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(NameOf(c.algorithm));
        const SearchResult r = Search({"...", "...", "..."}, {0, 0}, {2, 2}, c.algorithm);
        EXPECT_TRUE(r.found);
        EXPECT_EQ(r.expanded, c.expanded);
        EXPECT_EQ(r.added, c.added);
        EXPECT_EQ(r.largestFrontier, c.largest);
        EXPECT_EQ(r.path, c.path);
        EXPECT_TRUE(r.shortest());
    }
}

TEST(SearchAlgorithmsTest, StartOnTheDestinationIsFoundWithNoStep) {
    for (const Algorithm algorithm : kEverySearch)
        for (const Region region : {Region::Search, Region::Whole}) {
            const SearchResult r = Search({"..#", "#.."}, {1, 1}, {1, 1}, algorithm, region);
            EXPECT_TRUE(r.found) << NameOf(algorithm);
            EXPECT_EQ(r.path, (std::vector<Cell>{{1, 1}})) << NameOf(algorithm);
            EXPECT_EQ(r.shortestLength, 0) << NameOf(algorithm);
        }
}

// The greedy search heads for the destination, is held up, and keeps the
// roundabout way it first reached the cells by; the wall follower keeps its
// hand on the wall all the same.
TEST(SearchAlgorithmsTest, GreedyAndTheWallFollowerCanBeFooled) {
    const std::vector<std::string> maze{
        "....#..", "..#..#.", ".#..#..", ".......", ".......",
    };
    const SearchResult greedy = Search(maze, {0, 2}, {6, 2}, Algorithm::GreedyBestFirst);
    EXPECT_TRUE(greedy.found);
    EXPECT_EQ(greedy.length(), 12);
    EXPECT_EQ(greedy.shortestLength, 8);
    EXPECT_FALSE(greedy.shortest());
    const SearchResult walker = Search(maze, {0, 2}, {6, 2}, Algorithm::WallFollower);
    EXPECT_TRUE(walker.found);
    EXPECT_GT(walker.length(), 8);
    EXPECT_FALSE(walker.shortest());
}

TEST(SearchAlgorithmsTest, WallFollowerReportsItsCircleAndAWalledInStart) {
    // In the open it keeps turning left round a square of four cells.
    const SearchResult circle =
        Search({"....", "....", "....", "...."}, {1, 1}, {3, 3}, Algorithm::WallFollower);
    EXPECT_FALSE(circle.found);
    EXPECT_TRUE(circle.circle);
    EXPECT_EQ(circle.expanded, 5);
    EXPECT_EQ(circle.added, 4);
    EXPECT_EQ(circle.shortestLength, 4);

    const SearchResult walled =
        Search({".#.", "#.#", ".#."}, {1, 1}, {0, 0}, Algorithm::WallFollower);
    EXPECT_FALSE(walled.found);
    EXPECT_FALSE(walled.circle);
    EXPECT_EQ(walled.expanded, 1);
}

// The search region bounds every search; a start beside it enters it.
TEST(SearchAlgorithmsTest, RegionBoundsEverySearch) {
    const std::vector<std::string> wide(3, std::string(30, '.'));
    for (const Algorithm algorithm : kEverySearch) {
        SCOPED_TRACE(NameOf(algorithm));
        EXPECT_FALSE(Search(wide, {0, 0}, {25, 0}, algorithm, Region::Search).found);
        const SearchResult beside = Search(wide, {21, 1}, {20, 1}, algorithm, Region::Search);
        EXPECT_TRUE(beside.found);
        EXPECT_EQ(beside.path, (std::vector<Cell>{{21, 1}, {20, 1}}));
        const SearchResult whole = Search(wide, {0, 1}, {25, 1}, algorithm, Region::Whole);
        if (algorithm != Algorithm::WallFollower) {
            EXPECT_TRUE(whole.found);
        }
    }
}

// A path with no cell twice, wandering at random from (0, 0).
Path RandomWalk(SplitMix64& random, int points) {
    Path path{{0, 0}};
    std::set<Point> used{{0, 0}};
    while (static_cast<int>(path.size()) < points) {
        const auto [x, y] = path.back();
        std::vector<Point> free;
        for (const Point& next :
             {Point{x - 1, y}, Point{x, y - 1}, Point{x + 1, y}, Point{x, y + 1}})
            if (!used.count(next) && std::abs(next.first) < 40 && std::abs(next.second) < 40)
                free.push_back(next);
        if (free.empty())
            break;
        path.push_back(free[random.Below(static_cast<std::uint32_t>(free.size()))]);
        used.insert(path.back());
    }
    return path;
}

TEST(SearchAlgorithmsTest, LoopEliminationOfLongPathsIsTheProgramsEliminationPassForPass) {
    RecordingNotifier notifier;
    auto maze = std::make_unique<MazeModel>(notifier);
    SplitMix64 random(99);
    for (int trial = 0; trial < 400; ++trial) {
        const Path walk = RandomWalk(random, 1 + static_cast<int>(random.Below(3000)));
        LayPath(*maze, walk);
        maze->NukarpytiMazasKilpasKelyje();
        std::vector<Cell> cells;
        for (const auto& [x, y] : walk)
            cells.push_back({x, y});
        NoRecorder none;
        LoopElimination::Run(cells, none);
        Path fast;
        for (const Cell c : cells)
            fast.emplace_back(c.x, c.y);
        ASSERT_EQ(fast, PathOf(*maze)) << "trial " << trial;
    }
}

TEST(SearchAlgorithmsTest, RecorderStopsAtItsLimitAndTheSearchGoesOn) {
    const Grid map = GridFromPicture({"......", "......", "......"});
    SearchArea area(map, Region::Whole, 20, 13, {0, 0}, {5, 2});
    TimelineRecorder recorder(10);
    recorder.Begin(area, map, {Algorithm::BreadthFirst, Region::Whole});
    const SearchResult r = BreadthFirst::Run(area, recorder);
    EXPECT_TRUE(recorder.stopped());
    EXPECT_TRUE(recorder.Finish(r.path).empty());
    EXPECT_TRUE(r.found);
    EXPECT_EQ(r.length(), 7);
    EXPECT_EQ(r.expanded, 18);
}

} // namespace
