// SPDX-License-Identifier: MIT
#include "MainWindowFixture.h"
#include "TextMaze.h"
#include "model/search/PathFinder.h"
#include "model/search/Recording.h"
#include "ui/dialogs/TApieForma.h"
#include "ui/dialogs/TNustatymaiForm.h"
#include "ui/dialogs/TTeksturuForm.h"
#include "ui/inspector/ExportAnimationDialog.h"
#include "ui/inspector/HeuristicsComparisonForm.h"
#include "ui/inspector/InspectorForm.h"
#include "ui/inspector/InspectorTools.h"
#include "ui/inspector/ReplayDescription.h"

#include <QAccessible>
#include <QApplication>
#include <QMenuBar>
#include <QTest>
#include <QTimer>

#include <memory>

namespace {

class InspectorTest : public MainWindowFixture {
  protected:
    // Lays `picture` as the map and runs a search from `start` to
    // `destination` the way the user does, with the given settings.
    void Search(const std::vector<std::string>& picture, QPoint start, QPoint destination,
                bool apriori = true) {
        w().maze().ReplaceMap(GridFromPicture(picture));
        w().PerpaisytiLabirinta();
        w().maze().Apriori = apriori;
        w().MenuKelioRadimasLabirinte->trigger();
        PressCell(start.x(), start.y());
        PressCell(destination.x(), destination.y());
        TakeMessages();
    }

    InspectorForm& OpenInspector() {
        w().MenuSearchInspector->trigger();
        InspectorForm& inspector = *windows->Tools->inspector();
        // Keys reach the timeline in the active window.
        inspector.activateWindow();
        EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &inspector; }));
        return inspector;
    }

    static std::string Text(const QLabel* label) { return label->text().toStdString(); }

    static QStringList Stack(const InspectorForm& inspector) {
        QStringList items;
        for (int i = 0; i < inspector.StackList->count(); ++i)
            items << inspector.StackList->item(i)->text();
        return items;
    }

    // A dead end at (3, 0) that the search backs out of.
    const std::vector<std::string> deadEnd{
        "....",
        "##.#",
        "...#",
    };
};

TEST_F(InspectorTest, ToolsMenuSitsBetweenOptionsAndHelpAndSaysHowToStart) {
    QStringList titles;
    for (QAction* menu : w().MainMenu1->actions())
        titles << menu->text();
    EXPECT_EQ(titles, (QStringList{"File", "Edit", "Mode", "Options", "Tools", "Help"}));
    const QList<QAction*> tools = w().MenuTools->actions();
    ASSERT_EQ(tools.size(), 3);
    EXPECT_EQ(tools[0]->text(), "Search inspector");
    EXPECT_EQ(tools[1]->text(), "Compare heuristics");
    EXPECT_EQ(tools[2]->text(), "Race searches…");
    for (QAction* item : tools)
        EXPECT_FALSE(item->shortcut().isEmpty());
    // No two of the main window's items share a key.
    QList<QKeySequence> keys;
    for (QAction* item : w().findChildren<QAction*>())
        for (const QKeySequence& key : item->shortcuts()) {
            EXPECT_FALSE(keys.contains(key)) << key.toString().toStdString();
            keys << key;
        }
    // Nothing is made before it is asked for.
    EXPECT_EQ(windows->Tools->inspector(), nullptr);

    InspectorForm& inspector = OpenInspector();
    EXPECT_TRUE(inspector.isVisible());
    EXPECT_TRUE(inspector.StepLabel->text().startsWith("No search yet."));
    EXPECT_FALSE(inspector.ForwardButton->isEnabled());
    for (QWidget* control : inspector.findChildren<QWidget*>()) {
        if (control->focusPolicy() & Qt::TabFocus && control != inspector.StepLabel) {
            EXPECT_FALSE(control->accessibleName().isEmpty())
                << control->objectName().toStdString();
        }
    }
}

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
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(&inspector, Qt::Key_Right);
    QTest::keyClick(&inspector, Qt::Key_Left);
    EXPECT_EQ(Text(inspector.StepLabel),
              "Step 5 of 11: nothing more to try at (3,0): back to (2,0)");
    EXPECT_EQ(Text(inspector.CountsLabel),
              "Pushes: 3\nBacktracks: 1\nOn the stack: 3 cells\nMost on the stack: 4 cells");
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
    EXPECT_EQ(Text(inspector.CountsLabel),
              "Pushes: 7\nBacktracks: 1\nOn the stack: 7 cells\nMost on the stack: 7 cells");
    EXPECT_EQ(Text(inspector.ResultLabel), "Path found: 6 steps\n"
                                           "After loop elimination: 6 steps\n"
                                           "Shortest possible: 6 steps\n"
                                           "The path is as short as it can be.");
    QTest::keyClick(&inspector, Qt::Key_Home);
    EXPECT_EQ(inspector.step(), 0);
    EXPECT_EQ(inspector.StepSlider->value(), 0);
    inspector.StepSlider->setValue(4);
    EXPECT_EQ(Text(inspector.StepLabel),
              "Step 5 of 11: nothing more to try at (3,0): back to (2,0)");

    // Play runs to the end by itself and stops there.
    inspector.SpeedCombo->setCurrentIndex(inspector.SpeedCombo->count() - 1);
    QTest::keyClick(&inspector, Qt::Key_Space);
    EXPECT_TRUE(inspector.playing());
    EXPECT_EQ(inspector.PlayButton->text(), "Pause");
    QTRY_VERIFY_WITH_TIMEOUT(!inspector.playing(), 3000);
    EXPECT_EQ(inspector.step(), 10);

    // The next search is loaded at its first step.
    Search({"..", ".."}, {0, 0}, {1, 1});
    EXPECT_EQ(inspector.step(), 0);
    EXPECT_EQ(inspector.stepCount(), 5);
}

