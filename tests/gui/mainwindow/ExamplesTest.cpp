// SPDX-License-Identifier: MIT
#include "ui/mainwindow/Examples.h"
#include "ExampleClaims.h"
#include "MainWindowFixture.h"
#include "TextMaze.h"
#include "examples/ExampleFolder.h"
#include "model/MazeModel.h"
#include "model/search/SearchDescriptor.h"
#include "ui/dialogs/TNustatymaiForm.h"
#include "ui/inspector/HeuristicsComparisonForm.h"
#include "ui/inspector/InspectorForm.h"
#include "ui/inspector/InspectorTools.h"
#include "ui/mainwindow/ExampleDialog.h"
#include "ui/mainwindow/ExamplesMenu.h"
#include "ui/race/RacePane.h"
#include "ui/race/RaceSearches.h"
#include "ui/race/RaceSearchesForm.h"

#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <algorithm>
#include <filesystem>

namespace {

namespace fs = std::filesystem;

class ExamplesTest : public MainWindowFixture {
  protected:
    ExamplesTest() { Menu().Fill(ORVANTA_BUILD_DIR "/share/orvanta/examples", {}); }

    ExamplesMenu& Menu() { return windows->ExampleMazes->menu(); }

    // Chooses the example titled `title` in File > Examples.
    void Choose(const QString& title) {
        for (QAction* item : Menu().actions())
            if (item->text() == title)
                return item->trigger();
        FAIL() << "no example " << title.toStdString();
    }
};

// The claims of the example in `file` about the search that ran with
// `ran`: the distance ordering and loop elimination count only for the
// searches that take them.
std::vector<Claim> ClaimsOn(const std::string& file, const SearchSettings& ran) {
    std::vector<Claim> on;
    for (const Claim& claim : Claims()) {
        const SearchSettings& s = claim.settings;
        if (claim.file == file && s.algorithm == ran.algorithm && s.region == ran.region &&
            (!SearchDescriptor::Of(s.algorithm).ownSettings ||
             (s.distanceOrder == ran.distanceOrder && s.loopElimination == ran.loopElimination)))
            on.push_back(claim);
    }
    return on;
}

void ExpectClaimed(const Claim& claim, const SearchResult& result) {
    EXPECT_EQ(result.found, claim.length.has_value());
    EXPECT_EQ(result.length(), claim.length.value_or(0));
    EXPECT_EQ(result.lengthBefore, claim.before.value_or(result.lengthBefore));
    EXPECT_EQ(result.expanded, claim.expanded.value_or(result.expanded));
}

// The submenu stands right after Open; the File menu's own items keep their
// captions and order.
TEST_F(ExamplesTest, TheSubmenuFollowsOpen) {
    QStringList captions;
    for (QAction* item : w().MenuFailas->actions())
        captions << (item->isSeparator() ? "-" : item->text());
    const qsizetype open = captions.indexOf(w().MenuAtidaryti->text());
    ASSERT_GE(open, 0);
    EXPECT_EQ(captions.value(open + 1), "E&xamples");
    EXPECT_EQ(w().MenuFailas->actions().value(open + 1)->menu(), &Menu());
    ASSERT_GE(Menu().actions().size(), 10);
    EXPECT_EQ(Menu().actions().front()->text(), "Snaking or straight");
}

// An example opens as Open opens a file, and Undo takes it back; its window
// says what to try and which cells to click.
TEST_F(ExamplesTest, AnExampleOpensAsOpenDoesAndSaysWhatToTry) {
    const Grid before = GridFromPicture({"...", ".#."});
    w().maze().ReplaceMap(Grid(before));
    Choose("Snaking or straight");
    EXPECT_EQ(std::pair(w().maze().DydisX, w().maze().DydisY), std::pair(32, 32));
    EXPECT_EQ(w().MenuUndo->text(), "Undo Open");
    // It waits for the start click as Open does, but its own window says
    // where to click instead of the prompt that would hide it.
    EXPECT_EQ(w().maze().Rezimas, Mode::ChooseStart);
    EXPECT_TRUE(w().MenuKelioRadimasLabirinte->isChecked());
    EXPECT_EQ(TakeMessages(), std::vector<std::string>());
    // Its title names the maze, as in the handout's header.
    EXPECT_EQ(w().mazeName(), "Snaking or straight");
    ExampleDialog* dialog = windows->ExampleMazes->dialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->TitleLabel->text(), "Snaking or straight");
    EXPECT_TRUE(dialog->TextLabel->text().startsWith("The destination is 3 cells below"));
    EXPECT_EQ(dialog->CellsLabel->text(),
              "Start (0, 0), destination (0, 3), counted from the top left (0, 0). Search: "
              "Depth-first, distance ordering off, loop elimination off, search region.");
    w().MenuUndo->trigger();
    EXPECT_EQ(w().maze().Zemelapis, before);
}

