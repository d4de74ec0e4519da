// SPDX-License-Identifier: MIT
// The facts of a replayed search's steps, that the inspector and the command
// line word: on small text mazes, step by step.
#include "model/search/StepFacts.h"
#include "TextMaze.h"
#include "model/SplitMix64.h"
#include "model/search/PathFinder.h"
#include "model/search/Recording.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The facts of every step of a recorded search.
std::vector<StepFacts> FactsOf(const std::vector<std::string>& picture, Cell start,
                               Cell destination, SearchSettings settings, std::int32_t regionX = 20,
                               std::int32_t regionY = 13) {
    Recording recording;
    PathFinder::Run(GridFromPicture(picture), regionX, regionY, {start, destination, settings},
                    &recording);
    const auto replay = recording.MakeReplay();
    std::vector<StepFacts> facts;
    for (std::int32_t i = 0; i < replay->stepCount(); ++i) {
        replay->Seek(i);
        facts.push_back(StepFacts::Of(*replay));
    }
    return facts;
}

std::string Name(Cell c) {
    return "(" + std::to_string(c.x) + "," + std::to_string(c.y) + ")";
}

// A direction as "(3,0) to try", the distance before the status when given.
std::string Told(const DirectionFact& d) {
    static const char* const kStatus[] = {"to try", "dead end",     "visited",
                                          "wall",   "outside grid", "outside region"};
    std::string text = Name(d.cell);
    if (d.distance)
        text += " " + std::to_string(*d.distance).substr(0, 4);
    return text + " " + kStatus[static_cast<int>(d.status)];
}

std::vector<std::string> Told(const std::vector<DirectionFact>& directions) {
    std::vector<std::string> told;
    for (const DirectionFact& d : directions)
        told.push_back(Told(d));
    return told;
}

// The depth-first facts of a step, to compare two records by.
std::string DepthFirstTold(const StepFacts& f) {
    std::string text = std::to_string(static_cast<int>(f.kind)) + " at " +
                       (f.cell ? Name(*f.cell) : "none") + " depth " +
                       std::to_string(f.value.depth) + ";";
    for (const Neighbour& n : f.neighbours)
        text += " " + Name(n.cell) + "=" + std::to_string(static_cast<int>(n.outcome));
    for (const std::string& d : Told(f.directions))
        text += "; " + d;
    if (f.backtrackedFrom)
        text += "; from " + Name(*f.backtrackedFrom);
    if (f.push)
        text += "; push from " + Name(f.push->parent) + " going " +
                std::to_string(f.push->direction) + ", " + std::to_string(f.push->left) + " left";
    if (f.elimination)
        text += "; pass " + std::to_string(f.elimination->pass) + " " + Name(f.elimination->kept) +
                "-" + Name(f.elimination->jumpedTo) + " cut " + std::to_string(f.elimination->cut) +
                ", " + std::to_string(f.elimination->before) + " to " +
                std::to_string(f.elimination->after);
    const SearchCounts& c = f.counts;
    text += "; counts " + std::to_string(c.pushes) + " " + std::to_string(c.backtracks) + " " +
            std::to_string(c.frontier) + " " + std::to_string(c.largest);
    for (const FrontierItem& item : f.frontier)
        text += " " + Name(item.cell);
    for (const Cell cell : f.path)
        text += " " + Name(cell);
    return text;
}

// A dead end to the left of the start, and a corner to the right that the
// search backs out of on its way to the destination.
const std::vector<std::string> kDeadEnds{
    "#.....",
    "#.##.#",
    "##...#",
};

