// SPDX-License-Identifier: MIT
#include "RecordingNotifier.h"
#include "TextMaze.h"
#include "model/MazeModel.h"

#include <gtest/gtest.h>

namespace {

struct MazeStateTest : ::testing::Test {
    RecordingNotifier notifier;
    MazeModel maze{notifier};
};

TEST_F(MazeStateTest, GridsAreAllocatedAtTheCurrentSizeWithEveryCellPathway) {
    maze.DydisX = 10;
    maze.DydisY = 8;
    maze.SukurtiZemelapius();
    EXPECT_EQ(maze.Zemelapis, Grid(10, 8));
    EXPECT_EQ(maze.PaieskosZemelapis, Grid(10, 8));
    EXPECT_EQ(maze.Zemelapis[9][7], 0);
}

TEST_F(MazeStateTest, ToggleTurnsAWallIntoAPathwayAndAnythingElseIntoAWall) {
    maze.PakeistiZemelapi(GridFromPicture({"#.2", "..."}));
    struct Case {
        int x, y, expected;
    };
    for (const Case c : {Case{0, 0, 0}, Case{1, 0, 1}, Case{2, 0, 1}}) {
        maze.PakeistiLangeli(c.x, c.y);
        EXPECT_EQ(maze.Zemelapis[c.x][c.y], c.expected) << c.x << "," << c.y;
    }
    maze.Zemelapis[0][1] = -1;
    maze.PakeistiLangeli(0, 1);
    EXPECT_EQ(maze.Zemelapis[0][1], 1);
}

TEST_F(MazeStateTest, ToggleOutsideTheGridChangesNothing) {
    maze.PakeistiZemelapi(GridFromPicture({"#.", ".#"}));
    const Grid before = maze.Zemelapis;
    for (auto [x, y] : {std::pair{2, 0}, {0, 2}, {-1, 0}, {0, -1}})
        maze.PakeistiLangeli(x, y);
    EXPECT_EQ(maze.Zemelapis, before);
}

TEST_F(MazeStateTest, ReplacingTheMapTakesItsSizesAndGivesAnEmptySearchGrid) {
    maze.PakeistiZemelapi(GridFromPicture({"#..", "..#"}));
    EXPECT_EQ(maze.DydisX, 3);
    EXPECT_EQ(maze.DydisY, 2);
    EXPECT_EQ(maze.PaieskosZemelapis, Grid(3, 2));
    // New keeps the loaded size.
    maze.SukurtiZemelapius();
    EXPECT_EQ(maze.Zemelapis, Grid(3, 2));
}

TEST_F(MazeStateTest, OnlyPathwayCellsInsideTheGridCanBeChosen) {
    maze.PakeistiZemelapi(GridFromPicture({".#2"}));
    EXPECT_TRUE(maze.GalimaPasirinkti(0, 0));
    EXPECT_FALSE(maze.GalimaPasirinkti(1, 0));
    EXPECT_FALSE(maze.GalimaPasirinkti(2, 0));
    EXPECT_FALSE(maze.GalimaPasirinkti(3, 0));
    EXPECT_FALSE(maze.GalimaPasirinkti(0, 1));
}

} // namespace