// The example's start and destination, used without clicking: the inspector
// shows that search with the example's heuristics, the comparison compares
// on them, and the main window's maze stays as it is.
TEST_F(ExamplesTest, TheInspectorAndComparisonUseTheExamplesCells) {
    Choose("Snaking or straight");
    ExampleDialog& dialog = *windows->ExampleMazes->dialog();
    const Grid map = w().maze().Zemelapis;
    dialog.inspectButton()->click();
    InspectorForm* inspector = windows->Tools->inspector();
    ASSERT_NE(inspector, nullptr);
    EXPECT_TRUE(inspector->isVisible());
    EXPECT_EQ(inspector->record().start, (Cell{0, 0}));
    EXPECT_EQ(inspector->record().destination, (Cell{0, 3}));
    EXPECT_FALSE(inspector->record().settings.distanceOrder);
    EXPECT_FALSE(inspector->record().settings.loopElimination);
    // The table order snakes along the rows: 83 steps.
    inspector->ShowStep(inspector->stepCount() - 1);
    EXPECT_TRUE(inspector->ResultLabel->text().contains("83"))
        << inspector->ResultLabel->text().toStdString();

    dialog.compareButton()->click();
    ASSERT_NE(windows->Tools->comparison(), nullptr);
    EXPECT_TRUE(windows->Tools->comparison()->isVisible());
    EXPECT_EQ(w().maze().Zemelapis, map);
    EXPECT_EQ(TakeMessages(), std::vector<std::string>());
    dialog.raceButton()->click();
    ASSERT_NE(windows->Race->form(), nullptr);
    EXPECT_TRUE(windows->Race->form()->isVisible());
    EXPECT_EQ(windows->Race->form()->start(), (Cell{0, 0}));
    EXPECT_EQ(windows->Race->form()->destination(), (Cell{0, 3}));
    EXPECT_EQ(w().maze().Zemelapis, map);

    // A start walled over since: said, and nothing run.
    w().maze().Zemelapis[0][0] = 1;
    const int steps = inspector->stepCount();
    dialog.inspectButton()->click();
    EXPECT_TRUE(dialog.NoteLabel->text().contains("no longer a pathway"));
    EXPECT_EQ(inspector->stepCount(), steps);
}

// The inspector runs the example's own search in its own region, whatever
// search and region it showed before; the comparison compares and the race
// races in that region.
TEST_F(ExamplesTest, TheInspectorRunsTheExamplesSearchAndRegion) {
    struct Case {
        const char* title;
        Algorithm algorithm;
        Region region;
        const char* result;
    };
    const Case cases[] = {
        {"A pocket in the way", Algorithm::GreedyBestFirst, Region::Search, "Path found: 38 steps"},
        {"Beyond the search region", Algorithm::BreadthFirst, Region::Whole,
         "Path found: 152 steps"},
        {"Round and round the island", Algorithm::WallFollower, Region::Search, "No path"},
        {"Snaking or straight", Algorithm::DepthFirst, Region::Search, "Path found: 83 steps"},
    };
    // An inspector left on another search and region.
    windows->Tools->MenuSearchInspectorClick();
    InspectorForm& inspector = *windows->Tools->inspector();
    SearchSettings other;
    other.algorithm = Algorithm::IterativeDeepening;
    other.region = Region::Whole;
    inspector.Choose(other);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        Choose(c.title);
        windows->ExampleMazes->dialog()->inspectButton()->click();
        ASSERT_TRUE(inspector.WaitForSearch());
        EXPECT_EQ(inspector.chosen().algorithm, c.algorithm);
        EXPECT_EQ(inspector.chosen().region, c.region);
        EXPECT_EQ(inspector.start(), windows->ExampleMazes->dialog()->example().start);
        inspector.ShowStep(inspector.stepCount() - 1);
        EXPECT_TRUE(inspector.ResultLabel->text().startsWith(c.result))
            << inspector.ResultLabel->text().toStdString();

        windows->ExampleMazes->dialog()->compareButton()->click();
        HeuristicsComparisonForm& comparison = *windows->Tools->comparison();
        ASSERT_TRUE(comparison.WaitForRuns());
        EXPECT_EQ(comparison.settings(0).region, c.region);
        EXPECT_TRUE(comparison.result(ComparisonRowOf(true, true)).found);

        windows->ExampleMazes->dialog()->raceButton()->click();
        RaceSearchesForm& race = *windows->Race->form();
        ASSERT_TRUE(race.WaitForRace());
        EXPECT_EQ(race.run().region, c.region);
        for (int index = 0; index < race.paneCount(); ++index)
            EXPECT_EQ(race.settings(index).region, c.region) << index;
        // The second pane's breadth-first search finds a path in every one.
        EXPECT_TRUE(race.pane(1).result().found);
    }
}

