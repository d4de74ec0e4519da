// SPDX-License-Identifier: MIT
#include "RecordingNotifier.h"
#include "TextMaze.h"
#include "model/CostMap.h"
#include "model/EditHistory.h"
#include "model/MapStroke.h"
#include "model/MazeModel.h"
#include "model/PathCost.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

namespace {

// The costs drawn as a picture of digits, '.' for 1.
std::vector<std::string> CostPicture(const CostMap& costs) {
    std::vector<std::string> rows(costs.rows(), std::string(costs.columns(), '.'));
    for (std::int32_t y = 0; y < costs.rows(); ++y)
        for (std::int32_t x = 0; x < costs.columns(); ++x)
            if (costs.Cost(x, y) != 1)
                rows[y][x] = static_cast<char>('0' + costs.Cost(x, y));
    return rows;
}

TEST(CostMapTest, SetKeepsCostsOneToNineAndForgetsThemBackAtOne) {
    CostMap costs(3, 2);
    EXPECT_TRUE(costs.plain());
    EXPECT_EQ(costs.Bytes(), 0u);
    EXPECT_TRUE(costs.Set(2, 1, 9));
    EXPECT_TRUE(costs.Set(0, 0, 2));
    EXPECT_EQ(CostPicture(costs), (std::vector<std::string>{"2..", "..9"}));
    // Costs outside 1 to 9 and cells outside the map change nothing.
    for (const auto& [x, y, cost] : {std::tuple{0, 0, 0}, {0, 0, 10}, {3, 0, 5}, {0, -1, 5}})
        EXPECT_FALSE(costs.Set(x, y, static_cast<std::uint8_t>(cost)));
    EXPECT_EQ(CostPicture(costs), (std::vector<std::string>{"2..", "..9"}));
    EXPECT_FALSE(costs.plain());
    EXPECT_NE(costs, CostMap(3, 2));

    costs.Set(0, 0, 1);
    costs.Set(2, 1, 1);
    EXPECT_TRUE(costs.plain());
    EXPECT_EQ(costs.Bytes(), 0u);
    EXPECT_EQ(costs, CostMap(3, 2));
}

TEST(CostMapTest, PathCostSumsTheCellsEnteredAndDiagonalsTimesRootTwo) {
    CostMap costs(4, 3);
    costs.Set(1, 0, 3);
    costs.Set(2, 1, 5);
    costs.Set(0, 0, 9); // the start: never entered
    struct Case {
        std::vector<Cell> path;
        double cost;
    };
    const Case cases[] = {
        {{}, 0},
        {{{0, 0}}, 0},
        {{{0, 0}, {1, 0}, {2, 0}, {2, 1}}, 3 + 1 + 5},
        {{{0, 0}, {1, 1}, {2, 1}}, std::sqrt(2.0) + 5},
        {{{3, 2}, {2, 1}, {1, 0}}, (5 + 3) * std::sqrt(2.0)},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(PathCost::Of(costs, c.path), c.cost) << c.path.size() << " cells";
    // Without costs a straight path costs its steps.
    EXPECT_EQ(PathCost::Of(CostMap(4, 3), {{0, 0}, {0, 1}, {0, 2}, {1, 2}}), 3.0);
}

class ModelCostTest : public ::testing::Test {
  protected:
    RecordingNotifier notifier;
    MazeModel maze{notifier};
    MapStroke stroke;
    EditHistory history;
};

TEST_F(ModelCostTest, EveryNewMapCostsOneAndCostsTradePlacesWithTheirMap) {
    maze.SukurtiZemelapius();
    EXPECT_TRUE(maze.costs().plain());
    EXPECT_EQ(maze.costs().columns(), 32);
    ASSERT_TRUE(maze.SetCost(3, 4, 7));
    EXPECT_TRUE(maze.HasCosts());
    // A cost under a wall is no cost of the maze.
    maze.PakeistiLangeli(3, 4);
    EXPECT_FALSE(maze.HasCosts());
    maze.PakeistiLangeli(3, 4);

    CostMap lesson(2, 1);
    lesson.Set(1, 0, 4);
    const Grid former = maze.ReplaceMap(GridFromPicture({".."}), lesson);
    EXPECT_EQ(former.columns(), 32);
    EXPECT_EQ(maze.costs().Cost(1, 0), 4);
    EXPECT_EQ(lesson.Cost(3, 4), 7); // the former costs, handed back

    // Costs of another size are refused, and nothing changes.
    CostMap wrong(3, 3);
    wrong.Set(0, 0, 2);
    EXPECT_THROW(maze.ReplaceMap(GridFromPicture({"..."}), wrong), std::invalid_argument);
    EXPECT_EQ(maze.DydisX, 2);
    EXPECT_EQ(maze.costs().Cost(1, 0), 4);

    // New, a file and the generators replace the map with plain costs.
    maze.ReplaceMap(GridFromPicture({"...", "..."}));
    EXPECT_TRUE(maze.costs().plain());
    EXPECT_EQ(maze.costs().columns(), 3);
    EXPECT_EQ(maze.costs().rows(), 2);
}

TEST_F(ModelCostTest, CostStrokePaintsPathwaysAndUndoRestoresCostsAndMaps) {
    maze.ReplaceMap(GridFromPicture({".#..", "....", "2..."}));
    stroke.BeginCost(maze, 0, 0, 5);
    EXPECT_TRUE(stroke.ExtendTo(maze, 3, 0).empty());
    stroke.ExtendTo(maze, 0, 2);
    std::optional<EditStep> step = stroke.End();
    ASSERT_TRUE(step.has_value());
    history.Record(std::move(*step));
    // The wall and the cell holding 2 keep cost 1; the map is untouched.
    const std::vector<std::string> painted{"5.55", ".55.", ".5.."};
    EXPECT_EQ(CostPicture(maze.costs()), painted);
    EXPECT_EQ(PictureOf(maze.Zemelapis), (std::vector<std::string>{".#..", "....", "?..."}));

    // A stroke that changes no cost is no step; a cost outside 1 to 9 none.
    stroke.BeginCost(maze, 0, 0, 5);
    EXPECT_FALSE(stroke.End().has_value());
    stroke.BeginCost(maze, 0, 0, 0);
    EXPECT_FALSE(stroke.active());

    // New replaces the costs; undo brings both back, redo both again.
    CostMap formerCosts = maze.costs();
    history.RecordReplaced(EditStep::Kind::New, maze.SukurtiZemelapius(), formerCosts);
    EXPECT_TRUE(maze.costs().plain());
    ASSERT_TRUE(history.Undo(maze));
    EXPECT_EQ(CostPicture(maze.costs()), painted);
    ASSERT_TRUE(history.Undo(maze));
    EXPECT_TRUE(maze.costs().plain());
    ASSERT_TRUE(history.Redo(maze));
    EXPECT_EQ(CostPicture(maze.costs()), painted);
    ASSERT_TRUE(history.Redo(maze));
    EXPECT_TRUE(maze.costs().plain());
    EXPECT_EQ(maze.DydisX, 4);
}

} // namespace
