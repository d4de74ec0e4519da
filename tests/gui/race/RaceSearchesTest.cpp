// SPDX-License-Identifier: MIT
#include "RaceSearchesTest.h"
#include "model/search/Replay.h"
#include "ui/inspector/InspectorForm.h"
#include "ui/inspector/InspectorTools.h"

#include <QApplication>
#include <QCheckBox>
#include <QTest>
#include <QTimer>

#include <cstdlib>

namespace {

// Each pane's counts at chosen race steps, one cell expanded per step: the
// searches keep pace (none has expanded a cell at step 0; depth-first takes
// its destination up at the arrival, one step after its push) until each
// finishes, then hold their end.
TEST_F(RaceSearchesTest, PanesCountTheirExpansionsOnOneTimeline) {
    Search(wall, {0, 2}, {6, 2});
    RaceSearchesForm& race = Open();
    ASSERT_EQ(race.paneCount(), 4);
    ASSERT_EQ(race.length(), 32);
    struct Case {
        int time;
        const char* counts[4];
    };
    const Case cases[] = {
        {0,
         {"Cells expanded: 0 · frontier: 1 now, 1 at most",
          "Cells expanded: 0 · frontier: 1 now, 1 at most",
          "Cells expanded: 0 · frontier: 1 now, 1 at most",
          "Cells expanded: 0 · frontier: 1 now, 1 at most"}},
        {5,
         {"Cells expanded: 5 · frontier: 6 now, 6 at most",
          "Cells expanded: 5 · frontier: 5 now, 5 at most",
          "Cells expanded: 5 · frontier: 6 now, 6 at most",
          "Cells expanded: 5 · frontier: 6 now, 6 at most"}},
        {10,
         {"Cells expanded: 10 · frontier: 11 now, 11 at most",
          "Cells expanded: 10 · frontier: 4 now, 5 at most",
          "Cells expanded: 10 · frontier: 6 now, 6 at most",
          "Cells expanded: 10 · frontier: 10 now, 10 at most"}},
        {15,
         {"Cells expanded: 11 · frontier: 11 now, 11 at most\nPath: 10 steps · done after 11",
          "Cells expanded: 15 · frontier: 2 now, 5 at most",
          "Cells expanded: 15 · frontier: 8 now, 8 at most",
          "Cells expanded: 12 · frontier: 9 now, 10 at most\nPath: 10 steps · done after 12"}},
        {32,
         {"Cells expanded: 11 · frontier: 11 now, 11 at most\nPath: 10 steps · done after 11",
          "Cells expanded: 32 · frontier: 0 now, 5 at most\nPath: 10 steps · done after 32",
          "Cells expanded: 16 · frontier: 7 now, 8 at most\nPath: 10 steps · done after 16",
          "Cells expanded: 12 · frontier: 9 now, 10 at most\nPath: 10 steps · done after 12"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.time);
        race.ShowTime(c.time);
        EXPECT_EQ(race.TimeLabel->text(), QStringLiteral("Step %1 of 32").arg(c.time));
        for (int pane = 0; pane < 4; ++pane)
            EXPECT_EQ(Counts(race, pane), c.counts[pane]) << "pane " << pane;
    }
}

// A pane that has finished holds its last step, the arrival, however far
// the race moves on, and takes it up again when the race steps back. The
// window is laid out once, when it first shows; the ranking at the end takes
// nothing from the panes.
TEST_F(RaceSearchesTest, FinishedPaneHoldsItsEnd) {
    Search(wall, {0, 2}, {6, 2});
    RaceSearchesForm& race = Open();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&race));
    QCoreApplication::processEvents();
    const RacePane& greedy = race.pane(3);
    ASSERT_EQ(race.timeline().units(3), 12);
    race.ShowTime(12);
    const QImage end = greedy.View->image();
    const std::string counts = Counts(race, 3);
    const int index = greedy.replay()->index();
    EXPECT_EQ(greedy.replay()->kind(), StepKind::Arrive);
    EXPECT_TRUE(greedy.replay()->atEnd());
    QTest::keyClick(&race, Qt::Key_Right);
    EXPECT_EQ(race.time(), 13);
    EXPECT_EQ(greedy.View->image(), end);
    for (const Qt::Key key : {Qt::Key_Right, Qt::Key_End}) {
        QTest::keyClick(&race, key);
        QCoreApplication::processEvents();
        EXPECT_GT(race.time(), 13);
        EXPECT_EQ(Counts(race, 3), counts);
        EXPECT_EQ(greedy.replay()->index(), index);
        EXPECT_TRUE(greedy.replay()->atEnd());
        EXPECT_EQ(greedy.View->image(), end);
    }
    race.ShowTime(12);
    QTest::keyClick(&race, Qt::Key_Left);
    EXPECT_EQ(race.time(), 11);
    EXPECT_FALSE(greedy.replay()->atEnd());
    EXPECT_EQ(Counts(race, 3).find("done"), std::string::npos);
    EXPECT_NE(greedy.View->image(), end);
}

