// SPDX-License-Identifier: MIT
#include "ModelPath.h"
#include "RecordingNotifier.h"
#include "TextMaze.h"
#include "model/MazeModel.h"
#include "model/Walk.h"
#include "model/search/PathFinder.h"
#include "model/search/Recording.h"
#include "model/search/Replay.h"
#include "model/search/StepFacts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

namespace {

// Runs the maze program's depth-first search with a Recording plugged in, then checks through
// Replay that the record tells the same story as the maze itself. The fixture loads a Case, Search
// runs the model with chosen settings and hands back the record, and a Replay made from it is
// moved with Seek to whichever step is to be examined. The maze keeps only the latest search's
// results, so tests copy the path and marks out before searching again. The cases are also picked
// by position in the list, so new ones belong at its end.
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

// Load has to come before Search, because Search runs on whatever map, start and destination the
// maze holds at that moment.
struct SearchRecordTest : ::testing::Test {
    void Load(const Case& c) {
        // An empty picture stands for the default map, whose size must be set before the maps are
        // built. A drawn picture takes its size from its rows instead.
        if (c.picture.empty()) {
            maze.DydisX = maze.DydisY = 32;
            maze.SukurtiZemelapius();
        } else {
            maze.ReplaceMap(GridFromPicture(c.picture));
        }
        // These are set after the map is in place, for both kinds of map. Cell positions are x
        // first, then y, while a picture is indexed by row first.
        maze.PradziaX = c.start.first;
        maze.PradziaY = c.start.second;
        maze.TikslasX = c.destination.first;
        maze.TikslasY = c.destination.second;
    }

    // Runs the program's search with a recording plugged in.
    Recording Search(bool apriori, bool loops) {
        // Both settings are written on every call and stay on the maze afterwards, so a test that
        // cares about their old values must check them before calling Search.
        maze.Apriori = apriori;
        maze.KelioKilpuApkarpymas = loops;
        Recording recording;
        maze.Recorder = &recording;
        maze.ApskaiciuotiMashimaroEjimoKelia(walk);
        // The recording is a local, so the maze must let go of its address before the function
        // returns. A later search would otherwise write through a dangling pointer.
        maze.Recorder = nullptr;
        return recording;
    }

    // Turns recorded cells into the points that PathOf gives, so a recorded path and the model's
    // path can be compared directly, order included.
    static Path PathOfCells(const std::vector<Cell>& cells) {
        Path path;
        for (const Cell c : cells)
            path.emplace_back(c.x, c.y);
        return path;
    }

    // Keeps the frontier's order. For depth-first this is the stack from the start to the current
    // cell, which is why it can equal a path at the arrival.
    static Path Stack(const Replay& replay) {
        Path stack;
        for (const FrontierItem& item : replay.frontier())
            stack.emplace_back(item.cell.x, item.cell.y);
        return stack;
    }

    RecordingNotifier notifier;
    // Built from the notifier, and members are initialised in the order they are declared, so the
    // notifier has to stay above it.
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
            const Recording plain = Search(apriori, false);
            // Copied now because the next search overwrites the maze's path. Without a path it
            // stays empty, which is what the replay must show too.
            const Path before = maze.KeliasRastas ? PathOf(maze) : Path{};
            // In this grid -1 marks a cell the search has entered. It is a copy, since the second
            // search works on the maze's own grid.
            const Grid searched = maze.PaieskosZemelapis;
            const Recording cut = Search(apriori, true);
            const Path after = maze.KeliasRastas ? PathOf(maze) : Path{};

            const std::unique_ptr<Replay> replay = cut.MakeReplay();
            // The last step comes after the elimination, so both the path before it and the final
            // path can be read here.
            replay->Seek(cut.stepCount() - 1);
            const Grid& area = replay->area();
            for (std::int32_t x = 0; x < area.columns(); ++x)
                for (std::int32_t y = 0; y < area.rows(); ++y)
                    ASSERT_EQ(replay->marks().at({x, y}) != CellMark::Unseen, searched[x][y] == -1)
                        << x << "," << y;
            EXPECT_EQ(PathOfCells(replay->pathBefore()), before);
            EXPECT_EQ(PathOfCells(replay->path()), after);
            // Every push is undone but for the path's; after no path the
            // start has left the stack too.
            const SearchCounts counts = replay->counts();
            // The start is expanded without a push, hence the minus 1. With a path of 7 cells and
            // 2 backtracks, 8 pushes were made and 9 cells expanded: 9 - 1 = 2 + 7 - 1. With no
            // path, each push has its backtrack and nothing is added.
            EXPECT_EQ(counts.expanded - 1, counts.backtracks + static_cast<int>(before.size()) -
                                               (before.empty() ? 0 : 1));
            // The elimination shortens the path but leaves the stack as it was at the arrival, so
            // the size is that of the path before the cut.
            EXPECT_EQ(replay->frontier().size(), before.size());

