// SPDX-License-Identifier: MIT
#include "ModelPath.h"
#include "RecordingNotifier.h"
#include "model/MazeModel.h"
#include "model/Walk.h"

#include <gtest/gtest.h>

#include <tuple>

namespace {

struct WalkTurnTest : ::testing::Test {
    // Lays a path and sets the walk up as the search does at its end.
    void Walk(const Path& path, int speed) {
        maze.JudejimoGreitis = speed;
        LayPath(maze, path);
        walk.Prepare(maze.PathToWalk());
    }
    // The move and turn of one tick; true when the walk is over.
    bool Tick() { return walk.Tick(maze.PathToWalk()); }
    auto Position() const { return std::tuple(walk.MashimaroX, walk.MashimaroY); }
    auto Heading() const {
        return std::tuple(walk.MashimaroDX, walk.MashimaroDY, walk.KitasTaskasX, walk.KitasTaskasY,
                          walk.KelioPozicija);
    }

    RecordingNotifier notifier;
    MazeModel maze{notifier};
    ::Walk walk;
};

TEST_F(WalkTurnTest, WorkedExampleAtSpeedFour) {
    Walk({{1, 1}, {2, 1}, {2, 2}}, 4);
    EXPECT_EQ(Position(), std::tuple(30, 30));
    EXPECT_EQ(Heading(), std::tuple(4, 0, 60, 30, 1));
    for (int tick = 1; tick <= 7; ++tick)
        EXPECT_FALSE(Tick()) << tick;
    EXPECT_EQ(Position(), std::tuple(58, 30));
    EXPECT_EQ(Heading(), std::tuple(4, 0, 60, 30, 1));
    EXPECT_FALSE(Tick()); // tick 8 passes 60 and turns down
    EXPECT_EQ(Position(), std::tuple(62, 30));
    EXPECT_EQ(Heading(), std::tuple(0, 4, 60, 60, 2));
    for (int tick = 9; tick <= 15; ++tick)
        EXPECT_FALSE(Tick()) << tick;
    EXPECT_EQ(Position(), std::tuple(62, 58));
    EXPECT_TRUE(Tick()); // tick 16 arrives
    EXPECT_EQ(Position(), std::tuple(62, 62));
    EXPECT_EQ(Heading(), std::tuple(0, 0, 0, 0, 3)); // entry 3 was never written
    EXPECT_EQ(walk.Atejo, 1);
    EXPECT_TRUE(Tick()); // tick 17: still over, one index further
    EXPECT_EQ(walk.KelioPozicija, 4);
    EXPECT_EQ(Position(), std::tuple(62, 62));
}

TEST_F(WalkTurnTest, TicksAndOvershootOfOneSegmentBySpeed) {
    struct Case {
        int speed, ticks, overshoot;
    };
    for (const Case c :
         {Case{1, 30, 0}, Case{2, 15, 0}, Case{3, 10, 0}, Case{4, 8, 2}, Case{5, 6, 0},
          Case{6, 5, 0}, Case{7, 5, 5}, Case{8, 4, 2}, Case{9, 4, 6}, Case{10, 3, 0}}) {
        Walk({{0, 0}, {1, 0}}, c.speed);
        int ticks = 1;
        while (!Tick())
            ++ticks;
        EXPECT_EQ(ticks, c.ticks) << "speed " << c.speed;
        EXPECT_EQ(walk.MashimaroX - 30, c.overshoot) << "speed " << c.speed;
    }
}

TEST_F(WalkTurnTest, ZeroStepPathEndsOnTheFirstTick) {
    Walk({{3, 3}}, 4);
    EXPECT_TRUE(Tick());
    EXPECT_EQ(Position(), std::tuple(90, 90));
    EXPECT_EQ(std::tuple(walk.MashimaroDX, walk.MashimaroDY, walk.KelioPozicija),
              std::tuple(0, 0, 1));
}

TEST_F(WalkTurnTest, SpeedChangeAppliesFromTheNextPoint) {
    Walk({{0, 0}, {1, 0}, {2, 0}}, 10);
    Tick();
    maze.JudejimoGreitis = 5;
    EXPECT_EQ(walk.MashimaroDX, 10);
    Tick();
    Tick(); // arrives at (30, 0) and turns at the new speed
    EXPECT_EQ(walk.MashimaroDX, 5);
}

TEST_F(WalkTurnTest, AfterTheBufferEndTheWalkTurnsThroughThePathAgain) {
    Walk({{0, 0}, {1, 0}, {1, 1}}, 10);
    while (!Tick()) {
    }
    walk.KelioPozicija = MazeModel::kPathCapacity - 3; // 16381
    maze.KelioX[16382] = 0;
    maze.KelioY[16382] = 0;
    maze.KelioX[16383] = 0;
    maze.KelioY[16383] = 0;
    EXPECT_TRUE(Tick());  // n = 16382: still over
    EXPECT_FALSE(Tick()); // n = 16383 wraps to 0 and does not end the walk
    EXPECT_EQ(walk.KelioPozicija, 0);
    EXPECT_FALSE(Tick()); // turns towards point 1 from where it stands
    EXPECT_EQ(Heading(), std::tuple(10, 0, 30, 0, 1));
}

} // namespace