// Every pane's picture keeps one size from the race's start to its end,
// where the ranking fills its table, and the same size as the other panes'
// while their counts run to one line or two: with four panes at the
// designed size, and with three side by side at the smallest, where the
// counts wrap.
TEST_F(RaceSearchesTest, PanesKeepOneSizeToTheEnd) {
    Search(wall, {0, 2}, {6, 2});
    RaceSearchesForm& race = Open();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&race));
    for (const int panes : {4, 3}) {
        SCOPED_TRACE(panes);
        race.SetPaneCount(panes);
        ASSERT_TRUE(race.WaitForRace());
        if (panes == 3)
            race.resize(race.minimumSizeHint());
        QCoreApplication::processEvents();
        const QSize size = race.pane(0).View->size();
        const QSize picture = race.pane(0).View->image().size();
        ASSERT_FALSE(picture.isEmpty());
        QSize sizes[RaceSearchesForm::kMostPanes];
        // Depth-first finishes at 10, greedy at 12, A* at 16, breadth-first
        // at 32, the end, with the ranking.
        for (const int time : {0, 10, 12, 16, 32}) {
            SCOPED_TRACE(time);
            race.ShowTime(time);
            QCoreApplication::processEvents();
            for (int pane = 0; pane < panes; ++pane) {
                const QSize view = race.pane(pane).View->size();
                // A row or column of the grid may be a pixel larger than
                // another, where the room does not share out evenly.
                EXPECT_LE(std::abs(view.width() - size.width()), 1) << "pane " << pane;
                EXPECT_LE(std::abs(view.height() - size.height()), 1) << "pane " << pane;
                EXPECT_EQ(race.pane(pane).View->image().size(), picture) << "pane " << pane;
            }
            if (time == 0)
                for (int pane = 0; pane < panes; ++pane)
                    sizes[pane] = race.pane(pane).View->size();
            for (int pane = 0; pane < panes; ++pane)
                EXPECT_EQ(race.pane(pane).View->size(), sizes[pane]) << "pane " << pane;
        }
        EXPECT_EQ(race.RankingTable->rowCount(), panes);
    }
}

// Once every search has finished, the table ranks them and a sentence says
// what it shows; before, it says when it will.
TEST_F(RaceSearchesTest, RankingAtTheEnd) {
    Search(wall, {0, 2}, {6, 2});
    RaceSearchesForm& race = Open();
    race.ShowTime(31);
    EXPECT_EQ(race.RankingTable->rowCount(), 0);
    EXPECT_TRUE(race.RankingLabel->text().startsWith("The ranking shows once"));
    QTest::keyClick(&race, Qt::Key_End);
    const std::vector<std::vector<std::string>> expected{
        {"1. Depth-first (distance ordering, loop elimination)", "yes", "10", "yes", "11", "11",
         "11"},
        {"2. Greedy best-first", "yes", "10", "yes", "12", "10", "12"},
        {"3. A*", "yes", "10", "yes", "16", "8", "16"},
        {"4. Breadth-first", "yes", "10", "yes", "32", "5", "32"},
    };
    ASSERT_EQ(race.RankingTable->rowCount(), 4);
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 7; ++column)
            EXPECT_EQ(race.RankingTable->item(row, column)->text().toStdString(),
                      expected[row][column])
                << row << ", " << column;
    EXPECT_EQ(race.RankingLabel->text().toStdString(),
              "Depth-first (distance ordering, loop elimination) found a shortest path after 11 "
              "cells. Breadth-first needed 32.");

    // Without a path, the ranking says so: the walled-in destination.
    w().maze().Zemelapis[5][2] = 1;
    w().maze().Zemelapis[6][1] = 1;
    w().maze().Zemelapis[6][3] = 1;
    ASSERT_TRUE(race.Race({0, 2}, {6, 2}));
    ASSERT_TRUE(race.WaitForRace());
    QTest::keyClick(&race, Qt::Key_End);
    EXPECT_EQ(race.RankingTable->item(0, 1)->text(), "no");
    EXPECT_EQ(race.RankingLabel->text().toStdString(),
              "No search found a path: the destination cannot be reached from the start within "
              "the search region.");
}

