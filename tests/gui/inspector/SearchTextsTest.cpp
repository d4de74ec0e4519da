// SPDX-License-Identifier: MIT
// The window layer's table of each search's words, against what the
// searches record.
#include "ui/inspector/SearchTexts.h"
#include "TextMaze.h"
#include "model/search/PathFinder.h"
#include "model/search/Recording.h"
#include "model/search/Replay.h"
#include "ui/inspector/Pseudocode.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

// Every kind of step each search records carries out a line of its
// pseudocode, so that the inspector always has a line to mark; only the
// wall follower's no path, a start walled in, comes before its program.
TEST(SearchTextsTest, EveryStepOfEverySearchHasItsPseudocodeLine) {
    struct Case {
        std::vector<std::string> picture;
        Cell start;
        Cell destination;
    };
    const Case cases[] = {
        // A dead end at (3, 0) before the path down and back left.
        {{"....", "##.#", "...#"}, {0, 0}, {0, 2}},
        // Open: loops to eliminate, and a wall follower that circles.
        {{".....", ".....", "....."}, {2, 1}, {4, 2}},
        // Walled off from the destination, and a start walled in.
        {{"..#.", "..#.", "###."}, {0, 0}, {3, 0}},
        {{".#..", "##..", "...."}, {0, 0}, {3, 2}},
    };
    for (const Algorithm algorithm : kAlgorithms) {
        SCOPED_TRACE(std::string(NameOf(algorithm)));
        EXPECT_EQ(SearchTexts::Of(algorithm).algorithm, algorithm);
        std::set<StepKind> kinds;
        for (const Case& c : cases)
            for (const Region region : {Region::Search, Region::Whole}) {
                Recording recording;
                PathFinder::Run(GridFromPicture(c.picture), 20, 13,
                                {c.start, c.destination, {algorithm, region, false, true}},
                                &recording);
                const auto replay = recording.MakeReplay();
                ASSERT_TRUE(replay);
                for (std::int32_t i = 0; i < replay->stepCount(); ++i) {
                    replay->Seek(i);
                    kinds.insert(replay->kind());
                }
            }
        for (const StepKind kind : kinds) {
            const bool walledIn = algorithm == Algorithm::WallFollower && kind == StepKind::NoPath;
            EXPECT_EQ(Pseudocode::LineOf(algorithm, kind) >= 0, !walledIn)
                << "step kind " << static_cast<int>(kind);
        }
        // The mazes above take each search to both of its endings: reaching
        // the destination, and giving up (no path left, or the wall
        // follower back where it began).
        EXPECT_TRUE(kinds.count(StepKind::Arrive));
        EXPECT_TRUE(kinds.count(StepKind::NoPath) || kinds.count(StepKind::Circle));
    }
}

} // namespace
