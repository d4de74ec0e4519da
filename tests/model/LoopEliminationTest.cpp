// SPDX-License-Identifier: MIT
#include "ModelPath.h"
#include "RecordingNotifier.h"
#include "model/MazeModel.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

// Checks how the model shortens a path it already holds: each test lays a list of cells into the
// maze, calls NukarpytiMazasKilpasKelyje once, and compares what the model's path then holds.
struct LoopEliminationTest : ::testing::Test {
    RecordingNotifier notifier;
    MazeModel maze{notifier};
};

TEST_F(LoopEliminationTest, ShortensToTheNearestLaterNeighbourUntilAPassChangesNothing) {
    struct Case {
        const char* name;
        Path input, expected;
    };
    // In "two passes", the nearest later neighbour of (2,2) past its next cell is (3,2), so the
    // first cut leaves (2,2), (3,2), (3,3), (2,3), (1,3). Only another pass then joins (2,2) to
    // (2,3).
    const std::vector<Case> cases{
        {"two passes",
         {{2, 2}, {2, 1}, {3, 1}, {3, 2}, {3, 3}, {2, 3}, {1, 3}},
         {{2, 2}, {2, 3}, {1, 3}}},
        {"detour", {{0, 0}, {0, 1}, {1, 1}, {1, 0}, {2, 0}}, {{0, 0}, {1, 0}, {2, 0}}},
        {"no steps", {{4, 4}}, {{4, 4}}},
        {"one step", {{4, 4}, {5, 4}}, {{4, 4}, {5, 4}}},
        {"two steps", {{4, 4}, {5, 4}, {5, 5}}, {{4, 4}, {5, 4}, {5, 5}}},
        {"straight line",
         {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}},
         {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}}},
    };
    for (const Case& c : cases) {
        LayPath(maze, c.input);
        maze.NukarpytiMazasKilpasKelyje();
        EXPECT_EQ(PathOf(maze), c.expected) << c.name;
    }
}

TEST_F(LoopEliminationTest, EntriesBeyondTheNewEndKeepTheirContents) {
    LayPath(maze, {{0, 0}, {0, 1}, {1, 1}, {1, 0}, {2, 0}});
    maze.NukarpytiMazasKilpasKelyje();
    // The length counts steps, not cells: the three cells left are entries 0 to 2, and entries 3
    // and 4 still hold what was laid there.
    ASSERT_EQ(maze.KelioIlgis, 2);
    EXPECT_EQ(std::pair(maze.KelioX[3], maze.KelioY[3]), std::pair(1, 0));
    EXPECT_EQ(std::pair(maze.KelioX[4], maze.KelioY[4]), std::pair(2, 0));
}

} // namespace
