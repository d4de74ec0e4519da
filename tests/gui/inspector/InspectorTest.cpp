// SPDX-License-Identifier: MIT
#include "InspectorTest.h"
#include "model/search/PathFinder.h"
#include "model/search/Recording.h"
#include "model/search/StepFacts.h"
#include "ui/inspector/ExportAnimationDialog.h"
#include "ui/inspector/ReplayDescription.h"

#include <QCheckBox>
#include <QTimer>

#include <memory>

namespace {

// Opened before there is a search, the inspector must pick up the one that follows. step() counts
// from 0 and the label from 1, so step 4 reads as "Step 5". The eleven steps are the start, seven
// pushes, one backtrack out of (3,0) and two closing steps, the last of them the loop elimination.
// The controls are then driven in turn, each from the step the one before it left.
TEST_F(InspectorTest, OpenInspectorLoadsTheSearchAndStepsThroughIt) {
    InspectorForm& inspector = OpenInspector();
    Search(deadEnd, {0, 0}, {0, 2}, false);
    ASSERT_EQ(inspector.stepCount(), 11);
    EXPECT_EQ(inspector.step(), 0);
    EXPECT_EQ(Text(inspector.StepLabel),
              "Step 1 of 11: start at (0,0), the only cell on the stack");

    // Forward by key and button, back by key, jumps by Home and End.
    QTest::keyClick(&inspector, Qt::Key_Right);
    inspector.ForwardButton->click();
    EXPECT_EQ(Text(inspector.StepLabel),
              "Step 3 of 11: from (1,0) try right: push (2,0); no more directions to try at (1,0)");
    // Three steps forward from step 2 reach 5, and one back gives 4, the backtrack.
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(&inspector, Qt::Key_Right);
    QTest::keyClick(&inspector, Qt::Key_Left);
    EXPECT_EQ(Text(inspector.StepLabel),
              "Step 5 of 11: nothing more to try at (3,0): back to (2,0)");
    // The counts run up to this step only: (1,0), (2,0) and (3,0) were pushed and (3,0) was taken
    // off again. The start is on the stack without counting as a push, so three cells remain and
    // four was the most.
    EXPECT_EQ(Text(inspector.CountsLabel),
              "Pushes: 3\nBacktracks: 1\nOn the stack: 3 cells\nMost on the stack: 4 cells");
    // The top of the stack comes first, and it is the cell whose directions are listed next.
    EXPECT_EQ(Stack(inspector), (QStringList{"2: (2,0)", "1: (1,0)", "0: (0,0)"}));
    EXPECT_EQ(Text(inspector.DirectionsLabel), "Directions at (2,0), in the fixed order:\n"
                                               "1. left: visited already\n"
                                               "2. up: outside the grid\n"
                                               "3. right: tried, a dead end\n"
                                               "4. down: to try");

    QTest::keyClick(&inspector, Qt::Key_End);
    EXPECT_EQ(inspector.step(), 10);
    EXPECT_EQ(Text(inspector.StepLabel), "Step 11 of 11: loop elimination, pass 1 finds no "
                                         "shortcut: the final path has 6 steps");
    // Seven pushes less one backtrack, plus the start, make seven cells on the stack, and a path
    // through seven cells has 6 steps.
    EXPECT_EQ(Text(inspector.CountsLabel),
              "Pushes: 7\nBacktracks: 1\nOn the stack: 7 cells\nMost on the stack: 7 cells");
    EXPECT_EQ(Text(inspector.ResultLabel), "Path found: 6 steps\n"
                                           "After loop elimination: 6 steps\n"
                                           "Shortest possible: 6 steps\n"
                                           "The path is as short as it can be.");
    QTest::keyClick(&inspector, Qt::Key_Home);
    EXPECT_EQ(inspector.step(), 0);
    EXPECT_EQ(inspector.StepSlider->value(), 0);
    // The slider has to set the step when it is moved, not only follow it.
    inspector.StepSlider->setValue(4);
    EXPECT_EQ(Text(inspector.StepLabel),
              "Step 5 of 11: nothing more to try at (3,0): back to (2,0)");

    // Play runs to the end by itself and stops there.
    inspector.SpeedCombo->setCurrentIndex(inspector.SpeedCombo->count() - 1);
    QTest::keyClick(&inspector, Qt::Key_Space);
    EXPECT_TRUE(inspector.playing());
    EXPECT_EQ(inspector.PlayButton->text(), "Pause");
    // Playback starts from step 4, where the slider was left, so six steps have to pass within the
    // three seconds. The macro keeps processing events while it waits, which playback needs in
    // order to advance.
    QTRY_VERIFY_WITH_TIMEOUT(!inspector.playing(), 3000);
    EXPECT_EQ(inspector.step(), 10);

    // The next search is loaded at its first step.
    Search({"..", ".."}, {0, 0}, {1, 1});
    // The inspector stood on step 10, which a search of five steps does not have, so the step must
    // be reset along with the search.
    EXPECT_EQ(inspector.step(), 0);
    EXPECT_EQ(inspector.stepCount(), 5);
}

// A search that finds no path ends with the start taken off the stack too.
TEST_F(InspectorTest, NoPathEndsWithAnEmptyStack) {
    // Walls at (1,0) and (0,1) shut the start in: there is nothing to push, and the start is the
    // only cell to take off.
    Search({".#.", "##."}, {0, 0}, {2, 1});
    InspectorForm& inspector = OpenInspector();
    QTest::keyClick(&inspector, Qt::Key_End);
    EXPECT_TRUE(inspector.StepLabel->text().contains("no path"));
    EXPECT_TRUE(Stack(inspector).isEmpty());
    EXPECT_TRUE(inspector.CountsLabel->text().contains("On the stack: 0 cells"));
    // With no cell on the stack there is none whose directions could be listed.
    EXPECT_TRUE(inspector.DirectionsLabel->text().isEmpty());
}

// A search that arrives during playback plays on from its first step, and the
// button keeps saying what pressing it will do.
TEST_F(InspectorTest, ANewSearchDuringPlaybackPlaysOnFromItsFirstStep) {
    InspectorForm& inspector = OpenInspector();
    Search(deadEnd, {0, 0}, {0, 2}, false);
    // The first speed is kept until the new search's step has been checked, since a tick before
    // that would move it past 0.
    inspector.SpeedCombo->setCurrentIndex(0);
    inspector.PlayButton->click();
    ASSERT_TRUE(inspector.playing());

    Search({"...", "..."}, {0, 0}, {2, 1});
    EXPECT_EQ(inspector.step(), 0);
    EXPECT_TRUE(inspector.playing());
    EXPECT_EQ(inspector.PlayButton->text(), "Pause");
    inspector.SpeedCombo->setCurrentIndex(inspector.SpeedCombo->count() - 1);
    // playing() could be true with nothing moving, so the step must be seen to advance as well.
    QTRY_VERIFY_WITH_TIMEOUT(inspector.step() > 0, 3000);

    inspector.PlayButton->click();
    EXPECT_FALSE(inspector.playing());
    EXPECT_EQ(inspector.PlayButton->text(), "Play");
}

// The timeline's keys work whichever of the inspector's controls has the
// focus; an open drop-down keeps the keys to itself.
TEST_F(InspectorTest, TimelineKeysWorkWhereverTheFocusIs) {
    Search(deadEnd, {0, 0}, {0, 2}, false);
    InspectorForm& inspector = OpenInspector();
    const int last = inspector.stepCount() - 1;
    // The controls are found rather than listed, so one added to the inspector later is tested
    // too.
    for (QWidget* control : inspector.findChildren<QWidget*>()) {
        // Widgets that Tab cannot reach, or that are hidden within the inspector, are left out, as
        // nobody tabbing through it would land on them.
        if (!(control->focusPolicy() & Qt::TabFocus) || !control->isVisibleTo(&inspector))
            continue;
        SCOPED_TRACE(control->objectName().toStdString());
        // Step 1 has a step on either side, so an arrow key that the control takes for itself
        // shows up as a wrong step.
        inspector.ShowStep(1);
        control->setFocus();
        QTest::keyClick(control, Qt::Key_Right);
        EXPECT_EQ(inspector.step(), 2);
        QTest::keyClick(control, Qt::Key_Left);
        EXPECT_EQ(inspector.step(), 1);
        QTest::keyClick(control, Qt::Key_End);
        EXPECT_EQ(inspector.step(), last);
        QTest::keyClick(control, Qt::Key_Home);
        EXPECT_EQ(inspector.step(), 0);
        // Left to the control, Space would press a button, tick a box or open a drop-down. The
        // second press stops playback, so the next control starts from rest, and the last check
        // makes sure that no list was opened.
        QTest::keyClick(control, Qt::Key_Space);
        EXPECT_TRUE(inspector.playing());
        QTest::keyClick(control, Qt::Key_Space);
        EXPECT_FALSE(inspector.playing());
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    }

    inspector.SpeedCombo->setCurrentIndex(0);
    inspector.SpeedCombo->showPopup();
    QWidget* dropDown = QApplication::activePopupWidget();
    ASSERT_NE(dropDown, nullptr);
    // Both keys go to the open list and neither may reach the timeline. Home left the step at 0
    // above, so a Right that got through would make it 1.
    QTest::keyClick(dropDown, Qt::Key_Right);
    QTest::keyClick(dropDown, Qt::Key_Space);
    EXPECT_EQ(inspector.step(), 0);
    EXPECT_FALSE(inspector.playing());
    // Escape may close the list alone and has to leave the inspector open.
    QTest::keyClick(dropDown, Qt::Key_Escape);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_TRUE(inspector.isVisible());
}

// The inspector is opened after the search here, so it has to fetch the latest one itself. Editing
// the maze must then bring up a note, and undoing the edit must take it away.
TEST_F(InspectorTest, InspectorOpenedAfterASearchShowsItAndNotesAChangedMaze) {
    Search(deadEnd, {0, 0}, {0, 2}, true);
    InspectorForm& inspector = OpenInspector();
    EXPECT_TRUE(inspector.StepLabel->text().startsWith("Step 1 of "));
    QTest::keyClick(&inspector, Qt::Key_End);
    EXPECT_TRUE(inspector.NoteLabel->text().isEmpty());
    EXPECT_TRUE(inspector.DirectionsLabel->text().isEmpty()); // at the destination

    QTest::keyClick(&inspector, Qt::Key_Home);
    // The distances are straight lines from the neighbour to the destination (0,2): 1 from (0,1),
    // the root of 1 + 4, or 2.24, from both (1,0) and (-1,0), and 3 from (0,-1). Walls and cells
    // outside the grid are ranked as well. On the tie right comes before left, although the fixed
    // order has left first.
    EXPECT_EQ(Text(inspector.DirectionsLabel),
              "Directions at (0,0), nearest the destination first:\n"
              "1. down (distance 1.00): a wall\n"
              "2. right (distance 2.24): to try\n"
              "3. left (distance 2.24): outside the grid\n"
              "4. up (distance 3.00): outside the grid");

    const QString file = folder + "/step.png";
    ASSERT_TRUE(inspector.SavePicture(file));
    const QImage saved(file);
    EXPECT_EQ(saved.size(), inspector.CurrentPicture().size());
    // A null image measures 0 by 0, so the sizes could agree with no picture on either side.
    EXPECT_FALSE(saved.isNull());

    w().menuZemelapioRedaktorius->trigger();
    // The first press changes (3,0) and the second changes it back. The note has to go with the
    // second, so it must depend on the maze matching the recorded one, not on whether it was ever
    // edited.
    PressCell(3, 0);
    EXPECT_FALSE(inspector.NoteLabel->text().isEmpty());
    PressCell(3, 0);
    EXPECT_TRUE(inspector.NoteLabel->text().isEmpty());
}

// A push says where it came from and what is left to try there, with the
// distance when the distance ordering is on. A count of directions left is
// checked up to its plural word, which the English catalogue supplies.
TEST_F(InspectorTest, PushesNameTheirDistanceAndTheDirectionsLeft) {
    // Two ways lead on from the start of this maze, so one is left after the push. In the dead-end
    // maze (0,1) is a wall, and none is left.
    const std::vector<std::string> open{"...", "...", "..."};
    // `step` is the slider's value, counted from 0, so 2 goes with the text "Step 3". `maze` is a
    // pointer because its address also picks the destination below.
    const struct {
        const std::vector<std::string>* maze;
        bool apriori;
        int step;
        std::string begins;
        std::string ends; // empty: `begins` is the whole text
    } cases[] = {
        {&deadEnd, false, 2,
         "Step 3 of 11: from (1,0) try right: push (2,0); no more directions to try at (1,0)", ""},
        {&deadEnd, true, 1,
         "Step 2 of 9: from (0,0) try right: push (1,0), distance 2.24; no more directions to "
         "try at (0,0)",
         ""},
        {&open, false, 1, "Step 2 of 13: from (0,0) try right: push (1,0); 1 more direction",
         " to try at (0,0)"},
        {&open, true, 1,
         "Step 2 of 7: from (0,0) try down: push (0,1), distance 2.24; 1 more direction",
         " to try at (0,0)"},
    };
    InspectorForm& inspector = OpenInspector();
    for (const auto& c : cases) {
        // The destination is (2,2) on the open maze and (0,2) on the other. On the open one, down
        // and right both lead to a cell at the root of 4 + 1, or 2.24, from it, and the ordered
        // search takes down first.
        Search(*c.maze, {0, 0}, {c.maze == &open ? 2 : 0, 2}, c.apriori);
        inspector.StepSlider->setValue(c.step);
        const std::string shown = Text(inspector.StepLabel);
        if (c.ends.empty()) {
            EXPECT_EQ(shown, c.begins);
        } else {
            // Searching backwards from position 0 can match only at the very beginning, so this
            // tests for a prefix.
            EXPECT_EQ(shown.rfind(c.begins, 0), 0u) << shown;
            // The lengths are compared first because the subtraction is unsigned and would wrap
            // round for a text shorter than the ending.
            EXPECT_TRUE(shown.size() >= c.ends.size() &&
                        shown.compare(shown.size() - c.ends.size(), c.ends.size(), c.ends) == 0)
                << shown;
        }
    }
}

// Only the program's own search, the depth-first search in the search
// region, is worded through its stack; over the whole maze the depth-first
// search keeps the words every other search uses.
TEST_F(InspectorTest, OnlyTheProgramsOwnSearchIsWordedThroughItsStack) {
    InspectorForm& inspector = OpenInspector();
    Search(deadEnd, {0, 0}, {0, 2}, true);
    // The first three texts are those of the second step, and the result is read on the last.
    struct Case {
        Region region;
        const char* step2;
        const char* counts;
        const char* directions;
        const char* result;
    };
    // Both cases have eight steps and the same first move, so the wording is what differs. The
    // whole-maze text lists the neighbours of (0,0), the cell just expanded. The other lists the
    // directions at (1,0), the new top of the stack, again by straight lines to (0,2): left to
    // (0,0) is 2.00 and right to (2,0) is the root of 4 + 4, or 2.83.
    const Case cases[] = {
        {Region::Whole, "Step 2 of 8: try right: push (1,0), depth 1",
         "Cells expanded: 1\nCells added: 2\nIn the stack: 2 cells\nLargest frontier: 2 cells",
         "Neighbours tried:\n1. down (0,1): a wall\n2. right (1,0): added",
         "Path found: 6 steps\nShortest possible: 6 steps\nThe path is as short as it can be."},
        {Region::Search,
         "Step 2 of 8: from (0,0) try right: push (1,0), distance 2.24; no more directions to "
         "try at (0,0)",
         "Pushes: 1\nBacktracks: 0\nOn the stack: 2 cells\nMost on the stack: 2 cells",
         "Directions at (1,0), nearest the destination first:\n"
         "1. down (distance 1.41): a wall\n2. left (distance 2.00): visited already\n"
         "3. right (distance 2.83): to try\n4. up (distance 3.16): outside the grid",
         "Path found: 6 steps\nLoop elimination off: it stays 6 steps\nShortest possible: 6 "
         "steps\nThe path is as short as it can be."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.region));
        // Starting from the chosen settings keeps the distance ordering on, which is why down is
        // tried before right in both cases.
        SearchSettings settings = inspector.chosen();
        settings.region = c.region;
        // With the elimination off there is no pass to show as a step: eight steps, where the same
        // search has nine with it on.
        settings.loopElimination = false;
        inspector.Choose(settings);
        // The steps belong to the new search only once it has finished, so nothing is shown or
        // read before that.
        ASSERT_TRUE(inspector.WaitForSearch());
        inspector.ShowStep(1);
        EXPECT_EQ(Text(inspector.StepLabel), c.step2);
        EXPECT_EQ(Text(inspector.CountsLabel), c.counts);
        EXPECT_EQ(Text(inspector.DirectionsLabel), c.directions);
        QTest::keyClick(&inspector, Qt::Key_End);
        EXPECT_EQ(Text(inspector.ResultLabel), c.result);
    }
}