// A search that finds no path ends with the start taken off the stack too.
TEST_F(InspectorTest, NoPathEndsWithAnEmptyStack) {
    Search({".#.", "##."}, {0, 0}, {2, 1});
    InspectorForm& inspector = OpenInspector();
    QTest::keyClick(&inspector, Qt::Key_End);
    EXPECT_TRUE(inspector.StepLabel->text().contains("no path"));
    EXPECT_TRUE(Stack(inspector).isEmpty());
    EXPECT_TRUE(inspector.CountsLabel->text().contains("On the stack: 0 cells"));
    EXPECT_TRUE(inspector.DirectionsLabel->text().isEmpty());
}

// A search that arrives during playback plays on from its first step, and the
// button keeps saying what pressing it will do.
TEST_F(InspectorTest, ANewSearchDuringPlaybackPlaysOnFromItsFirstStep) {
    InspectorForm& inspector = OpenInspector();
    Search(deadEnd, {0, 0}, {0, 2}, false);
    inspector.SpeedCombo->setCurrentIndex(0);
    inspector.PlayButton->click();
    ASSERT_TRUE(inspector.playing());

    Search({"...", "..."}, {0, 0}, {2, 1});
    EXPECT_EQ(inspector.step(), 0);
    EXPECT_TRUE(inspector.playing());
    EXPECT_EQ(inspector.PlayButton->text(), "Pause");
    inspector.SpeedCombo->setCurrentIndex(inspector.SpeedCombo->count() - 1);
    QTRY_VERIFY_WITH_TIMEOUT(inspector.step() > 0, 3000);

    inspector.PlayButton->click();
    EXPECT_FALSE(inspector.playing());
    EXPECT_EQ(inspector.PlayButton->text(), "Play");
}

// Each Tools command shows its window again, restored and in front, also
// when the user minimised it.
TEST_F(InspectorTest, ToolsCommandsBringBackTheirMinimisedWindows) {
    Search(deadEnd, {0, 0}, {0, 2});
    w().MenuSearchInspector->trigger();
    w().MenuHeuristicsComparison->trigger();
    struct Case {
        QAction* command;
        QWidget* window;
    };
    for (const Case& c : {Case{w().MenuSearchInspector, windows->Tools->inspector()},
                          Case{w().MenuHeuristicsComparison, windows->Tools->comparison()}}) {
        SCOPED_TRACE(c.command->text().toStdString());
        c.window->showMinimized();
        ASSERT_TRUE(c.window->isMinimized());
        c.command->trigger();
        EXPECT_FALSE(c.window->isMinimized());
        EXPECT_TRUE(c.window->isVisible());
        EXPECT_TRUE(QTest::qWaitForWindowActive(c.window));
    }
}