// Double-click on a pane, or Enter on it, opens its search in the inspector
// at the step the pane shows: the main window's own search as recorded, any
// other once it has run there.
TEST_F(RaceSearchesTest, PaneOpensInTheInspectorAtTheSameStep) {
    Search(wall, {0, 2}, {6, 2});
    RaceSearchesForm& race = Open();
    race.SetPaneCount(3);
    ASSERT_TRUE(race.WaitForRace());
    struct Case {
        int pane;
        int time;
        bool enter;
    };
    // By keyboard alone: Tab from the region reaches the first pane's picture
    // after its choice of search and its two settings.
    race.RegionCombo->setFocus();
    for (int tab = 0; tab < 4; ++tab)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), race.pane(0).View);
    const Case cases[] = {{0, 5, false}, {2, 7, false}, {1, 20, true}, {2, 40, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pane);
        race.ShowTime(c.time);
        RacePane& pane = race.pane(c.pane);
        if (c.enter) {
            pane.View->setFocus();
            QTest::keyClick(pane.View, Qt::Key_Return);
        } else {
            QTest::mouseDClick(pane.View, Qt::LeftButton);
        }
        InspectorForm* inspector = windows->Tools->inspector();
        ASSERT_NE(inspector, nullptr);
        ASSERT_TRUE(inspector->WaitForSearch());
        EXPECT_TRUE(inspector->isVisible());
        EXPECT_EQ(inspector->chosen().algorithm, race.settings(c.pane).algorithm);
        EXPECT_EQ(inspector->start(), (Cell{0, 2}));
        EXPECT_EQ(inspector->destination(), (Cell{6, 2}));
        EXPECT_EQ(inspector->stepCount(), pane.replay()->stepCount());
        EXPECT_EQ(inspector->step(), pane.replay()->index());
    }
}

// The race follows the main window's latest search, says when the maze has
// changed since, and before any search says how to set the ends.
TEST_F(RaceSearchesTest, FollowsTheMainWindow) {
    w().MenuRaceSearches->trigger();
    RaceSearchesForm& race = *windows->Race->form();
    EXPECT_FALSE(race.hasEnds());
    EXPECT_TRUE(race.NoteLabel->text().startsWith("No start and destination yet."));
    EXPECT_FALSE(race.PlayButton->isEnabled());

    Search(wall, {0, 2}, {6, 2});
    ASSERT_TRUE(race.WaitForRace());
    EXPECT_EQ(race.start(), (Cell{0, 2}));
    EXPECT_TRUE(race.PlayButton->isEnabled());
    EXPECT_TRUE(race.NoteLabel->text().isEmpty());
    Search(wall, {0, 0}, {6, 4});
    ASSERT_TRUE(race.WaitForRace());
    EXPECT_EQ(race.start(), (Cell{0, 0}));
    EXPECT_EQ(race.destination(), (Cell{6, 4}));
    EXPECT_EQ(race.time(), 0);

    w().maze().Zemelapis[2][2] = 1;
    w().PerpaisytiLabirinta();
    EXPECT_TRUE(race.NoteLabel->text().contains("the maze has changed since"));

    // Racing again with another region or search stays on the maze raced
    // on, until the next search: here a wall across the maze, the start
    // walled in, would leave nothing to find.
    for (int y = 0; y < 5; ++y)
        w().maze().Zemelapis[3][y] = 1;
    w().maze().Zemelapis[0][0] = 1;
    w().PerpaisytiLabirinta();
    race.SetRegion(Region::Whole);
    ASSERT_TRUE(race.WaitForRace());
    EXPECT_TRUE(race.NoteLabel->text().contains("the maze has changed since"));
    QTest::keyClick(&race, Qt::Key_End);
    for (int pane = 0; pane < race.paneCount(); ++pane)
        EXPECT_EQ(race.RankingTable->item(pane, 1)->text(), "yes") << pane;
}