TEST(StepFactsTest, DepthFirstDirectionsInTheirOrderWithWhatEachIsAtTheStep) {
    const SearchSettings tableOrder{Algorithm::DepthFirst, Region::Whole, false, false};
    const SearchSettings distanceOrder{Algorithm::DepthFirst, Region::Whole, true, false};
    struct Case {
        SearchSettings settings;
        std::int32_t regionX;
        std::int32_t step;
        StepKind kind;
        Cell cell;
        std::vector<std::string> directions;
    };
    const std::vector<Case> cases{
        {tableOrder,
         20,
         0,
         StepKind::Start,
         {2, 0},
         {"(1,0) to try", "(2,-1) outside grid", "(3,0) to try", "(2,1) wall"}},
        // Pushed into the pocket: the cell it came from is visited.
        {tableOrder,
         20,
         2,
         StepKind::Push,
         {1, 1},
         {"(0,1) wall", "(1,0) visited", "(2,1) wall", "(1,2) wall"}},
        // Backed out of the pocket to the start: left was tried, a dead end.
        {tableOrder,
         20,
         4,
         StepKind::Backtrack,
         {2, 0},
         {"(1,0) dead end", "(2,-1) outside grid", "(3,0) to try", "(2,1) wall"}},
        {tableOrder,
         20,
         8,
         StepKind::Backtrack,
         {4, 0},
         {"(3,0) visited", "(4,-1) outside grid", "(5,0) dead end", "(4,1) to try"}},
        // Nearest the destination first, ties going to the later direction.
        {distanceOrder,
         20,
         0,
         StepKind::Start,
         {2, 0},
         {"(2,1) 2.23 wall", "(3,0) 2.23 to try", "(2,-1) 3.60 outside grid", "(1,0) 3.60 to try"}},
        // In the search region up to column 3.
        {tableOrder,
         3,
         5,
         StepKind::Push,
         {3, 0},
         {"(2,0) visited", "(3,-1) outside grid", "(4,0) outside region", "(3,1) wall"}},
    };
    for (const Case& c : cases) {
        SearchSettings settings = c.settings;
        if (c.regionX < 20)
            settings.region = Region::Search;
        SCOPED_TRACE("step " + std::to_string(c.step) + " region to " + std::to_string(c.regionX));
        const std::vector<StepFacts> facts =
            FactsOf(kDeadEnds, {2, 0}, {4, 2}, settings, c.regionX);
        ASSERT_LT(c.step, static_cast<std::int32_t>(facts.size()));
        const StepFacts& f = facts[c.step];
        EXPECT_EQ(f.kind, c.kind);
        EXPECT_EQ(f.cell, c.cell);
        EXPECT_EQ(Told(f.directions), c.directions);
    }
}

TEST(StepFactsTest, DepthFirstPushesNameTheirParentAndBacktracksTheCellLeft) {
    struct Case {
        std::int32_t step;
        Cell parent;
        int direction;
        std::int32_t left;
    };
    // The pocket goes left (0) with right still open; its end goes down (3)
    // with nothing left; the corner goes right (2) with down still open.
    const std::vector<Case> cases{{1, {2, 0}, 0, 1},
                                  {2, {1, 0}, 3, 0},
                                  {5, {2, 0}, 2, 0},
                                  {7, {4, 0}, 2, 1},
                                  {9, {4, 0}, 3, 0}};
    const std::vector<StepFacts> facts =
        FactsOf(kDeadEnds, {2, 0}, {4, 2}, {Algorithm::DepthFirst, Region::Whole, false, false});
    for (const Case& c : cases) {
        SCOPED_TRACE("step " + std::to_string(c.step));
        const StepFacts& f = facts[c.step];
        ASSERT_EQ(f.kind, StepKind::Push);
        ASSERT_TRUE(f.push);
        EXPECT_EQ(f.push->parent, c.parent);
        EXPECT_EQ(f.push->direction, c.direction);
        EXPECT_EQ(f.push->left, c.left);
        EXPECT_FALSE(f.push->distance);
    }
    // Out of the pocket's end, out of the pocket, out of the corner.
    std::vector<std::pair<Cell, Cell>> backtracks;
    for (const StepFacts& f : facts) {
        EXPECT_EQ(f.push.has_value(), f.kind == StepKind::Push);
        EXPECT_EQ(f.backtrackedFrom.has_value(), f.kind == StepKind::Backtrack);
        if (f.backtrackedFrom && f.cell)
            backtracks.emplace_back(*f.backtrackedFrom, *f.cell);
        // The destination has no directions to try.
        if (f.cell == Cell{4, 2}) {
            EXPECT_TRUE(f.directions.empty());
        }
    }
    EXPECT_EQ(backtracks, (std::vector<std::pair<Cell, Cell>>{
                              {{1, 1}, {1, 0}}, {{1, 0}, {2, 0}}, {{5, 0}, {4, 0}}}));
    const StepFacts& end = facts.back();
    EXPECT_EQ(end.counts.pushes, 7);
    EXPECT_EQ(end.counts.backtracks, 3);
    EXPECT_EQ(end.counts.largest, 5);
}

