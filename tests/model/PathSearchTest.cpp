// SPDX-License-Identifier: MIT
#include "ModelPath.h"
#include "RecordingNotifier.h"
#include "TextMaze.h"
#include "model/MazeModel.h"
#include "model/SearchRegion.h"
#include "model/Walk.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

// Each test starts on a new map of the default 32 by 32 cells, pathway everywhere, made by the
// constructor. The cases then set walls, the two heuristic flags or the size directly on `maze`
// before calling Search, and read the results from `maze`, `walk` and the recorded messages.
struct PathSearchTest : ::testing::Test {
    PathSearchTest() { maze.SukurtiZemelapius(); }

    // Runs the search as a destination press does and returns the path.
    Path Search(Point start, Point destination) {
        // The search takes its endpoints from the model's fields, so all four are set before the
        // call. It leaves the path in `maze` and the sprite's first move in `walk`; flags and
        // walls stay as the caller set them.
        maze.PradziaX = start.first;
        maze.PradziaY = start.second;
        maze.TikslasX = destination.first;
        maze.TikslasY = destination.second;
        maze.ApskaiciuotiMashimaroEjimoKelia(walk);
        return PathOf(maze);
    }

    RecordingNotifier notifier;
    MazeModel maze{notifier};
    Walk walk;
};

// The path on the empty map when the directions are tried left, up, right, down, from (0, 0) to (0,
// 3): rows 0 to 3 across the whole region and back.
Path Snake() {
    Path path;
    // Even rows run from column 0 to 20 and odd rows back, so row 3 ends at column 0, on the
    // destination: 4 rows of 21 cells make 84 points.
    for (int y = 0; y <= 3; ++y)
        for (int i = 0; i <= 20; ++i)
            path.emplace_back(y % 2 == 0 ? i : 20 - i, y);
    return path;
}

TEST_F(PathSearchTest, EmptyMapFromCornerDownThreeCellsForEachHeuristic) {
    const Path straight{{0, 0}, {0, 1}, {0, 2}, {0, 3}};
    struct Case {
        bool apriori, loops;
        Path expected;
    };
    // Either heuristic alone is enough for the straight path; only with both off does the plain
    // direction order show.
    for (const Case& c : {Case{true, true, straight}, Case{true, false, straight},
                          Case{false, true, straight}, Case{false, false, Snake()}}) {
        notifier.messages.clear();
        maze.Apriori = c.apriori;
        maze.KelioKilpuApkarpymas = c.loops;
        EXPECT_EQ(Search({0, 0}, {0, 3}), c.expected) << c.apriori << c.loops;
        // The reported length counts steps, not points: 3 for the straight path of 4 cells, 83 for
        // the snake of 84.
        EXPECT_EQ(notifier.messages,
                  std::vector<std::string>{"The path length to the destination = " +
                                           std::to_string(c.expected.size() - 1)});
    }
    EXPECT_EQ(Snake().size(), 84u);
}

// With Apriori on, the first step from (5, 5) is the first free direction in
// distance order; walling off directions one by one reveals the whole order.
TEST_F(PathSearchTest, DistanceOrderDecidesTheFirstStep) {
    struct Case {
        Point destination;
        std::vector<Point> order; // first cells, best first
    };
    // The order follows straight-line distance to the destination. For (7, 8) the squared
    // distances are 8 down, 10 right, 18 left and 20 up; counting steps instead would tie down
    // with right and left with up. For (6, 6) they are 1, 1, 5 and 5, so the tie order decides.
    const std::vector<Case> cases{
        {{10, 5}, {{6, 5}, {5, 6}, {5, 4}, {4, 5}}}, // right, down, up, left
        {{7, 8}, {{5, 6}, {6, 5}, {4, 5}, {5, 4}}},  // down, right, left, up
        {{6, 6}, {{5, 6}, {6, 5}, {5, 4}, {4, 5}}},  // ties: down before right, up before left
    };
    for (const Case& c : cases) {
        // At most three of the four neighbours are walled, so one way out of (5, 5) is left in
        // every round.
        for (size_t blocked = 0; blocked < c.order.size(); ++blocked) {
            // A new map drops the walls of the round before.
            maze.SukurtiZemelapius();
            for (size_t i = 0; i < blocked; ++i)
                maze.Zemelapis[c.order[i].first][c.order[i].second] = 1;
            const Path path = Search({5, 5}, c.destination);
            ASSERT_GE(path.size(), 2u);
            EXPECT_EQ(path[1], c.order[blocked])
                << "destination " << c.destination.first << "," << c.destination.second << " with "
                << blocked << " walled";
        }
    }
}