            // The same search without the elimination records the same steps
            // up to the arrival.
            ASSERT_LE(plain.stepCount(), cut.stepCount());
            const std::unique_ptr<Replay> plainReplay = plain.MakeReplay();
            // The replay of the cut search stands at its last step, so the first Seek takes it
            // back to step 0 before both move on together.
            for (std::int32_t i = 0; i < plain.stepCount(); ++i) {
                plainReplay->Seek(i);
                replay->Seek(i);
                EXPECT_EQ(plainReplay->kind(), replay->kind());
                EXPECT_EQ(plainReplay->cell(), replay->cell());
            }

            // A search without a path has no Arrive step. The find below would then give an index
            // one past the last step.
            if (!before.empty()) {
                const std::vector<StepKind> kinds = cut.kinds();
                const auto arrival = static_cast<std::int32_t>(
                    std::find(kinds.begin(), kinds.end(), StepKind::Arrive) - kinds.begin());
                replay->Seek(arrival);
                EXPECT_EQ(Stack(*replay), before);
                // The largest stack so far equals the path's cell count only while no abandoned
                // branch grew deeper than the path. A new case with a long dead end could break
                // this.
                EXPECT_EQ(replay->counts().largest, static_cast<int>(before.size()));
            }
        }
    }
}

// Stepping back rebuilds the same state as stepping forward to it.
TEST_F(SearchRecordTest, SeekingBackGivesTheStateOfGoingForward) {
    Load(Cases()[2]);
    const Recording record = Search(false, true);
    const auto last = record.stepCount() - 1;
    // The first step, an early one, one halfway and the last. For the last, the second Seek stays
    // where it is.
    for (const std::int32_t index : {0, 7, last / 2, last}) {
        // A new pair is made for each index, so nothing left from an earlier position can hide a
        // difference.
        const std::unique_ptr<Replay> forward = record.MakeReplay();
        forward->Seek(index);
        const std::unique_ptr<Replay> back = record.MakeReplay();
        back->Seek(last);
        back->Seek(index);
        for (std::int32_t x = 0; x < back->area().columns(); ++x)
            for (std::int32_t y = 0; y < back->area().rows(); ++y)
                EXPECT_EQ(back->marks().at({x, y}), forward->marks().at({x, y}));
        EXPECT_EQ(back->counts().expanded, forward->counts().expanded);
        EXPECT_EQ(back->counts().backtracks, forward->counts().backtracks);
        EXPECT_EQ(Stack(*back), Stack(*forward));
        EXPECT_EQ(PathOfCells(back->path()), PathOfCells(forward->path()));
    }
}

// The node at (5, 5) heading for (10, 5) tries right, down, up, left, at
// distances 4, sqrt 26, sqrt 26 and 6; its first push is its first
// direction's.
TEST_F(SearchRecordTest, NodesHoldTheDirectionOrderAndItsDistances) {
    Load({"", {}, {5, 5}, {10, 5}});
    const Recording record = Search(true, false);
    const std::unique_ptr<Replay> replay = record.MakeReplay();
    // A new replay already stands at step 0, so the start can be read without a Seek.
    const StepFacts first = StepFacts::Of(*replay);
    EXPECT_EQ(first.kind, StepKind::Start);
    EXPECT_EQ(first.cell, (Cell{5, 5}));
    ASSERT_EQ(first.directions.size(), 4u);
    std::array<int, 4> order{};
    for (int rank = 0; rank < 4; ++rank)
        order[rank] = first.directions[rank].direction;
    // Direction 2 is right, 3 down, 1 up and 0 left. Down and up are equally far, as (5, 6) and
    // (5, 4) both lie sqrt(5 * 5 + 1 * 1) from (10, 5), and the tie goes to down.
    EXPECT_EQ(order, (std::array<int, 4>{2, 3, 1, 0}));
    EXPECT_DOUBLE_EQ(*first.directions[0].distance, 4.0);
    EXPECT_DOUBLE_EQ(*first.directions[1].distance, std::sqrt(26.0));
    EXPECT_DOUBLE_EQ(*first.directions[3].distance, 6.0);
    replay->Seek(1);
    const StepFacts push = StepFacts::Of(*replay);
    EXPECT_EQ(push.kind, StepKind::Push);
    EXPECT_EQ(push.cell, (Cell{6, 5}));
    ASSERT_TRUE(push.push);
    EXPECT_EQ(push.push->parent, (Cell{5, 5}));
    EXPECT_EQ(push.push->direction, 2);
    // One of the four directions has been used for this push, which leaves 3.
    EXPECT_EQ(push.push->left, 3);
    replay->Seek(record.stepCount() - 1);
    // With loop elimination off nothing follows the arrival. With it on the last step would be a
    // PassEnd.
    EXPECT_EQ(replay->kind(), StepKind::Arrive);
}

