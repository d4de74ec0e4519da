// SPDX-License-Identifier: MIT
// Several searches on one timeline whose unit is one expansion.
#include "model/search/RaceTimeline.h"
#include "TextMaze.h"
#include "model/search/PathFinder.h"
#include "model/search/Recording.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using K = StepKind;

// Steps of these kinds, none expanding a cell but by its kind.
std::vector<RaceStep> Steps(const std::vector<StepKind>& kinds) {
    std::vector<RaceStep> steps;
    for (const StepKind kind : kinds)
        steps.push_back({kind, false});
    return steps;
}

// Each lane at each race time: the step shown and whether it has finished.
TEST(RaceTimelineTest, LanesMoveOneUnitAtATimeAndHoldTheirEnd) {
    RaceTimeline timeline;
    // Breadth-first: the start, three takes, the arrival after the last.
    timeline.AddLane(Steps({K::Start, K::Take, K::Take, K::Take, K::Arrive}));
    // Depth-first with loop elimination: pushes and a backtrack, then passes.
    timeline.AddLane(Steps(
        {K::Start, K::Push, K::Backtrack, K::Push, K::Push, K::Arrive, K::Shortcut, K::PassEnd}));
    // Iterative deepening: a round rides along with the unit before it.
    timeline.AddLane(Steps({K::Round, K::Backtrack, K::Round, K::Push, K::NoPath}));
    // A lane without a record.
    timeline.AddLane({});
    EXPECT_EQ(timeline.length(), 4);
    struct Case {
        int time;
        int steps[3];
        bool done[3];
    };
    const Case cases[] = {
        {-1, {0, 0, 0}, {false, false, false}}, {0, {0, 0, 0}, {false, false, false}},
        {1, {1, 1, 2}, {false, false, false}},  {2, {2, 2, 4}, {false, false, true}},
        {3, {4, 3, 4}, {true, false, true}},    {4, {4, 7, 4}, {true, true, true}},
        {9, {4, 7, 4}, {true, true, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.time);
        for (int lane = 0; lane < 3; ++lane) {
            EXPECT_EQ(timeline.StepAt(lane, c.time), c.steps[lane]) << "lane " << lane;
            EXPECT_EQ(timeline.DoneAt(lane, c.time), c.done[lane]) << "lane " << lane;
        }
        EXPECT_EQ(timeline.StepAt(3, c.time), -1);
        EXPECT_TRUE(timeline.DoneAt(3, c.time));
    }
    EXPECT_EQ(timeline.units(0), 3);
    EXPECT_EQ(timeline.units(1), 4);
    EXPECT_EQ(timeline.units(2), 2);
}

// On recorded searches a unit is a cell expanded: the cells taken, the
// depth-first pushes and backtracks, the wall follower's moves, and the
// arrival where it is the step that works on the destination.
TEST(RaceTimelineTest, UnitsOfRecordedSearchesAreTheirExpansions) {
    const Grid map = GridFromPicture({
        ".....",
        ".###.",
        "...#.",
        "##...",
    });
    struct Case {
        Algorithm algorithm;
        Region region;
    };
    const Case cases[] = {
        {Algorithm::DepthFirst, Region::Search},     {Algorithm::DepthFirst, Region::Whole},
        {Algorithm::BreadthFirst, Region::Whole},    {Algorithm::AStar, Region::Search},
        {Algorithm::GreedyBestFirst, Region::Whole}, {Algorithm::WallFollower, Region::Whole},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.algorithm));
        SearchRequest request{{0, 0}, {4, 3}, {}};
        request.settings.algorithm = c.algorithm;
        request.settings.region = c.region;
        Recording recording;
        const SearchResult result = PathFinder::Run(map, 20, 13, request, &recording);
        ASSERT_TRUE(result.found);
        const std::vector<RaceStep> steps = recording.raceSteps();
        ASSERT_FALSE(steps.empty());
        RaceTimeline timeline;
        timeline.AddLane(steps);
        std::int64_t expected = result.expanded;
        // Depth-first: each cell entered (the destination at the arrival),
        // and each one left again, which is every cell entered but the
        // path's. The wall follower's: the cell it stands on before each
        // move, and the destination.
        if (c.algorithm == Algorithm::DepthFirst)
            expected = result.expanded + (result.expanded - 1 - result.lengthBefore);
        EXPECT_EQ(timeline.units(0), expected);
        EXPECT_EQ(timeline.StepAt(0, timeline.length()), static_cast<int>(steps.size()) - 1);
    }
    EXPECT_TRUE(Recording().kinds().empty());
    EXPECT_TRUE(Recording().raceSteps().empty());
}

} // namespace