TEST_F(PathSearchTest, StartOnDestinationIsFoundAtOnceAndTheSpriteStands) {
    // With a speed other than 0, the zero steps below can only come from there being nowhere to
    // go.
    maze.JudejimoGreitis = 7;
    EXPECT_EQ(Search({3, 4}, {3, 4}), (Path{{3, 4}}));
    EXPECT_EQ(notifier.messages.back(), "The path length to the destination = 0");
    // Walk positions are in pixels, 30 to a cell: (3, 4) stands at (90, 120).
    EXPECT_EQ(std::tuple(walk.MashimaroX, walk.MashimaroY, walk.MashimaroDX, walk.MashimaroDY),
              std::tuple(90, 120, 0, 0));
    EXPECT_EQ(std::tuple(walk.KitasTaskasX, walk.KitasTaskasY, walk.KelioPozicija, walk.Atejo),
              std::tuple(90, 120, 0, 0));
}

TEST_F(PathSearchTest, WalkHeadsForPointOneAtTheCurrentSpeed) {
    maze.JudejimoGreitis = 7;
    // A leftover arrival mark, which the search has to reset to 0.
    walk.Atejo = 1;
    EXPECT_EQ(Search({2, 2}, {2, 0}), (Path{{2, 2}, {2, 1}, {2, 0}}));
    // The next point, (2, 1), lies above the start, so the speed of 7 becomes -7 in y, heading for
    // pixel (60, 30).
    EXPECT_EQ(std::tuple(walk.MashimaroX, walk.MashimaroY, walk.MashimaroDX, walk.MashimaroDY),
              std::tuple(60, 60, 0, -7));
    EXPECT_EQ(std::tuple(walk.KitasTaskasX, walk.KitasTaskasY, walk.KelioPozicija, walk.Atejo),
              std::tuple(60, 30, 1, 0));
}

TEST_F(PathSearchTest, NoPathIsReportedAndTheSpriteStandsOnTheStart) {
    struct Case {
        Point start, destination;
    };
    // Beyond column 20, beyond row 13, and a destination walled in.
    maze.Zemelapis[10][9] = maze.Zemelapis[9][10] = maze.Zemelapis[11][10] =
        maze.Zemelapis[10][11] = 1;
    for (const Case& c : {Case{{0, 0}, {25, 5}}, Case{{0, 0}, {5, 14}}, Case{{3, 3}, {10, 10}}}) {
        notifier.messages.clear();
        // A failed search leaves a path of one point, the start.
        EXPECT_EQ(Search(c.start, c.destination), (Path{c.start}));
        EXPECT_EQ(notifier.messages,
                  std::vector<std::string>{"The path to the destination does not exist."});
        EXPECT_EQ(walk.MashimaroX, c.start.first * 30);
        EXPECT_EQ(std::tuple(walk.MashimaroDX, walk.MashimaroDY, walk.KelioPozicija),
                  std::tuple(0, 0, 0));
    }
}

TEST_F(PathSearchTest, FailedSearchMarksEveryReachableRegionCellAndLeavesTheMap) {
    maze.Zemelapis[10][9] = maze.Zemelapis[9][10] = maze.Zemelapis[11][10] =
        maze.Zemelapis[10][11] = 1;
    const Grid map = maze.Zemelapis;
    Search({0, 0}, {10, 10});
    EXPECT_EQ(maze.Zemelapis, map);
    for (int x = 0; x < 32; ++x)
        for (int y = 0; y < 32; ++y) {
            const bool region = x <= 20 && y <= 13;
            // Walls stay 1 and visited cells become -1. Still 0 are (10, 10), which its four walls
            // seal off, and whatever lies outside the region.
            const int expected = map[x][y] == 1 ? 1 : (region && !(x == 10 && y == 10)) ? -1 : 0;
            EXPECT_EQ(maze.PaieskosZemelapis[x][y], expected) << x << "," << y;
        }
}

TEST_F(PathSearchTest, StartOutsideTheRegionEntersItFromBeside) {
    maze.Apriori = false;
    const Path path = Search({21, 5}, {20, 7});
    ASSERT_GE(path.size(), 2u);
    // Column 21 is one past the region, so of the start's four neighbours only (20, 5) lies inside
    // it.
    EXPECT_EQ(path[1], (Point{20, 5}));
    EXPECT_EQ(path.back(), (Point{20, 7}));
}

