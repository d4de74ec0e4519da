// SPDX-License-Identifier: MIT
// Recorded searches replayed: the end is the plain run's, and any step looks
// the same however the replay got there.
#include "model/search/Replay.h"
#include "TextMaze.h"
#include "model/SplitMix64.h"
#include "model/search/PathFinder.h"
#include "model/search/Recording.h"
#include "model/search/SearchDescriptor.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Everything a replay shows after a step, to compare two replays by.
struct Shown {
    std::vector<std::string> marks;
    // Each entry holds x, y, depth and whether it belongs to the backward side. The order counts
    // in the comparison.
    std::vector<std::tuple<int, int, int, bool>> frontier;
    std::vector<Cell> path;
    // These have no initial value, so ShownBy must set each one before two results are compared.
    std::int64_t expanded, added, frontierSize, largest;
    std::optional<Cell> current;
    std::vector<std::tuple<int, int, int>> neighbours;
    // Negative when the search has no depth limit.
    std::int32_t limit;
    int heading;
    // Compares member by member, so a new field joins the comparison by itself, but ShownBy has to
    // fill it.
    bool operator==(const Shown&) const = default;
};

Shown ShownBy(const Replay& replay) {
    Shown shown;
    const MarkGrid& marks = replay.marks();
    for (std::int32_t y = 0; y < marks.rows(); ++y) {
        std::string row;
        // Packs a cell's mark and its headings into one character: mark 2 with headings 3 gives
        // '0' + 2 + 24, which is 'J'. The two stay apart only while marks are below 8.
        for (std::int32_t x = 0; x < marks.columns(); ++x)
            row += static_cast<char>('0' + static_cast<int>(marks.at({x, y})) +
                                     replay.headings({x, y}) * 8);
        shown.marks.push_back(row);
    }
    for (const FrontierItem& item : replay.frontier())
        shown.frontier.emplace_back(item.cell.x, item.cell.y, item.value.depth, item.back);
    shown.path = replay.path();
    const SearchCounts counts = replay.counts();
    shown.expanded = counts.expanded;
    shown.added = counts.added;
    shown.frontierSize = counts.frontier;
    shown.largest = counts.largest;
    shown.current = replay.current();
    for (const Neighbour& n : replay.neighbours())
        shown.neighbours.emplace_back(n.direction, static_cast<int>(n.outcome), n.cell.x);
    shown.limit = replay.limit();
    shown.heading = replay.heading();
    return shown;
}

// Counts the cells whose mark is one of those given, so states that add up to one total can be
// counted together.
std::int64_t Count(const MarkGrid& marks, std::initializer_list<CellMark> which) {
    std::int64_t count = 0;
    for (std::int32_t x = 0; x < marks.columns(); ++x)
        for (std::int32_t y = 0; y < marks.rows(); ++y)
            count += std::find(which.begin(), which.end(), marks.at({x, y})) != which.end();
    return count;
}