// The 83-step snake is cut to 3 steps; the shortcuts and pass ends say so.
TEST_F(SearchRecordTest, EliminationStepsNameTheirPassesAndShortcuts) {
    Load(Cases()[0]);
    const Recording record = Search(false, true);
    std::vector<EliminationStep> ends;
    int shortcuts = 0;
    const std::unique_ptr<Replay> replay = record.MakeReplay();
    for (std::int32_t i = 0; i < record.stepCount(); ++i) {
        replay->Seek(i);
        // The elimination details are read only at a pass end, and copied because the replay moves
        // on with the next Seek.
        if (replay->kind() == StepKind::PassEnd)
            ends.push_back(*replay->elimination());
        shortcuts += replay->kind() == StepKind::Shortcut;
    }
    // One pass at least shortens the path, and a further one finds nothing left to cut. That last
    // one goes from 3 steps to 3.
    ASSERT_GE(ends.size(), 2u);
    EXPECT_EQ(ends.front().pass, 1);
    EXPECT_EQ(ends.front().from, 83);
    EXPECT_EQ(ends.back().from, 3);
    EXPECT_EQ(ends.back().to, 3);
    EXPECT_GT(shortcuts, 0);
    EXPECT_EQ(record.kinds().back(), StepKind::PassEnd);
}

// The shortest length is worked out from the recorded timeline, so it must be the same for all
// four settings, however long the path found is. For roomsBack it is 2 right, 2 down, 6 left and 2
// up, 12 in all.
TEST_F(SearchRecordTest, ShortestLengthOfHandMadeMazesNeverExceedsTheFoundPath) {
    struct Expect {
        // Index into Cases(), so the expected lengths depend on that list's order.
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
                const Recording record = Search(apriori, loops);
                EXPECT_EQ(PathFinder::ResultOf(*record.timeline()).shortestLength, e.shortest);
                EXPECT_EQ(record.timeline()->found(), e.shortest.has_value());
                if (record.timeline()->found()) {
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
        // Set to the opposite of what the request below asks for, so a run that wrote its settings
        // into the maze would show.
        maze.Apriori = maze.KelioKilpuApkarpymas = true;
        const Grid map = maze.Zemelapis;
        Recording run;
        PathFinder::Run(maze,
                        {{maze.PradziaX, maze.PradziaY},
                         {maze.TikslasX, maze.TikslasY},
                         {Algorithm::DepthFirst, Region::Search, false, true}},
                        &run);
        // Checked before Search is called, which sets this to false itself.
        EXPECT_TRUE(maze.Apriori);
        EXPECT_EQ(maze.Zemelapis, map);
        notifier.messages.clear();
        const Recording real = Search(false, true);
        // Stops here on a difference, since the loop below seeks both replays to the same indexes.
        ASSERT_EQ(run.stepCount(), real.stepCount());
        EXPECT_EQ(run.kinds(), real.kinds());
        const std::unique_ptr<Replay> a = run.MakeReplay();
        const std::unique_ptr<Replay> b = real.MakeReplay();
        for (std::int32_t i = 0; i < run.stepCount(); ++i) {
            a->Seek(i);
            b->Seek(i);
            EXPECT_EQ(a->cell(), b->cell());
            EXPECT_EQ(a->neighbours().size(), b->neighbours().size());
        }
        EXPECT_TRUE(run.timeline()->SameMaze(maze.Zemelapis));
        // Changes one cell, which is enough for the record to no longer match. The cell (1, 0)
        // exists in every case's map and is no case's start or destination.
        maze.PakeistiLangeli(1, 0);
        EXPECT_FALSE(run.timeline()->SameMaze(maze.Zemelapis));
    }
}

// The window's recording watches every search; each search replaces the
// record of the one before.
TEST_F(SearchRecordTest, RecordingUsedAgainRecordsTheNextSearch) {
    Load(Cases()[0]);
    Recording recording;
    maze.Recorder = &recording;
    maze.ApskaiciuotiMashimaroEjimoKelia(walk);
    // Copied before the second search, which records into the same object. If steps were added to
    // the old ones, the count would be double this copy's.
    const Recording first = recording;
    maze.ApskaiciuotiMashimaroEjimoKelia(walk);
    maze.Recorder = nullptr;
    EXPECT_EQ(recording.timeline()->area, first.timeline()->area);
    EXPECT_EQ(recording.stepCount(), first.stepCount());
}

} // namespace