// Counts and step numbers follow the locale's digits, distances name
// themselves so a decimal comma does not read as a cell, and cells stay
// plain "(x,y)".
TEST_F(InspectorTest, NumbersFollowTheLocaleAndCellsStayPlain) {
    // This is declared before the guard below, which holds its address and so has to be destroyed
    // first. The guard never reads the locale, but its pointer must not be null, or the deleter
    // would not run.
    const QLocale german(QStringLiteral("de"));
    QLocale::setDefault(german);
    // Back to the tests' English digits however this test ends.
    const std::unique_ptr<const QLocale, void (*)(const QLocale*)> english(
        &german, [](const QLocale*) { QLocale::setDefault(QLocale(QStringLiteral("en"))); });

    auto recording = std::make_shared<Recording>();
    // The grid has 3,600 cells, enough for more than a thousand steps. German digits are grouped
    // with a point only from 1.000 on, so a shorter search would read the same in both languages.
    PathFinder::Run(Grid(60, 60), 20, 15,
                    {{0, 0}, {59, 59}, {Algorithm::BreadthFirst, Region::Whole}}, recording.get());
    const std::unique_ptr<Replay> replay = recording->MakeReplay();
    ASSERT_TRUE(replay);
    ASSERT_GT(replay->stepCount(), 1000);
    const QString steps = german.toString(replay->stepCount());
    // Only the default locale is German and no catalogue is loaded, so the words stay English
    // around the German digits.
    EXPECT_EQ(ReplayDescription::Step(StepFacts::Of(*replay), replay->settings()),
              QString("Step 1 of %1: add the start (0,0) to the queue: distance 0").arg(steps));
    // The counts are read on the last step, where they have grown as large as they get.
    replay->Seek(replay->stepCount() - 1);
    const SearchCounts c = replay->counts();
    const QString counts = ReplayDescription::Counts(StepFacts::Of(*replay), replay->settings());
    EXPECT_TRUE(counts.startsWith(QString("Cells expanded: %1\nCells added: %2\n")
                                      .arg(german.toString(c.expanded), german.toString(c.added))))
        << counts.toStdString();
    const ExportAnimationDialog dialog(recording, w().picture().SienosBitmap,
                                       w().picture().TakoBitmap, 0);
    EXPECT_EQ(dialog.AllStepsRadio->text(), QString("&All steps (%1)").arg(steps));

    InspectorForm& inspector = OpenInspector();
    Search(deadEnd, {0, 0}, {0, 2}, true);
    EXPECT_EQ(Text(inspector.DirectionsLabel),
              "Directions at (0,0), nearest the destination first:\n"
              "1. down (distance 1,00): a wall\n"
              "2. right (distance 2,24): to try\n"
              "3. left (distance 2,24): outside the grid\n"
              "4. up (distance 3,00): outside the grid");
}