// The timeline's keys work whichever of the inspector's controls has the
// focus; an open drop-down keeps the keys to itself.
TEST_F(InspectorTest, TimelineKeysWorkWhereverTheFocusIs) {
    Search(deadEnd, {0, 0}, {0, 2}, false);
    InspectorForm& inspector = OpenInspector();
    const int last = inspector.stepCount() - 1;
    for (QWidget* control : inspector.findChildren<QWidget*>()) {
        if (!(control->focusPolicy() & Qt::TabFocus) || !control->isVisibleTo(&inspector))
            continue;
        SCOPED_TRACE(control->objectName().toStdString());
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
    QTest::keyClick(dropDown, Qt::Key_Right);
    QTest::keyClick(dropDown, Qt::Key_Space);
    EXPECT_EQ(inspector.step(), 0);
    EXPECT_FALSE(inspector.playing());
    QTest::keyClick(dropDown, Qt::Key_Escape);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_TRUE(inspector.isVisible());
}

// Ctrl+I and Ctrl+H open the inspector and the comparison from every window
// of the program.
TEST_F(InspectorTest, ToolsKeysWorkFromEveryWindow) {
    Search(deadEnd, {0, 0}, {0, 2});
    w().MenuSearchInspector->trigger();
    w().MenuHeuristicsComparison->trigger();
    QWidget* inspector = windows->Tools->inspector();
    QWidget* comparison = windows->Tools->comparison();
    for (QWidget* window :
         std::initializer_list<QWidget*>{&w(), inspector, comparison, windows->NustatymaiForm,
                                         windows->TeksturuForm, windows->ApieForma}) {
        SCOPED_TRACE(window->windowTitle().toStdString());
        for (const auto& [key, opened] :
             {std::pair{Qt::Key_I, inspector}, std::pair{Qt::Key_H, comparison}}) {
            if (opened == window)
                continue;
            opened->hide();
            window->show();
            window->activateWindow();
            QTRY_VERIFY(QApplication::activeWindow() == window);
            QTest::keyClick(window->focusWidget() ? window->focusWidget() : window, key,
                            Qt::ControlModifier);
            EXPECT_TRUE(opened->isVisible()) << key;
        }
    }
}

TEST_F(InspectorTest, EscapeClosesTheInspectorAndTheComparison) {
    Search(deadEnd, {0, 0}, {0, 2});
    w().MenuSearchInspector->trigger();
    w().MenuHeuristicsComparison->trigger();
    for (QWidget* window : std::initializer_list<QWidget*>{windows->Tools->inspector(),
                                                           windows->Tools->comparison()}) {
        window->activateWindow();
        QTRY_VERIFY(QApplication::activeWindow() == window);
        QTest::keyClick(window->focusWidget() ? window->focusWidget() : window, Qt::Key_Escape);
        EXPECT_FALSE(window->isVisible()) << window->windowTitle().toStdString();
    }
}

TEST_F(InspectorTest, InspectorOpenedAfterASearchShowsItAndNotesAChangedMaze) {
    Search(deadEnd, {0, 0}, {0, 2}, true);
    InspectorForm& inspector = OpenInspector();
    EXPECT_TRUE(inspector.StepLabel->text().startsWith("Step 1 of "));
    QTest::keyClick(&inspector, Qt::Key_End);
    EXPECT_TRUE(inspector.NoteLabel->text().isEmpty());
    EXPECT_TRUE(inspector.DirectionsLabel->text().isEmpty()); // at the destination

    QTest::keyClick(&inspector, Qt::Key_Home);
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
    EXPECT_FALSE(saved.isNull());

    w().menuZemelapioRedaktorius->trigger();
    PressCell(3, 0);
    EXPECT_FALSE(inspector.NoteLabel->text().isEmpty());
    PressCell(3, 0);
    EXPECT_TRUE(inspector.NoteLabel->text().isEmpty());
}

// A push says where it came from and what is left to try there, with the
// distance when the distance ordering is on. A count of directions left is
// checked up to its plural word, which the English catalogue supplies.
TEST_F(InspectorTest, PushesNameTheirDistanceAndTheDirectionsLeft) {
    const std::vector<std::string> open{"...", "...", "..."};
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
        Search(*c.maze, {0, 0}, {c.maze == &open ? 2 : 0, 2}, c.apriori);
        inspector.StepSlider->setValue(c.step);
        const std::string shown = Text(inspector.StepLabel);
        if (c.ends.empty()) {
            EXPECT_EQ(shown, c.begins);
        } else {
            EXPECT_EQ(shown.rfind(c.begins, 0), 0u) << shown;
            EXPECT_TRUE(shown.size() >= c.ends.size() &&
                        shown.compare(shown.size() - c.ends.size(), c.ends.size(), c.ends) == 0)
                << shown;
        }
    }
}

