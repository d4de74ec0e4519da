// SPDX-License-Identifier: MIT
#include "handout/HandoutSteps.h"

#include "TextMaze.h"
#include "model/search/PathFinder.h"
#include "model/search/Recording.h"
#include "model/search/Replay.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using Steps = std::vector<std::int32_t>;

TEST(HandoutStepsTest, EveryNthStepAndTheLast) {
    const struct {
        std::int32_t count, n;
        Steps steps;
    } cases[] = {
        {10, 3, {0, 3, 6, 9}},
        {11, 3, {0, 3, 6, 9, 10}},
        {3, 1, {0, 1, 2}},
        {4, 0, {0, 1, 2, 3}},
        {5, 10, {0, 4}},
        {1, 5, {0}},
        {0, 2, {}},
    };
    for (const auto& [count, n, steps] : cases)
        EXPECT_EQ(HandoutSteps::EveryNth(count, n), steps) << count << " every " << n;
}

TEST(HandoutStepsTest, KeyStepsAreTheTurnsOfTheSearch) {
    using K = StepKind;
    const struct {
        std::vector<StepKind> kinds;
        std::int32_t most;
        Steps steps;
    } cases[] = {
        // Depth-first: the start, the first of each run of backtracks, the
        // arrival and each pass of the loop elimination.
        {{K::Start, K::Push, K::Push, K::Backtrack, K::Backtrack, K::Push, K::Backtrack, K::Push,
          K::Arrive, K::Shortcut, K::PassEnd, K::PassEnd},
         100,
         {0, 3, 6, 8, 10, 11}},
        // The bidirectional search's two starts are one, its takes and its
        // meeting.
        {{K::Start, K::Start, K::Take, K::Take, K::Meet, K::Arrive}, 100, {0, 2, 3, 4, 5}},
        // Iterative deepening's rounds; a search without a path ends there.
        {{K::Round, K::Start, K::Backtrack, K::Round, K::Start, K::Backtrack, K::NoPath},
         100,
         {0, 1, 2, 3, 5, 6}},
        // The wall follower's moves and circle; a last step that is none of
        // these.
        {{K::Start, K::Move, K::Move, K::Circle}, 100, {0, 1, 2, 3}},
        {{K::Start, K::Take, K::Take}, 100, {0, 1, 2}},
        // A search without backtracks shows ten of its takes, evenly spread.
        {[] {
             std::vector<StepKind> kinds(41, K::Take);
             kinds.front() = K::Start;
             kinds.back() = K::Arrive;
             return kinds;
         }(),
         100,
         {0, 1, 4, 8, 12, 16, 20, 24, 28, 32, 36, 40}},
        // Too many: the backtracks are thinned, the others stay.
        {{K::Start, K::Push, K::Backtrack, K::Push, K::Backtrack, K::Push, K::Backtrack, K::Push,
          K::Backtrack, K::Push, K::Arrive},
         4,
         {0, 2, 6, 10}},
        {{}, 10, {}},
    };
    for (const auto& [kinds, most, steps] : cases)
        EXPECT_EQ(HandoutSteps::KeySteps(kinds, most), steps)
            << kinds.size() << " at most " << most;
}

// On a recorded search: the key steps hold its start, its arrival and the
// end of each loop elimination pass.
TEST(HandoutStepsTest, KeyStepsOfARecordedSearch) {
    const Grid maze = GridFromPicture({
        ".....",
        ".###.",
        ".#...",
        ".#.#.",
        "...#.",
    });
    Recording recording;
    const SearchRequest request{{0, 0}, {2, 2}, {}};
    ASSERT_TRUE(PathFinder::Run(maze, 20, 13, request, &recording).found);
    // The kinds read from the record are those the replay shows step by step.
    const auto replay = recording.MakeReplay();
    const std::vector<StepKind> kinds = recording.kinds();
    ASSERT_EQ(static_cast<std::int32_t>(kinds.size()), replay->stepCount());
    ASSERT_EQ(recording.stepCount(), replay->stepCount());
    for (std::int32_t step = 0; step < replay->stepCount(); ++step) {
        replay->Seek(step);
        EXPECT_EQ(kinds[static_cast<std::size_t>(step)], replay->kind()) << step;
    }
    const Steps steps = HandoutSteps::KeySteps(kinds);
    EXPECT_EQ(steps.front(), 0);
    EXPECT_EQ(steps.back(), replay->stepCount() - 1);
    for (std::int32_t step = 0; step < replay->stepCount(); ++step) {
        replay->Seek(step);
        const bool key = replay->kind() == StepKind::Arrive || replay->kind() == StepKind::PassEnd;
        EXPECT_TRUE(!key || std::find(steps.begin(), steps.end(), step) != steps.end()) << step;
    }
}

} // namespace