TEST(StepFactsTest, LoopEliminationStepsNameThePassTheShortcutAndThePathsLength) {
    // In an open square the search snakes around the start before it
    // arrives: two passes cut four cells out, a third finds nothing.
    const std::vector<StepFacts> facts = FactsOf(
        {"...", "...", "..."}, {1, 1}, {2, 2}, {Algorithm::DepthFirst, Region::Whole, false, true});
    std::vector<std::string> told;
    for (const StepFacts& f : facts) {
        if (!f.elimination)
            continue;
        const EliminationFact& e = *f.elimination;
        told.push_back(f.kind == StepKind::Shortcut
                           ? std::to_string(e.pass) + ": " + Name(e.kept) + " to " +
                                 Name(e.jumpedTo) + " cuts " + std::to_string(e.cut)
                           : std::to_string(e.pass) + ": " + std::to_string(e.before) + " to " +
                                 std::to_string(e.after) + " steps");
    }
    EXPECT_EQ(told, (std::vector<std::string>{"1: (1,1) to (1,0) cuts 2", "1: 6 to 4 steps",
                                              "2: (1,1) to (2,1) cuts 2", "2: 4 to 2 steps",
                                              "3: 2 to 2 steps"}));
    EXPECT_EQ(facts.back().path, (std::vector<Cell>{{1, 1}, {2, 1}, {2, 2}}));
}

TEST(StepFactsTest, TheSearchRegionsDepthFirstSearchHasTheWholeMazesFacts) {
    // On a maze that fits in the search region, the program's own search and
    // the depth-first search over the whole maze tell the same steps. A
    // search that finds no path may leave the start with a backtrack of its
    // own before it says so.
    SplitMix64 random(5);
    for (int trial = 0; trial < 200; ++trial) {
        const auto columns = static_cast<std::int32_t>(2 + random.Below(20));
        const auto rows = static_cast<std::int32_t>(2 + random.Below(13));
        std::vector<std::string> picture(rows, std::string(columns, '.'));
        const int walls = static_cast<int>(random.Below(45));
        for (std::string& row : picture)
            for (char& c : row)
                c = random.Percent(walls) ? '#' : '.';
        const Cell start{static_cast<std::int32_t>(random.Below(columns)),
                         static_cast<std::int32_t>(random.Below(rows))};
        const Cell destination{static_cast<std::int32_t>(random.Below(columns)),
                               static_cast<std::int32_t>(random.Below(rows))};
        picture[start.y][start.x] = picture[destination.y][destination.x] = '.';
        const bool ordered = random.Percent(50);
        const bool loops = random.Percent(50);
        const std::vector<StepFacts> region = FactsOf(
            picture, start, destination, {Algorithm::DepthFirst, Region::Search, ordered, loops});
        const std::vector<StepFacts> whole = FactsOf(
            picture, start, destination, {Algorithm::DepthFirst, Region::Whole, ordered, loops});
        SCOPED_TRACE("trial " + std::to_string(trial));
        ASSERT_FALSE(region.empty());
        const bool found = region.back().kind != StepKind::NoPath;
        if (found) {
            ASSERT_EQ(region.size(), whole.size());
        }
        EXPECT_EQ(region.back().kind, whole.back().kind);
        const std::size_t shared = std::min(region.size(), whole.size()) - (found ? 0 : 1);
        for (std::size_t i = 0; i < shared; ++i) {
            ASSERT_EQ(DepthFirstTold(region[i]), DepthFirstTold(whole[i])) << "step " << i;
            // The stack holds the start and a cell for each push not backed
            // out of again.
            const SearchCounts& c = whole[i].counts;
            if (whole[i].kind != StepKind::Shortcut && whole[i].kind != StepKind::PassEnd) {
                EXPECT_EQ(c.frontier, 1 + c.pushes - c.backtracks) << "step " << i;
            }
        }
    }
}