TEST(ReplayTest, RecordedSearchesEndAsThePlainRunAndLookTheSameFromAnyWay) {
    // The fixed seed makes a failing trial repeat. All draws come from this one sequence, so
    // adding or removing one changes the later mazes.
    SplitMix64 random(31);
    for (int trial = 0; trial < 300; ++trial) {
        // Up to a little beyond the search region, small enough that
        // iterative deepening's record stays short.
        const auto columns = static_cast<std::int32_t>(2 + random.Below(22));
        // Gives 2 to 8 rows, within the region's 13, while the 2 to 23 columns can pass its 20. A
        // start can therefore lie beyond the region only to the right.
        const auto rows = static_cast<std::int32_t>(2 + random.Below(7));
        Grid map(columns, rows);
        const int walls = static_cast<int>(random.Below(40));
        for (std::int32_t x = 0; x < columns; ++x)
            for (std::int32_t y = 0; y < rows; ++y)
                map[x][y] = random.Percent(walls);
        const Cell start{static_cast<std::int32_t>(random.Below(columns)),
                         static_cast<std::int32_t>(random.Below(rows))};
        const Cell destination{static_cast<std::int32_t>(random.Below(columns)),
                               static_cast<std::int32_t>(random.Below(rows))};
        // Done after the filling, which may have put walls on either end. The two can also be the
        // same cell.
        map[start.x][start.y] = map[destination.x][destination.y] = 0;
        for (const Algorithm algorithm : kEverySearch) {
            const Region region = random.Percent(50) ? Region::Search : Region::Whole;
            const SearchRequest request{
                start, destination, {algorithm, region, random.Percent(50), random.Percent(50)}};
            SCOPED_TRACE(std::string(NameOf(algorithm)) + " " + std::string(NameOf(region)) +
                         " trial " + std::to_string(trial));
            // Run without a recording, to show that recording changes neither the path nor the
            // number of cells expanded.
            const SearchResult plain = PathFinder::Run(map, 20, 13, request);
            Recording recording;
            const SearchResult recorded = PathFinder::Run(map, 20, 13, request, &recording);
            ASSERT_EQ(recorded.path, plain.path);
            ASSERT_EQ(recorded.expanded, plain.expanded);
            const auto replay = recording.MakeReplay();
            ASSERT_TRUE(replay);

            const std::int32_t last = replay->stepCount() - 1;
            if (last > 20000)
                continue; // iterative deepening on an open maze: too long to step through
            // One snapshot per step, so the index is the step number. All later moves are compared
            // with these.
            std::vector<Shown> forward;
            for (std::int32_t i = 0; i <= last; ++i) {
                replay->Seek(i);
                forward.push_back(ShownBy(*replay));
            }
            const Shown& end = forward.back();
            // A search with a depth limit shows its round's; no other has one.
            EXPECT_EQ(end.limit >= 0, SearchDescriptor::Of(algorithm).depthLimited);
            EXPECT_EQ(end.path, plain.path);
            EXPECT_EQ(end.expanded, plain.expanded);
            EXPECT_EQ(end.added, plain.added);
            EXPECT_EQ(end.largest, plain.largestFrontier);
            // The listed frontier and the separately kept count must agree.
            EXPECT_EQ(static_cast<std::int64_t>(end.frontier.size()), end.frontierSize);
            // Each cell taken is shown closed (or, for depth-first, each
            // entered cell on the stack or left); a start beyond the area
            // is not shown.
            const std::int64_t beyond = replay->marks().contains(start) ? 0 : 1;
            const MarkGrid& marks = replay->marks();
            switch (algorithm) {
            case Algorithm::DepthFirst:
                // Depth-first counts a cell when it is entered. It is then either still on the
                // stack, shown as Frontier, or left again, shown as Closed, so both are needed.
                EXPECT_EQ(Count(marks, {CellMark::Frontier, CellMark::Closed}) + beyond,
                          plain.expanded);
                break;
            case Algorithm::WallFollower:
                // The wall follower can step on a cell again, which counts as another expansion
                // but leaves the same mark. The marks are therefore compared with the cells added.
                EXPECT_EQ(Count(marks, {CellMark::Visited}) + beyond, plain.added);
                break;
            // Each round starts over and expands cells again, so the marks of one grid can't add
            // up to the total.
            case Algorithm::IterativeDeepening:
                break;
            case Algorithm::BreadthFirst:
            case Algorithm::AStar:
            case Algorithm::GreedyBestFirst:
            case Algorithm::Bidirectional:
            case Algorithm::Dijkstra:
                // ClosedBack is counted for the bidirectional search, which closes cells from both
                // ends. With a start beyond the area, 9 marked cells and that start make 10
                // expanded.
                EXPECT_EQ(Count(marks, {CellMark::Closed, CellMark::ClosedBack}) + beyond,
                          plain.expanded);
            }
            // Back from the end, and jumps from anywhere, show what going
            // forward showed.
            for (std::int32_t i = last; i >= 0; --i) {
                // Moves back one step at a time, so each step's undoing is checked by itself.
                replay->Seek(i);
                ASSERT_EQ(ShownBy(*replay), forward[i]) << "back to step " << i;
            }
            for (int jump = 0; jump < 20; ++jump) {
                // The bound is last + 1 so that the last step can be drawn too. With a single step
                // the result is 0.
                const auto i = static_cast<std::int32_t>(random.Below(last + 1));
                replay->Seek(i);
                ASSERT_EQ(ShownBy(*replay), forward[i]) << "jump to step " << i;
            }
        }
    }
}

} // namespace