TEST_F(PathSearchTest, SmallMazeLimitsTheSearchToItsGrid) {
    maze.ReplaceMap(GridFromPicture({
        ".#...",
        ".#.#.",
        ".#.#.",
        "...#.",
        "####.",
    }));
    maze.Apriori = false;
    maze.KelioKilpuApkarpymas = false;
    const Path path = Search({0, 0}, {4, 4});
    // The only way goes 3 down, 2 right, 3 up, 2 right and 4 down: 14 steps, 15 points.
    EXPECT_EQ(path.size(), 15u);
    EXPECT_EQ(path.back(), (Point{4, 4}));
    EXPECT_EQ(Search({0, 0}, {4, 0}).back(), (Point{4, 0}));
}

TEST_F(PathSearchTest, SameInputGivesTheSamePathAndHeuristicsNeverChangeTheMap) {
    maze.Zemelapis[3][0] = maze.Zemelapis[3][1] = maze.Zemelapis[1][3] = 1;
    const Grid map = maze.Zemelapis;
    for (bool apriori : {false, true}) {
        maze.Apriori = apriori;
        const Path first = Search({0, 0}, {6, 6});
        // A repeated search must not be swayed by marks or path left from the one before.
        EXPECT_EQ(Search({0, 0}, {6, 6}), first);
        EXPECT_EQ(maze.Zemelapis, map);
    }
}

TEST_F(PathSearchTest, FoundPathStepsBetweenNeighboursInsideTheRegion) {
    maze.Apriori = false;
    maze.KelioKilpuApkarpymas = false;
    // Walls at columns 2, 10 and 18 leave only rows 12 and 13 open, those at 6 and 14 only rows 0
    // and 1, so the path has to wind up and down.
    for (int x = 2; x < 20; x += 4)
        for (int y = 0; y < 12; ++y)
            maze.Zemelapis[x][(x / 4) % 2 == 0 ? y : y + 2] = 1;
    const Path path = Search({0, 13}, {20, 0});
    // Stops here on a failed search, whose path of one point would let the loop below check
    // nothing.
    ASSERT_EQ(path.back(), (Point{20, 0}));
    for (size_t i = 1; i < path.size(); ++i) {
        EXPECT_EQ(std::abs(path[i].first - path[i - 1].first) +
                      std::abs(path[i].second - path[i - 1].second),
                  1);
        EXPECT_LE(path[i].first, 20);
        EXPECT_LE(path[i].second, 13);
        EXPECT_EQ(maze.Zemelapis[path[i].first][path[i].second], 0);
    }
}

// The region never allows more than 295 points; a wider one reaches the
// buffer's end, which is reported once the last entry is taken.
// The deepest the recursive search goes: a path through every cell of its
// 21 x 14 region, one call a cell. In the WebAssembly build this runs with
// the stack node and the browsers give (about 1 MB) and shows it suffices.
TEST_F(PathSearchTest, TheProgramsSearchFitsTheStack) {
    // Without heuristics the order left, up, right, down sweeps whole rows, so the last cell of
    // the sweep is reached only after all 21 x 14 = 294 cells.
    maze.Apriori = false;
    maze.KelioKilpuApkarpymas = false;
    Path snake;
    for (int y = 0; y < SearchRegion::kRows; ++y)
        for (int i = 0; i < SearchRegion::kColumns; ++i)
            snake.emplace_back(y % 2 == 0 ? i : SearchRegion::kLastColumn - i, y);
    ASSERT_EQ(snake.back(), Point(0, SearchRegion::kLastRow));
    EXPECT_EQ(Search({0, 0}, snake.back()), snake);
}

TEST_F(PathSearchTest, PathBufferLimitReportsAndAsksToTerminate) {
    // The sizes come first, since SukurtiZemelapius allocates the grids from them.
    maze.DydisX = maze.DydisY = 200;
    maze.SukurtiZemelapius();
    // The limits are the last column and row searched, not counts. The sweep to (0, 199) would
    // need all 40000 cells, and passes 16384 points in row 81.
    maze.PaieskosRibaX = maze.PaieskosRibaY = 199;
    maze.Apriori = false;
    maze.KelioKilpuApkarpymas = false;
    Search({0, 0}, {0, 199});
    ASSERT_FALSE(notifier.messages.empty());
    EXPECT_EQ(notifier.messages.front(),
              "Error: path length exceeded 16384 (size of the memory array).");
    EXPECT_GE(notifier.terminations, 1);
    // However the search ends, the path length must stay a valid index into the buffer.
    EXPECT_LE(maze.KelioIlgis, MazeModel::kPathCapacity - 1);
}

} // namespace