// The race from an example runs its depth-first searches with the
// example's distance ordering and loop elimination, whatever the race held
// before, and its boxes say so: every pane, and every row of the
// comparison, gives what the example's text claims for its search.
TEST_F(ExamplesTest, TheRaceAndTheComparisonGiveWhatTheExamplesClaim) {
    w().MenuRaceSearches->trigger();
    RaceSearchesForm& race = *windows->Race->form();
    for (QAction* item : Menu().actions()) {
        item->trigger();
        ExampleDialog& dialog = *windows->ExampleMazes->dialog();
        const Example& example = dialog.example();
        SCOPED_TRACE(example.file);
        // The race's depth-first pane left with the other settings.
        SearchSettings other = race.settings(0);
        other.distanceOrder = !example.settings.distanceOrder;
        other.loopElimination = !example.settings.loopElimination;
        race.Choose(0, other);
        ASSERT_TRUE(race.WaitForRace());

        dialog.raceButton()->click();
        ASSERT_TRUE(race.WaitForRace());
        RacePane& depthFirst = race.pane(0);
        ASSERT_EQ(race.settings(0).algorithm, Algorithm::DepthFirst);
        EXPECT_EQ(depthFirst.DistanceOrderCheck->isChecked(), example.settings.distanceOrder);
        EXPECT_EQ(depthFirst.LoopEliminationCheck->isChecked(), example.settings.loopElimination);
        for (int index = 0; index < race.paneCount(); ++index) {
            SCOPED_TRACE(race.PaneName(index).toStdString());
            for (const Claim& claim : ClaimsOn(example.file, race.pane(index).request().settings))
                ExpectClaimed(claim, race.pane(index).result());
        }
        // A text that claims a depth-first result in its region claims the
        // one the race's depth-first pane shows.
        const bool claimsDepthFirst =
            std::any_of(Claims().begin(), Claims().end(), [&](const Claim& claim) {
                return claim.file == example.file &&
                       claim.settings.algorithm == Algorithm::DepthFirst &&
                       claim.settings.region == example.settings.region;
            });
        EXPECT_EQ(!ClaimsOn(example.file, depthFirst.request().settings).empty(), claimsDepthFirst);

        dialog.compareButton()->click();
        HeuristicsComparisonForm& comparison = *windows->Tools->comparison();
        ASSERT_TRUE(comparison.WaitForRuns());
        for (int row = 0; row < comparison.RunsTable->rowCount(); ++row) {
            SCOPED_TRACE(row);
            for (const Claim& claim : ClaimsOn(example.file, comparison.settings(row)))
                ExpectClaimed(claim, comparison.result(row));
        }
    }
}

// The example's window says which of Options > Program settings its claim
// needs, under the dialog's own captions, and sets them as the dialog would:
// the main window then gives the answer the text promises.
TEST_F(ExamplesTest, TheExampleSaysWhichProgramSettingsItNeedsAndSetsThem) {
    Choose("Snaking or straight");
    ExampleDialog& dialog = *windows->ExampleMazes->dialog();
    const QString said = dialog.MainWindowLabel->text();
    EXPECT_TRUE(said.contains("\u201cUse apriori knowledge about final destination point\u201d "
                              "(distance ordering): not ticked"))
        << said.toStdString();
    EXPECT_TRUE(said.contains("\u201cUse elimination of small loops in the path\u201d (loop "
                              "elimination): not ticked"));
    // The program starts with both ticked.
    EXPECT_TRUE(said.endsWith("They are set otherwise now."));
    ASSERT_TRUE(dialog.settingsButton()->isVisible());
    ASSERT_TRUE(dialog.settingsButton()->isEnabled());
    dialog.settingsButton()->click();
    EXPECT_FALSE(w().maze().Apriori);
    EXPECT_FALSE(w().maze().KelioKilpuApkarpymas);
    EXPECT_TRUE(dialog.MainWindowLabel->text().endsWith("They are set so now."));
    EXPECT_FALSE(dialog.settingsButton()->isEnabled());
    w().MenuZaidimoNustatymai->trigger();
    TNustatymaiForm& settings = *windows->NustatymaiForm;
    EXPECT_FALSE(settings.AprioriCheckBox->isChecked());
    EXPECT_FALSE(settings.KelioKilpuApkarpymasCheckBox->isChecked());

    PressCell(0, 0);
    PressCell(0, 3);
    EXPECT_EQ(TakeMessages().back(), "The path length to the destination = 83");

    // A box ticked in the dialog: the example's window says so, and its
    // button, with the dialog open, unticks it again.
    settings.AprioriCheckBox->click();
    EXPECT_TRUE(dialog.MainWindowLabel->text().endsWith("They are set otherwise now."));
    dialog.settingsButton()->click();
    EXPECT_FALSE(settings.AprioriCheckBox->isChecked());
    EXPECT_FALSE(w().maze().Apriori);

    // The main window cannot run a greedy search: nothing to set.
    Choose("A pocket in the way");
    EXPECT_FALSE(dialog.settingsButton()->isVisible());
    EXPECT_TRUE(dialog.MainWindowLabel->text().startsWith(
        "The main window searches only depth-first in the search region"));
}

