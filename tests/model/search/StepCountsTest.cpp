// SPDX-License-Identifier: MIT
// One counting rule for every search, and pictures that agree with the
// counts at every step: what the marks show as the frontier or the stack is
// what the counts say it holds, no search has expanded a cell at its first
// step, and the race never shows more cells expanded than race steps done.
#include "TextMaze.h"
#include "model/search/PathFinder.h"
#include "model/search/RaceTimeline.h"
#include "model/search/Recording.h"
#include "model/search/Replay.h"
#include "model/search/SearchDescriptor.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

struct Maze {
    std::vector<std::string> picture;
    Cell start;
    Cell destination;
};

// Small mazes that reach the endings: a path with backtracks, a walled-in
// destination, a start without a way out, the start as the destination, a
// start beyond the search region.
const std::vector<Maze>& Mazes() {
    static const std::vector<Maze> mazes{
        {{".....", ".###.", "...#.", "##..."}, {0, 0}, {4, 3}},
        {{"......", ".####.", ".#..#.", ".####.", "......"}, {0, 0}, {2, 2}},
        {{".#...", "##...", "....."}, {0, 0}, {4, 2}},
        {{"...", ".#.", "..."}, {1, 0}, {1, 0}},
        {{"......................", "##########...........#", "......................"},
         {21, 0},
         {0, 2}},
    };
    return mazes;
}

std::vector<SearchSettings> Searches() {
    std::vector<SearchSettings> searches;
    for (const Algorithm algorithm : kEverySearch)
        for (const Region region : {Region::Search, Region::Whole})
            for (const bool ordered : {true, false})
                searches.push_back({algorithm, region, ordered, !ordered});
    return searches;
}

std::vector<Cell> Sorted(std::vector<Cell> cells) {
    std::sort(cells.begin(), cells.end(),
              [](Cell a, Cell b) { return a.x != b.x ? a.x < b.x : a.y < b.y; });
    return cells;
}

// The cells the picture draws as the frontier (for the stack searches the
// stack): those marked as in it.
std::vector<Cell> Drawn(const MarkGrid& marks) {
    std::vector<Cell> cells;
    for (std::int32_t x = 0; x < marks.columns(); ++x)
        for (std::int32_t y = 0; y < marks.rows(); ++y)
            if (marks.at({x, y}) == CellMark::Frontier ||
                marks.at({x, y}) == CellMark::FrontierBack)
                cells.push_back({x, y});
    return cells;
}

TEST(StepCountsTest, EveryStepsPictureAndCountsAgreeForEverySearch) {
    for (const Maze& maze : Mazes()) {
        const Grid map = GridFromPicture(maze.picture);
        for (const SearchSettings& settings : Searches()) {
            SCOPED_TRACE(maze.picture.front() + " " + std::string(NameOf(settings.algorithm)) +
                         " " + std::string(NameOf(settings.region)) +
                         (settings.distanceOrder ? " distance" : " table"));
            Recording recording;
            const SearchResult result =
                PathFinder::Run(map, 20, 13, {maze.start, maze.destination, settings}, &recording);
            const auto replay = recording.MakeReplay();
            ASSERT_TRUE(replay);
            const bool walks =
                SearchDescriptor::Of(settings.algorithm).frontier == FrontierKind::None;
            std::int64_t before = 0;
            for (std::int32_t i = 0; i < replay->stepCount(); ++i) {
                replay->Seek(i);
                SCOPED_TRACE("step " + std::to_string(i));
                const SearchCounts counts = replay->counts();
                const std::vector<FrontierItem> frontier = replay->frontier();
                std::vector<Cell> held;
                for (const FrontierItem& item : frontier)
                    if (replay->marks().contains(item.cell))
                        held.push_back(item.cell);
                EXPECT_EQ(Sorted(held), Sorted(Drawn(replay->marks())));
                EXPECT_EQ(counts.frontier, static_cast<std::int64_t>(frontier.size()));
                // None before the search has worked on the start, then a
                // cell at a time.
                const std::int64_t grew = counts.expanded - before;
                EXPECT_TRUE(grew == 0 || (grew == 1 && i > 0)) << counts.expanded;
                before = counts.expanded;
                // The wall follower looks round on the cell it stands on
                // before each move, and on the last one.
                if (walks) {
                    EXPECT_GE(counts.expanded, counts.moves);
                    EXPECT_LE(counts.expanded, counts.moves + 1);
                } else {
                    EXPECT_EQ(counts.moves, 0);
                }
            }
            EXPECT_EQ(replay->counts().expanded, result.expanded);
            if (walks && result.found) {
                EXPECT_EQ(replay->counts().moves, result.length());
            }
        }
    }
}

// In an open field the left hand finds no wall: the walker turns left at
// every cell, four moves round a square back to where it began, facing the
// same way, on four cells.
TEST(StepCountsTest, TheWallFollowersMovesAreItsMoves) {
    const Grid map = GridFromPicture({"...", "...", "..."});
    Recording recording;
    const SearchResult result =
        PathFinder::Run(map, 20, 13, {{1, 1}, {2, 2}, {Algorithm::WallFollower}}, &recording);
    ASSERT_TRUE(result.circle);
    const auto replay = recording.MakeReplay();
    ASSERT_TRUE(replay);
    EXPECT_EQ(replay->counts().moves, 0);
    replay->Seek(replay->stepCount() - 1);
    EXPECT_EQ(replay->counts().moves, 4);
    EXPECT_EQ(replay->counts().added, 4);
}

// At every race time each lane has expanded at most as many cells as race
// steps have passed, exactly as many when it never backtracks, and once done
// its total.
TEST(StepCountsTest, NoLaneExpandsMoreCellsThanRaceStepsPassed) {
    for (const Maze& maze : Mazes()) {
        const Grid map = GridFromPicture(maze.picture);
        for (const SearchSettings& settings : Searches()) {
            SCOPED_TRACE(maze.picture.front() + " " + std::string(NameOf(settings.algorithm)) +
                         " " + std::string(NameOf(settings.region)));
            Recording recording;
            const SearchResult result =
                PathFinder::Run(map, 20, 13, {maze.start, maze.destination, settings}, &recording);
            const auto replay = recording.MakeReplay();
            ASSERT_TRUE(replay);
            RaceTimeline timeline;
            timeline.AddLane(recording.raceSteps());
            const std::vector<StepKind> kinds = recording.kinds();
            const bool backtracks = std::count(kinds.begin(), kinds.end(), StepKind::Backtrack) > 0;
            for (std::int32_t time = 0; time <= timeline.length(); ++time) {
                replay->Seek(timeline.StepAt(0, time));
                const std::int64_t expanded = replay->counts().expanded;
                EXPECT_LE(expanded, time) << "time " << time;
                if (!backtracks) {
                    EXPECT_EQ(expanded, std::min<std::int64_t>(time, result.expanded))
                        << "time " << time;
                }
            }
            EXPECT_EQ(replay->counts().expanded, result.expanded);
        }
    }
}

} // namespace