// The main window's pictures, messages and timer after a search, once with
// the inspector and comparison closed and once with both open.
TEST_F(InspectorTest, MainWindowBehavesTheSameWithTheInspectorOpen) {
    // `pictures` holds the screen before the first tick and after each of the forty, 41 in all.
    struct Seen {
        std::vector<std::string> messages;
        std::vector<QImage> pictures;
        bool timerActive;
        int interval;
    };
    const auto run = [&](bool open) {
        // The old windows are destroyed before the new ones are built. The assignment alone would
        // build the second set, on the same notifier, while the first still existed.
        windows.reset();
        windows = std::make_unique<ProgramWindows>(notifier);
        w().show();
        if (open) {
            w().MenuSearchInspector->trigger();
            w().MenuHeuristicsComparison->trigger();
        }
        // This gives the tools, when open, a search to load before the one that is compared
        // starts.
        Search(deadEnd, {0, 0}, {0, 2});
        Seen seen;
        w().maze().KelioKilpuApkarpymas = false;
        w().MenuKelioRadimasLabirinte->trigger();
        PressCell(0, 0);
        PressCell(3, 0);
        seen.pictures.push_back(w().EkranasImage->picture());
        // The ticks are called by hand, so both runs get the same number and the pictures do not
        // depend on real time.
        for (int tick = 0; tick < 40; ++tick) {
            w().Timer1Timer();
            seen.pictures.push_back(w().EkranasImage->picture());
        }
        seen.messages = TakeMessages();
        seen.timerActive = w().Timer1->isActive();
        seen.interval = w().Timer1->interval();
        return seen;
    };
    const Seen closed = run(false);
    // run() replaces the fixture's windows, so from here on `windows` is the set with the tools
    // open, and the next two checks rely on that.
    const Seen open = run(true);
    ASSERT_NE(windows->Tools->inspector(), nullptr);
    // Had the inspector loaded no search, the two runs would hardly differ and their agreement
    // would say little.
    EXPECT_EQ(windows->Tools->inspector()->stepCount() > 0, true);
    EXPECT_EQ(open.messages, closed.messages);
    // Two empty lists would be equal as well, so the texts are given in full. The path along the
    // top row from (0,0) to (3,0) has 3 steps.
    EXPECT_EQ(open.messages, (std::vector<std::string>{"Please choose the starting position.",
                                                       "Please choose the final destination.",
                                                       "The path length to the destination = 3"}));
    EXPECT_EQ(open.timerActive, closed.timerActive);
    EXPECT_EQ(open.interval, closed.interval);
    // This ends the test on a difference, since the loop indexes both lists by the size of one.
    ASSERT_EQ(open.pictures.size(), closed.pictures.size());
    for (std::size_t i = 0; i < open.pictures.size(); ++i)
        EXPECT_EQ(open.pictures[i], closed.pictures[i]) << "tick " << i;
}

} // namespace

