// SPDX-License-Identifier: MIT
#include "ModelPath.h"
#include "RecordingNotifier.h"
#include "TextMaze.h"
#include "model/MazeModel.h"
#include "model/RecordedSearch.h"
#include "model/SearchRecorder.h"
#include "model/SearchReplay.h"
#include "model/ShortestPath.h"
#include "model/Walk.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using Kind = SearchStep::Kind;

struct Case {
    std::string name;
    std::vector<std::string> picture; // empty: the default 32 x 32 map
    Point start, destination;
};

// Mazes with dead ends, loops, no path, a start beyond the region and a map
// smaller than it.
std::vector<Case> Cases() {
    const std::vector<std::string> rooms{
        ".....#......", ".###.#.####.", ".#...#....#.", ".#.#####..#.",
        ".#........#.", ".########.#.", "............",
    };
    return {
        {"empty", {}, {0, 0}, {0, 3}},
        {"across", {}, {3, 9}, {17, 2}},
        {"rooms", rooms, {0, 0}, {6, 0}},
        {"roomsBack", rooms, {6, 2}, {2, 2}},
        {"deadEnd", {"....", "##.#", "...#"}, {0, 0}, {0, 2}},
        {"walledIn", {"..#..", ".#.#.", "..#..", "....."}, {0, 0}, {2, 1}},
        {"same", {"...", "..."}, {1, 1}, {1, 1}},
        {"startBeyond", {}, {21, 4}, {3, 4}},
    };
}

struct SearchRecordTest : ::testing::Test {
    void Load(const Case& c) {
        if (c.picture.empty()) {
            maze.DydisX = maze.DydisY = 32;
            maze.SukurtiZemelapius();
        } else {
            maze.ReplaceMap(GridFromPicture(c.picture));
        }
        maze.PradziaX = c.start.first;
        maze.PradziaY = c.start.second;
        maze.TikslasX = c.destination.first;
        maze.TikslasY = c.destination.second;
    }

    // Runs the program's search with a recorder plugged in.
    SearchRecord Search(bool apriori, bool loops) {
        maze.Apriori = apriori;
        maze.KelioKilpuApkarpymas = loops;
        SearchRecorder recorder;
        maze.Recorder = &recorder;
        maze.ApskaiciuotiMashimaroEjimoKelia(walk);
        maze.Recorder = nullptr;
        return recorder.Take();
    }

    static Path PathOfCells(const std::vector<Cell>& cells) {
        Path path;
        for (const Cell c : cells)
            path.emplace_back(c.x, c.y);
        return path;
    }

    RecordingNotifier notifier;
    MazeModel maze{notifier};
    Walk walk;
};

// For every maze and setting: the replay marks the cells the search marked,
// its stack at the arrival is the path before elimination, and replaying the
// eliminations gives the final path.
TEST_F(SearchRecordTest, ReplayReproducesTheSearchAndTheElimination) {
    for (const Case& c : Cases()) {
        for (const bool apriori : {false, true}) {
            SCOPED_TRACE(c.name + (apriori ? " apriori" : " table order"));
            Load(c);
            const SearchRecord plain = Search(apriori, false);
            const Path before = maze.KeliasRastas ? PathOf(maze) : Path{};
            const Grid searched = maze.PaieskosZemelapis;
            const SearchRecord cut = Search(apriori, true);
            const Path after = maze.KeliasRastas ? PathOf(maze) : Path{};

            SearchReplay replay(cut);
            replay.Seek(static_cast<std::int32_t>(cut.steps.size()) - 1);
            for (std::int32_t x = 0; x < cut.region.columns(); ++x)
                for (std::int32_t y = 0; y < cut.region.rows(); ++y)
                    ASSERT_EQ(replay.entered()[x][y] == 1, searched[x][y] == -1) << x << "," << y;
            EXPECT_EQ(PathOfCells(replay.pathBefore()), before);
            EXPECT_EQ(PathOfCells(replay.path()), after);
            // Every push is undone but for the path's; after no path the
            // start has left the stack too.
            EXPECT_EQ(replay.pushes(), replay.backtracks() + static_cast<int>(before.size()) -
                                           (before.empty() ? 0 : 1));
            EXPECT_EQ(replay.stack().size(), before.size());

            // The same search without the elimination records the same steps
            // up to the arrival.
            ASSERT_LE(plain.steps.size(), cut.steps.size());
            for (std::size_t i = 0; i < plain.steps.size(); ++i)
                EXPECT_EQ(plain.steps[i].cell, cut.steps[i].cell);

            if (!before.empty()) {
                std::int32_t arrival = 0;
                while (cut.steps[arrival].kind != Kind::Arrive)
                    ++arrival;
                replay.Seek(arrival);
                Path stack;
                for (const auto& point : replay.stack())
                    stack.emplace_back(point.cell.x, point.cell.y);
                EXPECT_EQ(stack, before);
                EXPECT_EQ(replay.deepest(), static_cast<int>(before.size()) - 1);
            }
        }
    }
}

// Stepping back rebuilds the same state as stepping forward to it.
TEST_F(SearchRecordTest, SeekingBackGivesTheStateOfGoingForward) {
    Load(Cases()[2]);
    const SearchRecord record = Search(false, true);
    const auto last = static_cast<std::int32_t>(record.steps.size()) - 1;
    for (const std::int32_t index : {0, 7, last / 2, last}) {
        SearchReplay forward(record);
        forward.Seek(index);
        SearchReplay back(record);
        back.Seek(last);
        back.Seek(index);
        EXPECT_EQ(back.entered(), forward.entered());
        EXPECT_EQ(back.pushes(), forward.pushes());
        EXPECT_EQ(back.backtracks(), forward.backtracks());
        EXPECT_EQ(back.stack().size(), forward.stack().size());
        EXPECT_EQ(PathOfCells(back.path()), PathOfCells(forward.path()));
    }
}

