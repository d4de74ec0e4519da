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
    maze.ReplaceMap(GridFromPicture({"#.2", "..."}));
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
    maze.ReplaceMap(GridFromPicture({"#.", ".#"}));
    const Grid before = maze.Zemelapis;
    for (auto [x, y] : {std::pair{2, 0}, {0, 2}, {-1, 0}, {0, -1}})
        maze.PakeistiLangeli(x, y);
    EXPECT_EQ(maze.Zemelapis, before);
}

TEST_F(MazeStateTest, ReplacingTheMapTakesItsSizesAndGivesAnEmptySearchGrid) {
    maze.ReplaceMap(GridFromPicture({"#..", "..#"}));
    EXPECT_EQ(maze.DydisX, 3);
    EXPECT_EQ(maze.DydisY, 2);
    EXPECT_EQ(maze.PaieskosZemelapis, Grid(3, 2));
    // New keeps the loaded size.
    maze.SukurtiZemelapius();
    EXPECT_EQ(maze.Zemelapis, Grid(3, 2));
}

// New and every load allocate before they let go of the map: grids that
// cannot be had leave the map, the search grid and the sizes as they were.
TEST_F(MazeStateTest, GridsThatCannotBeAllocatedLeaveTheMapAndItsSizes) {
    maze.ReplaceMap(GridFromPicture({"#.", ".2", "#."}));
    const Grid map = maze.Zemelapis;
    // 2^60 cells, more than any address space; a negative size.
    for (auto [columns, rows] : {std::pair{1 << 30, 1 << 30}, {-1, 4}}) {
        maze.DydisX = columns;
        maze.DydisY = rows;
        EXPECT_ANY_THROW(maze.SukurtiZemelapius()) << columns << " x " << rows;
        EXPECT_EQ(maze.Zemelapis, map) << columns << " x " << rows;
        EXPECT_EQ(maze.PaieskosZemelapis, Grid(2, 3)) << columns << " x " << rows;
        EXPECT_EQ(std::pair(maze.DydisX, maze.DydisY), std::pair(2, 3));
    }
    // The map still toggles where it did.
    maze.PakeistiLangeli(1, 2);
    EXPECT_EQ(maze.Zemelapis[1][2], 1);
}

TEST_F(MazeStateTest, OnlyPathwayCellsInsideTheGridCanBeChosen) {
    maze.ReplaceMap(GridFromPicture({".#2"}));
    EXPECT_TRUE(maze.Selectable(0, 0));
    EXPECT_FALSE(maze.Selectable(1, 0));
    EXPECT_FALSE(maze.Selectable(2, 0));
    EXPECT_FALSE(maze.Selectable(3, 0));
    EXPECT_FALSE(maze.Selectable(0, 1));
}

} // namespace