// The depth-first boxes apply to the depth-first search alone: for every
// other search they are greyed out and unticked, so that none reads as on,
// and the depth-first settings show again once it is chosen again.
TEST_F(InspectorTest, DepthFirstBoxesAreUntickedWhereTheyDoNotApply) {
    Search(deadEnd, {0, 0}, {0, 2});
    InspectorForm& inspector = OpenInspector();
    // The ordering stays on and the elimination goes off, so the two settings differ and a swap or
    // a loss of either shows. Unticking the box changes the search, hence the wait.
    inspector.LoopEliminationCheck->setChecked(false);
    ASSERT_TRUE(inspector.WaitForSearch());
    for (const Algorithm algorithm : kAlgorithms) {
        SCOPED_TRACE(NameOf(algorithm));
        // The two depth-first settings are handed back as chosen() gives them, so a value lost
        // while its box is unticked would stay lost on the following turns.
        inspector.Choose({algorithm, Region::Search, inspector.chosen().distanceOrder,
                          inspector.chosen().loopElimination});
        ASSERT_TRUE(inspector.WaitForSearch());
        const bool applies = algorithm == Algorithm::DepthFirst;
        for (const QCheckBox* box : {inspector.DistanceOrderCheck, inspector.LoopEliminationCheck})
            EXPECT_EQ(box->isEnabled(), applies) << box->text().toStdString();
        // For the other searches the box and the setting part ways: the box is unticked while
        // chosen() still has the ordering on. The setting therefore cannot be read back from the
        // box.
        EXPECT_EQ(inspector.DistanceOrderCheck->isChecked(), applies);
        EXPECT_FALSE(inspector.LoopEliminationCheck->isChecked());
        EXPECT_TRUE(inspector.chosen().distanceOrder);
        EXPECT_FALSE(inspector.chosen().loopElimination);
    }
    // Depth-first is chosen again because the loop may have ended on another search.
    inspector.Choose({Algorithm::DepthFirst, Region::Search, true, false});
    ASSERT_TRUE(inspector.WaitForSearch());
    EXPECT_TRUE(inspector.DistanceOrderCheck->isChecked());
    EXPECT_FALSE(inspector.LoopEliminationCheck->isChecked());
    EXPECT_EQ(Text(inspector.SettingsLabel),
              "Depth-first, distance ordering on, loop elimination off, from (0,0) to (0,2).");
}
