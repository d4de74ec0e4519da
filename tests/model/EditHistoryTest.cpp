// SPDX-License-Identifier: MIT
#include "model/EditHistory.h"
#include "RecordingNotifier.h"
#include "TextMaze.h"
#include "model/MapStroke.h"
#include "model/MazeModel.h"

#include <gtest/gtest.h>

namespace {

using Picture = std::vector<std::string>;

class EditTest : public ::testing::Test {
  protected:
    void SetMap(const Picture& rows) { maze.ReplaceMap(GridFromPicture(rows)); }
    Picture Map() const { return PictureOf(maze.Zemelapis); }
    // A stroke from the first cell through the others, recorded.
    void Stroke(std::vector<std::pair<int, int>> cells) {
        stroke.Begin(maze, cells[0].first, cells[0].second);
        for (std::size_t i = 1; i < cells.size(); ++i)
            stroke.ExtendTo(maze, cells[i].first, cells[i].second);
        if (std::optional<EditStep> step = stroke.End())
            history.Record(std::move(*step));
    }

    RecordingNotifier notifier;
    MazeModel maze{notifier};
    MapStroke stroke;
    EditHistory history;
};

TEST_F(EditTest, StrokePaintsTheValueOfThePressAlongAConnectedLine) {
    SetMap({"......", "......", "......", "......"});
    Stroke({{0, 0}, {5, 3}});
    EXPECT_EQ(Map(), (Picture{"##....", ".##...", "..###.", "....##"}));

    // The press on a wall clears, and so does the stroke on its way.
    Stroke({{1, 1}, {2, 3}});
    EXPECT_EQ(Map(), (Picture{"##....", "..#...", "...##.", "....##"}));
}

TEST_F(EditTest, StrokeSkipsCellsOutsideTheMapAndTurnsOtherValuesToTheValue) {
    SetMap({"2..", "...", ".7."});
    Stroke({{0, 0}, {8, 0}, {2, 2}, {0, 2}});
    // The press turned 2 into a wall, the stroke turned 7 into one; the way
    // back from column 8 entered the map at (2, 2).
    EXPECT_EQ(Map(), (Picture{"###", "...", "###"}));

    // A press beyond the map paints nothing and records nothing.
    SetMap({"...", "..."});
    stroke.Begin(maze, 3, 0);
    EXPECT_TRUE(stroke.ExtendTo(maze, 0, 0).empty());
    EXPECT_FALSE(stroke.End().has_value());
    EXPECT_EQ(Map(), (Picture{"...", "..."}));
}

TEST_F(EditTest, UndoAndRedoRestoreStrokesAndReplacedMapsExactly) {
    SetMap({"2...", "....", "...."});
    const Picture start = Map();
    Stroke({{0, 0}, {3, 0}});
    const Picture stroked = Map();
    history.RecordReplaced(EditStep::Kind::Open, maze.ReplaceMap(GridFromPicture({"#.", ".#"})));

    EXPECT_EQ(history.UndoKind(), EditStep::Kind::Open);
    ASSERT_TRUE(history.Undo(maze));
    EXPECT_EQ(Map(), stroked);
    EXPECT_EQ(std::pair(maze.DydisX, maze.DydisY), std::pair(4, 3));
    EXPECT_EQ(maze.PaieskosZemelapis.columns(), 4);
    ASSERT_TRUE(history.Undo(maze));
    EXPECT_EQ(Map(), start); // the 2 comes back
    EXPECT_FALSE(history.Undo(maze));

    EXPECT_EQ(history.RedoKind(), EditStep::Kind::Stroke);
    ASSERT_TRUE(history.Redo(maze));
    EXPECT_EQ(Map(), stroked);
    ASSERT_TRUE(history.Redo(maze));
    EXPECT_EQ(Map(), (Picture{"#.", ".#"}));
    EXPECT_FALSE(history.Redo(maze));

    // A new step drops what could be redone.
    history.Undo(maze);
    Stroke({{1, 1}});
    EXPECT_FALSE(history.RedoKind().has_value());
}

TEST_F(EditTest, HistoryKeepsAtMostTheStepLimitAndTheByteLimit) {
    SetMap({"."});
    for (std::size_t i = 0; i < EditHistory::kMaxSteps + 5; ++i)
        Stroke({{0, 0}});
    int undone = 0;
    while (history.Undo(maze))
        ++undone;
    EXPECT_EQ(undone, static_cast<int>(EditHistory::kMaxSteps));

    // Grids of 64 MiB each: three fit beside each other, a fourth does not.
    EditHistory big;
    for (int i = 0; i < 4; ++i)
        big.RecordReplaced(EditStep::Kind::New, Grid(4096, 4096));
    EXPECT_LE(big.Bytes(), EditHistory::kMaxBytes);
    int kept = 0;
    while (big.Undo(maze))
        ++kept;
    EXPECT_EQ(kept, 3);
}

} // namespace