// Counts and step numbers follow the locale's digits, distances name
// themselves so a decimal comma does not read as a cell, and cells stay
// plain "(x,y)".
TEST_F(InspectorTest, NumbersFollowTheLocaleAndCellsStayPlain) {
    const QLocale german(QStringLiteral("de"));
    QLocale::setDefault(german);
    // Back to the tests' English digits however this test ends.
    const std::unique_ptr<const QLocale, void (*)(const QLocale*)> english(
        &german, [](const QLocale*) { QLocale::setDefault(QLocale(QStringLiteral("en"))); });

    auto recording = std::make_shared<Recording>();
    PathFinder::Run(Grid(60, 60), 20, 15,
                    {{0, 0}, {59, 59}, {Algorithm::BreadthFirst, Region::Whole}}, recording.get());
    const std::unique_ptr<Replay> replay = recording->MakeReplay();
    ASSERT_TRUE(replay);
    ASSERT_GT(replay->stepCount(), 1000);
    const QString steps = german.toString(replay->stepCount());
    EXPECT_EQ(ReplayDescription::Step(*replay),
              QString("Step 1 of %1: add the start (0,0) to the queue: distance 0").arg(steps));
    replay->Seek(replay->stepCount() - 1);
    const SearchCounts c = replay->counts();
    EXPECT_TRUE(ReplayDescription::Counts(*replay).startsWith(
        QString("Cells expanded: %1\nCells added: %2\n")
            .arg(german.toString(c.expanded), german.toString(c.added))))
        << ReplayDescription::Counts(*replay).toStdString();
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

TEST_F(InspectorTest, ComparisonTableRunsTheFourSettingsWithoutChangingThem) {
    const std::vector<std::string> maze{
        ".##.#.", "...#..", "#..##.", "..#..#", "......",
    };
    Search(maze, {0, 0}, {5, 4}, false);
    w().maze().KelioKilpuApkarpymas = false;
    w().MenuHeuristicsComparison->trigger();
    HeuristicsComparisonForm& table = *windows->Tools->comparison();
    ASSERT_TRUE(table.isVisible());
    const auto row = [&](int r) {
        QStringList cells;
        for (int c = 0; c < table.RunsTable->columnCount(); ++c)
            cells << table.RunsTable->item(r, c)->text();
        return cells;
    };
    // Search, distance ordering, loop elimination, found, before, after,
    // shortest, cells expanded, largest frontier, shortest possible: the
    // four settings of the depth-first search, then each other search.
    const QStringList rows[] = {
        {"Depth-first", "on", "on", "yes", "11", "9", "yes", "12", "12", "9"},
        {"Depth-first", "on", "off", "yes", "11", "11", "no", "12", "12", "9"},
        {"Depth-first", "off", "on", "yes", "15", "9", "yes", "16", "16", "9"},
        {"Depth-first", "off", "off", "yes", "15", "15", "no", "16", "16", "9"},
        {"Breadth-first", "", "", "yes", "9", "9", "yes", "16", "2", "9"},
        {"A*", "", "", "yes", "9", "9", "yes", "12", "5", "9"},
        {"Greedy best-first", "", "", "yes", "9", "9", "yes", "12", "5", "9"},
        {"Bidirectional breadth-first", "", "", "yes", "9", "9", "yes", "13", "5", "9"},
        {"Iterative deepening", "", "", "yes", "9", "9", "yes", "101", "10", "9"},
        {"Wall follower (left hand)", "", "", "yes", "13", "13", "no", "14", "0", "9"},
    };
    ASSERT_EQ(table.RunsTable->rowCount(), static_cast<int>(std::size(rows)));
    for (int r = 0; r < table.RunsTable->rowCount(); ++r)
        EXPECT_EQ(row(r).join('|').toStdString(), rows[r].join('|').toStdString());
    const int current = HeuristicsComparisonForm::Row(false, false);
    EXPECT_EQ(table.RunsTable->verticalHeaderItem(current)->text(), "current settings");
    EXPECT_TRUE(table.RunsTable->item(current, 0)->font().bold());
    EXPECT_FALSE(table.RunsTable->item(0, 0)->font().bold());
    EXPECT_FALSE(w().maze().Apriori);
    EXPECT_FALSE(w().maze().KelioKilpuApkarpymas);
    EXPECT_TRUE(TakeMessages().empty());

    // Enter on a row opens that run in the inspector.
    table.RunsTable->setFocus();
    table.RunsTable->setCurrentCell(2, 0);
    table.OpenButton->click();
    InspectorForm* inspector = windows->Tools->inspector();
    ASSERT_NE(inspector, nullptr);
    EXPECT_TRUE(inspector->isVisible());
    inspector->LastButton->click();
    EXPECT_TRUE(inspector->ResultLabel->text().startsWith("Path found: 15 steps\n"
                                                          "After loop elimination: 9 steps"));

    // Another search's row runs that search in the inspector.
    table.RunsTable->setCurrentCell(HeuristicsComparisonForm::Row(false, false) + 5, 0);
    table.OpenButton->click();
    ASSERT_TRUE(inspector->WaitForSearch());
    EXPECT_EQ(inspector->chosen().algorithm, Algorithm::IterativeDeepening);
    inspector->LastButton->click();
    EXPECT_TRUE(inspector->ResultLabel->text().startsWith("Path found: 9 steps"));

    // Over the whole maze the searches may leave the search region.
    w().maze().PaieskosRibaX = 3;
    table.RegionCombo->setCurrentIndex(table.RegionCombo->findText("Whole maze"));
    EXPECT_TRUE(table.searching());
    EXPECT_FALSE(table.OpenButton->isEnabled());
    ASSERT_TRUE(table.WaitForRuns());
    EXPECT_EQ(table.settings(4).region, Region::Whole);
    EXPECT_EQ(table.RunsTable->item(4, 5)->text(), "9");
    table.RegionCombo->setCurrentIndex(table.RegionCombo->findText("Search region"));
    EXPECT_EQ(table.RunsTable->item(4, 3)->text(), "no");
}

// A screen reader reads each figure of the inspector and the comparison as
// its text, not as a fixed name in its place.
TEST_F(InspectorTest, ScreenReadersReadTheFiguresAsTheyStand) {
    const auto readAloud = [](std::initializer_list<QLabel*> labels) {
        for (QLabel* label : labels) {
            SCOPED_TRACE(label->objectName().toStdString());
            ASSERT_FALSE(label->text().isEmpty());
            QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(label);
            ASSERT_NE(reader, nullptr);
            EXPECT_TRUE(reader->text(QAccessible::Name).contains(label->text()))
                << reader->text(QAccessible::Name).toStdString();
        }
    };
    InspectorForm& inspector = OpenInspector();
    Search(deadEnd, {0, 0}, {0, 2});
    w().MenuHeuristicsComparison->trigger();
    inspector.ShowStep(2);
    readAloud({inspector.StepLabel, inspector.CountsLabel, inspector.DirectionsLabel});
    inspector.LastButton->click();
    w().menuZemelapioRedaktorius->trigger();
    PressCell(3, 0);
    readAloud(
        {inspector.ResultLabel, inspector.NoteLabel, windows->Tools->comparison()->SummaryLabel});
}

// The comparison compares the latest search at once, moves its mark with
// the settings, and says so when the maze has changed since it ran.
TEST_F(InspectorTest, ComparisonFollowsTheSearchAndTheSettings) {
    Search(deadEnd, {0, 0}, {0, 2});
    w().MenuHeuristicsComparison->trigger();
    HeuristicsComparisonForm& table = *windows->Tools->comparison();
    Search({"...", "..."}, {0, 0}, {2, 1});
    EXPECT_TRUE(table.SummaryLabel->text().startsWith("From (0,0) to (2,1) on the current maze"))
        << table.SummaryLabel->text().toStdString();
    EXPECT_EQ(table.record(0).timeline()->destination, (Cell{2, 1}));
    EXPECT_EQ(table.RunsTable->item(0, 4)->text(), "3");

    TNustatymaiForm& settings = *windows->NustatymaiForm;
    settings.show();
    for (const auto& [apriori, loops] : {std::pair{false, true}, std::pair{false, false},
                                         std::pair{true, false}, std::pair{true, true}}) {
        settings.AprioriCheckBox->setChecked(apriori);
        settings.KelioKilpuApkarpymasCheckBox->setChecked(loops);
        const int current = HeuristicsComparisonForm::Row(apriori, loops);
        for (int row = 0; row < 4; ++row) {
            SCOPED_TRACE(testing::Message() << apriori << loops << " row " << row);
            EXPECT_EQ(table.RunsTable->verticalHeaderItem(row)->text() == "current settings",
                      row == current);
            EXPECT_EQ(table.RunsTable->item(row, 0)->font().bold(), row == current);
        }
    }

    w().menuZemelapioRedaktorius->trigger();
    PressCell(1, 1);
    EXPECT_TRUE(table.SummaryLabel->text().contains("earlier maze"))
        << table.SummaryLabel->text().toStdString();
    table.RefreshButton->click();
    EXPECT_TRUE(table.SummaryLabel->text().contains("on the current maze"));
    EXPECT_TRUE(table.record(0).timeline()->SameMaze(w().maze().Zemelapis));
}

// The main window's pictures, messages and timer after a search, once with
// the inspector and comparison closed and once with both open.
TEST_F(InspectorTest, MainWindowBehavesTheSameWithTheInspectorOpen) {
    struct Seen {
        std::vector<std::string> messages;
        std::vector<QImage> pictures;
        bool timerActive;
        int interval;
    };
    const auto run = [&](bool open) {
        windows.reset();
        windows = std::make_unique<ProgramWindows>(notifier);
        w().show();
        if (open) {
            w().MenuSearchInspector->trigger();
            w().MenuHeuristicsComparison->trigger();
        }
        Search(deadEnd, {0, 0}, {0, 2});
        Seen seen;
        w().maze().KelioKilpuApkarpymas = false;
        w().MenuKelioRadimasLabirinte->trigger();
        PressCell(0, 0);
        PressCell(3, 0);
        seen.pictures.push_back(w().EkranasImage->picture());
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
    const Seen open = run(true);
    ASSERT_NE(windows->Tools->inspector(), nullptr);
    EXPECT_EQ(windows->Tools->inspector()->stepCount() > 0, true);
    EXPECT_EQ(open.messages, closed.messages);
    EXPECT_EQ(open.messages, (std::vector<std::string>{"Please choose the starting position.",
                                                       "Please choose the final destination.",
                                                       "The path length to the destination = 3"}));
    EXPECT_EQ(open.timerActive, closed.timerActive);
    EXPECT_EQ(open.interval, closed.interval);
    ASSERT_EQ(open.pictures.size(), closed.pictures.size());
    for (std::size_t i = 0; i < open.pictures.size(); ++i)
        EXPECT_EQ(open.pictures[i], closed.pictures[i]) << "tick " << i;
}

} // namespace