// The windows that an example opens stand beside the main window, inside
// the screen, and the example's window leaves its start cell in view; the
// main window's own dialogs stay centred.
TEST_F(ExamplesTest, TheExamplesWindowsStandBesideTheMainWindowInsideTheScreen) {
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    Choose("Snaking or straight");
    ExampleDialog& dialog = *windows->ExampleMazes->dialog();
    const QPoint start = w().EkranasImage->mapToGlobal(QPoint(15, 15));
    EXPECT_FALSE(dialog.frameGeometry().contains(start));
    dialog.inspectButton()->click();
    dialog.compareButton()->click();
    dialog.raceButton()->click();
    for (QWidget* window :
         std::initializer_list<QWidget*>{&dialog, windows->Tools->inspector(),
                                         windows->Tools->comparison(), windows->Race->form()}) {
        SCOPED_TRACE(window->windowTitle().toStdString());
        // A window that cannot be made as small as the screen at least
        // begins inside it.
        const QSize least = window->minimumSizeHint().expandedTo(window->minimumSize()) +
                            (window->frameGeometry().size() - window->size());
        if (least.width() <= area.width() && least.height() <= area.height())
            EXPECT_TRUE(area.contains(window->frameGeometry()));
        else
            EXPECT_TRUE(area.contains(window->frameGeometry().topLeft()));
    }
    w().MenuZaidimoNustatymai->trigger();
    EXPECT_LE((windows->NustatymaiForm->frameGeometry().center() -
               QGuiApplication::primaryScreen()->geometry().center())
                  .manhattanLength(),
              2);
}

// Every tool sees the search that the inspector shows: an example's search
// is compared by Tools > Compare heuristics and raced by Tools > Race
// searches, in the example's region.
TEST_F(ExamplesTest, TheToolsFollowTheExampleTheInspectorShows) {
    Choose("Beyond the search region");
    windows->ExampleMazes->dialog()->inspectButton()->click();
    w().MenuHeuristicsComparison->trigger();
    HeuristicsComparisonForm& comparison = *windows->Tools->comparison();
    ASSERT_TRUE(comparison.WaitForRuns());
    EXPECT_EQ(comparison.settings(0).region, Region::Whole);
    EXPECT_TRUE(comparison.result(ComparisonRowOf(true, true)).found);

    w().MenuRaceSearches->trigger();
    RaceSearchesForm& race = *windows->Race->form();
    ASSERT_TRUE(race.hasEnds());
    EXPECT_EQ(race.start(), (Cell{0, 0}));
    EXPECT_EQ(race.destination(), (Cell{60, 40}));
    EXPECT_EQ(race.settings(0).region, Region::Whole);
}

// Without the examples, the submenu says so, and where it looked.
TEST(ExamplesMenuTest, WithoutExamplesItSaysWhereItLooked) {
    ExamplesMenu menu;
    menu.Fill({}, {"/nowhere/examples", "/usr/share/orvanta/examples"});
    ASSERT_EQ(menu.actions().size(), 1);
    EXPECT_EQ(menu.actions().front()->text(), "No examples found");
    EXPECT_FALSE(menu.actions().front()->isEnabled());
    EXPECT_EQ(menu.actions().front()->toolTip(),
              "Looked in /nowhere/examples, /usr/share/orvanta/examples.");
}

// The program run from the build tree, as scripts/run.sh runs it, finds the
// examples there as an installed one does beside it.
TEST(ExamplesMenuTest, TheBuildTreesProgramFindsTheExamples) {
    EXPECT_TRUE(fs::equivalent(ExampleFolder::Find(ORVANTA_PROGRAM_DIR),
                               fs::path(ORVANTA_BUILD_DIR) / "share" / "orvanta" / "examples"));
}

} // namespace