// A pane's depth-first boxes are greyed out and unticked for every other
// search, and show the depth-first settings again once it is chosen again.
TEST_F(RaceSearchesTest, DepthFirstBoxesAreUntickedWhereTheyDoNotApply) {
    Search(wall, {0, 2}, {6, 2});
    RaceSearchesForm& race = Open();
    RacePane& pane = race.pane(0);
    pane.DistanceOrderCheck->setChecked(false);
    const auto shown = [&] {
        return std::vector<bool>{
            pane.DistanceOrderCheck->isEnabled(), pane.DistanceOrderCheck->isChecked(),
            pane.LoopEliminationCheck->isEnabled(), pane.LoopEliminationCheck->isChecked()};
    };
    EXPECT_EQ(shown(), (std::vector<bool>{true, false, true, true}));
    pane.AlgorithmCombo->setCurrentIndex(
        pane.AlgorithmCombo->findData(static_cast<int>(Algorithm::BreadthFirst)));
    EXPECT_EQ(shown(), (std::vector<bool>{false, false, false, false}));
    EXPECT_EQ(race.pane(1).LoopEliminationCheck->isChecked(), false);
    pane.AlgorithmCombo->setCurrentIndex(
        pane.AlgorithmCombo->findData(static_cast<int>(Algorithm::DepthFirst)));
    EXPECT_EQ(shown(), (std::vector<bool>{true, false, true, true}));
    EXPECT_EQ(race.PaneName(0).toStdString(), "Depth-first (table order, loop elimination)");
    ASSERT_TRUE(race.WaitForRace());
}

// By keyboard: Space plays the race from anywhere but a focused check box,
// which it ticks; closing the window stops the race where it is.
TEST_F(RaceSearchesTest, SpaceTicksACheckBoxAndPlaysElsewhere) {
    Search(wall, {0, 2}, {6, 2});
    RaceSearchesForm& race = Open();
    race.activateWindow();
    QCheckBox* const check = race.pane(0).LoopEliminationCheck;
    const bool ticked = check->isChecked();
    check->setFocus();
    QTest::keyClick(check, Qt::Key_Space);
    EXPECT_NE(check->isChecked(), ticked);
    EXPECT_FALSE(race.playing());
    ASSERT_TRUE(race.WaitForRace());

    race.pane(0).View->setFocus();
    QTest::keyClick(race.pane(0).View, Qt::Key_Space);
    EXPECT_TRUE(race.playing());
    QTest::keyClick(race.pane(0).View, Qt::Key_Escape);
    EXPECT_FALSE(race.isVisible());
    EXPECT_FALSE(race.playing());
}

// The main window's pictures, messages, timer, maze and settings are the
// same with the race open and running as without it.
TEST_F(RaceSearchesTest, MainWindowBehavesTheSameWithTheRaceOpen) {
    struct Seen {
        std::vector<std::string> messages;
        std::vector<QImage> pictures;
        Grid map;
        bool apriori, loops, timerActive;
    };
    const auto run = [&](bool open) {
        windows.reset();
        windows = std::make_unique<ProgramWindows>(notifier);
        w().show();
        if (open)
            w().MenuRaceSearches->trigger();
        Search(wall, {0, 2}, {6, 2});
        // The race waits for its recordings in the event loop, where the
        // walk's timer would move this first walk on by however long that
        // took; stopped, the two runs start the second search alike.
        w().Timer1->stop();
        if (open) {
            RaceSearchesForm& race = *windows->Race->form();
            EXPECT_TRUE(race.WaitForRace());
            race.SetRegion(Region::Whole);
            SearchSettings wallFollower = race.settings(1);
            wallFollower.algorithm = Algorithm::WallFollower;
            race.Choose(1, wallFollower);
            EXPECT_TRUE(race.WaitForRace());
            QTest::keyClick(&race, Qt::Key_End);
            // A few of the walk's ticks' worth in the event loop, the race
            // open and at its end.
            QTest::qWait(300);
        }
        Seen seen;
        w().MenuKelioRadimasLabirinte->trigger();
        PressCell(0, 0);
        PressCell(6, 4);
        for (int tick = 0; tick < 30; ++tick) {
            w().Timer1Timer();
            seen.pictures.push_back(w().EkranasImage->picture());
        }
        seen.messages = TakeMessages();
        seen.map = w().maze().Zemelapis;
        seen.apriori = w().maze().Apriori;
        seen.loops = w().maze().KelioKilpuApkarpymas;
        seen.timerActive = w().Timer1->isActive();
        return seen;
    };
    const Seen closed = run(false);
    const Seen open = run(true);
    EXPECT_EQ(open.messages, closed.messages);
    EXPECT_EQ(open.map, closed.map);
    EXPECT_EQ(open.apriori, closed.apriori);
    EXPECT_EQ(open.loops, closed.loops);
    EXPECT_EQ(open.timerActive, closed.timerActive);
    ASSERT_EQ(open.pictures.size(), closed.pictures.size());
    for (std::size_t i = 0; i < open.pictures.size(); ++i)
        EXPECT_EQ(open.pictures[i], closed.pictures[i]) << "tick " << i;
}

} // namespace