// The node at (5, 5) heading for (10, 5) tries right, down, up, left, at
// distances 4, sqrt 26, sqrt 26 and 6; each push names its parent's rank.
TEST_F(SearchRecordTest, NodesHoldTheDirectionOrderAndItsDistances) {
    Load({"", {}, {5, 5}, {10, 5}});
    const SearchRecord record = Search(true, false);
    ASSERT_FALSE(record.nodes.empty());
    const SearchNode& first = record.nodes[0];
    EXPECT_EQ(first.cell, (Cell{5, 5}));
    EXPECT_EQ(first.order, (std::array<int, 4>{2, 3, 1, 0}));
    EXPECT_DOUBLE_EQ(first.distance[2], 4.0);
    EXPECT_DOUBLE_EQ(first.distance[3], std::sqrt(26.0));
    EXPECT_DOUBLE_EQ(first.distance[0], 6.0);
    EXPECT_EQ(record.steps[0].kind, Kind::Start);
    EXPECT_EQ(record.steps[0].node, 0);
    EXPECT_EQ(record.steps[1].kind, Kind::Push);
    EXPECT_EQ(record.steps[1].cell, (Cell{6, 5}));
    EXPECT_EQ(record.steps[1].parent, 0);
    EXPECT_EQ(record.steps[1].rank, 0);
    EXPECT_EQ(record.steps.back().kind, Kind::Arrive);
    EXPECT_EQ(record.steps.back().node, -1);
}

// The 83-step snake is cut to 3 steps; the shortcuts and pass ends say so.
TEST_F(SearchRecordTest, EliminationStepsNameTheirPassesAndShortcuts) {
    Load(Cases()[0]);
    const SearchRecord record = Search(false, true);
    std::vector<SearchStep> ends;
    int shortcuts = 0;
    for (const SearchStep& step : record.steps) {
        if (step.kind == Kind::PassEnd)
            ends.push_back(step);
        shortcuts += step.kind == Kind::Shortcut;
    }
    ASSERT_GE(ends.size(), 2u);
    EXPECT_EQ(ends.front().pass, 1);
    EXPECT_EQ(ends.front().from, 83);
    EXPECT_EQ(ends.back().from, 3);
    EXPECT_EQ(ends.back().to, 3);
    EXPECT_GT(shortcuts, 0);
    EXPECT_EQ(record.steps.back().kind, Kind::PassEnd);
}

TEST_F(SearchRecordTest, ShortestLengthOfHandMadeMazesNeverExceedsTheFoundPath) {
    struct Expect {
        std::size_t maze;
        std::optional<std::int32_t> shortest;
    };
    // empty: 3; across: 14 + 7; rooms: along row 4 under the wall; back:
    // through row 4 again; dead end: round it; walled in: none; same cell:
    // 0; start beyond the region: 18.
    const std::vector<Expect> expected{{0, 3}, {1, 21},           {2, 22}, {3, 12},
                                       {4, 6}, {5, std::nullopt}, {6, 0},  {7, 18}};
    const std::vector<Case> cases = Cases();
    for (const Expect& e : expected) {
        SCOPED_TRACE(cases[e.maze].name);
        Load(cases[e.maze]);
        for (const bool apriori : {false, true}) {
            for (const bool loops : {false, true}) {
                const SearchRecord record = Search(apriori, loops);
                EXPECT_EQ(ShortestPath::Length(record), e.shortest);
                EXPECT_EQ(record.found(), e.shortest.has_value());
                if (record.found()) {
                    EXPECT_LE(*e.shortest, maze.KelioIlgis);
                }
            }
        }
    }
}

// The comparison's run is the program's search, silent, on a copy.
TEST_F(SearchRecordTest, RecordedRunMatchesTheProgramsSearchAndChangesNothing) {
    for (const Case& c : Cases()) {
        SCOPED_TRACE(c.name);
        Load(c);
        maze.Apriori = maze.KelioKilpuApkarpymas = true;
        const Grid map = maze.Zemelapis;
        const SearchRecord run = RecordedSearch::Run(maze, {maze.PradziaX, maze.PradziaY},
                                                     {maze.TikslasX, maze.TikslasY}, false, true);
        EXPECT_TRUE(maze.Apriori);
        EXPECT_EQ(maze.Zemelapis, map);
        notifier.messages.clear();
        const SearchRecord real = Search(false, true);
        ASSERT_EQ(run.steps.size(), real.steps.size());
        for (std::size_t i = 0; i < run.steps.size(); ++i)
            EXPECT_EQ(run.steps[i].cell, real.steps[i].cell);
        EXPECT_TRUE(run.SameMaze(maze));
        maze.PakeistiLangeli(1, 0);
        EXPECT_FALSE(run.SameMaze(maze));
    }
}

// The window's recorder watches every search; one whose record was taken
// starts the next from nothing.
TEST_F(SearchRecordTest, RecorderUsedAgainAfterItsRecordWasTakenRecordsTheNextSearch) {
    Load(Cases()[0]);
    SearchRecorder recorder;
    maze.Recorder = &recorder;
    maze.ApskaiciuotiMashimaroEjimoKelia(walk);
    const SearchRecord first = recorder.Take();
    maze.ApskaiciuotiMashimaroEjimoKelia(walk);
    maze.Recorder = nullptr;
    EXPECT_EQ(recorder.record().region, first.region);
    EXPECT_EQ(recorder.record().steps.size(), first.steps.size());
}

} // namespace