TEST(StepFactsTest, AStarTakesACellWithItsValuesAndTellsWhatBecameOfEachNeighbour) {
    const std::vector<StepFacts> facts =
        FactsOf({".....", ".##..", "....."}, {0, 1}, {4, 1}, {Algorithm::AStar, Region::Whole});
    // Step 5 takes (3,0): g 4, h 2.
    const StepFacts& f = facts[5];
    EXPECT_EQ(f.kind, StepKind::Take);
    EXPECT_EQ(f.cell, (Cell{3, 0}));
    EXPECT_EQ(f.value.depth, 4);
    EXPECT_EQ(f.value.h, 2);
    std::vector<std::pair<Cell, Outcome>> neighbours;
    for (const Neighbour& n : f.neighbours)
        neighbours.emplace_back(n.cell, n.outcome);
    EXPECT_EQ(neighbours, (std::vector<std::pair<Cell, Outcome>>{{{2, 0}, Outcome::Taken},
                                                                 {{3, -1}, Outcome::OutsideGrid},
                                                                 {{4, 0}, Outcome::Added},
                                                                 {{3, 1}, Outcome::Added}}));
    // All three open cells have f 6: the smaller h first, then the older.
    std::vector<std::tuple<Cell, std::int32_t, std::int32_t>> open;
    for (const FrontierItem& item : f.frontier)
        open.emplace_back(item.cell, item.value.depth, item.value.h);
    EXPECT_EQ(open, (std::vector<std::tuple<Cell, std::int32_t, std::int32_t>>{
                        {{4, 0}, 5, 1}, {{3, 1}, 5, 1}, {{0, 2}, 1, 5}}));
    EXPECT_EQ(f.counts.expanded, 5);
    EXPECT_EQ(f.counts.added, 8);
    EXPECT_TRUE(f.directions.empty());
}

TEST(StepFactsTest, TheBidirectionalSidesMeetWhereOneReachesACellOfTheOther) {
    const std::vector<StepFacts> facts =
        FactsOf({".....", ".#.#."}, {0, 0}, {4, 0}, {Algorithm::Bidirectional, Region::Whole});
    // The destination's side takes (3,0) and finds (2,0) reached by the start's.
    const StepFacts& taken = facts[6];
    EXPECT_EQ(taken.kind, StepKind::Take);
    EXPECT_EQ(taken.cell, (Cell{3, 0}));
    EXPECT_TRUE(taken.back);
    ASSERT_FALSE(taken.neighbours.empty());
    EXPECT_EQ(taken.neighbours.front().cell, (Cell{2, 0}));
    EXPECT_EQ(taken.neighbours.front().outcome, Outcome::Met);
    EXPECT_FALSE(taken.meeting);
    const StepFacts& meet = facts[8];
    EXPECT_EQ(meet.kind, StepKind::Meet);
    // Every step names the search's ends, whichever cell it is about.
    EXPECT_EQ(meet.start, (Cell{0, 0}));
    EXPECT_EQ(meet.destination, (Cell{4, 0}));
    ASSERT_TRUE(meet.meeting);
    EXPECT_EQ(meet.meeting->first, (Cell{3, 0}));
    EXPECT_EQ(meet.meeting->second, (Cell{2, 0}));
    EXPECT_EQ(meet.cell, (Cell{2, 0}));
    EXPECT_FALSE(meet.back);
}

} // namespace
