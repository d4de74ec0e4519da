// SPDX-License-Identifier: MIT
#include "MainWindowFixture.h"
#include "TextMaze.h"
#include "model/search/PathFinder.h"
#include "model/search/Recording.h"
#include "model/search/Replay.h"
#include "picture/MazePicture.h"
#include "ui/inspector/EndPlacement.h"
#include "ui/inspector/HeuristicsComparisonForm.h"
#include "ui/inspector/InspectorForm.h"
#include "ui/inspector/InspectorTools.h"
#include "ui/inspector/ReplayPicture.h"

#include <QApplication>
#include <QLocale>
#include <QTest>

namespace {

class SearchChoiceTest : public MainWindowFixture {
  protected:
    InspectorForm& Open() {
        w().MenuSearchInspector->trigger();
        return *windows->Tools->inspector();
    }

    // Chooses `algorithm` in `region` and waits for it to show.
    static void Choose(InspectorForm& inspector, Algorithm algorithm,
                       Region region = Region::Search) {
        SearchSettings settings = inspector.chosen();
        settings.algorithm = algorithm;
        settings.region = region;
        inspector.Choose(settings);
        ASSERT_TRUE(inspector.WaitForSearch());
    }

    static std::string Text(const QLabel* label) { return label->text().toStdString(); }
    static std::string CodeLine(const InspectorForm& inspector) {
        const QListWidgetItem* item = inspector.PseudocodeList->currentItem();
        return item ? item->text().toStdString() : std::string();
    }

    // A dead end at (3, 0); the only path runs right, down and back left.
    const std::vector<std::string> deadEnd{
        "....",
        "##.#",
        "...#",
    };
};

// Each search tells its first and last steps in its own words, lists its
// frontier under its own name and marks the pseudocode line each carries out.
TEST_F(SearchChoiceTest, EachSearchStepsThroughInItsOwnWords) {
    Search(deadEnd, {0, 0}, {0, 2});
    InspectorForm& inspector = Open();
    struct Case {
        Algorithm algorithm;
        const char* first;
        const char* firstLine;
        const char* frontier;
        const char* result;
    };
    const Case cases[] = {
        {Algorithm::BreadthFirst, "add the start (0,0) to the queue: distance 0",
         "add the start to the queue, distance 0", "&Queue, front first:", "Path found: 6 steps"},
        {Algorithm::AStar, "add the start (0,0) to the open set: g 0 + h 2 = f 2",
         "add the start to the open set: g 0 + h = f",
         "&Open set, next taken first:", "Path found: 6 steps"},
        {Algorithm::GreedyBestFirst, "add the start (0,0) to the open set: distance 2.00",
         "add the start to the open set: its distance",
         "&Open set, nearest the destination first:", "Path found: 6 steps"},
        {Algorithm::Bidirectional, "add (0,0) to the queue of the start's side",
         "add each end to its own side's queue",
         "&Queues, front first (start's side, then destination's):", "Path found: 6 steps"},
        {Algorithm::IterativeDeepening, "a new round with depth limit 0: start at (0,0)",
         "for limit 0, 1, 2, ...: a new round",
         "S&tack, top first (number: cell):", "Path found: 6 steps"},
        {Algorithm::WallFollower,
         "stand on the start (0,0) facing right, the left hand on the wall",
         "stand on the start facing right",
         "The wall follower keeps no frontier: only its hand and heading.", "Path found: "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.algorithm));
        Choose(inspector, c.algorithm);
        EXPECT_FALSE(inspector.searching());
        EXPECT_EQ(Text(inspector.StepLabel), QStringLiteral("Step 1 of %1: %2")
                                                 .arg(inspector.stepCount())
                                                 .arg(c.first)
                                                 .toStdString());
        EXPECT_EQ(CodeLine(inspector), c.firstLine);
        EXPECT_EQ(inspector.StackLabel->text().toStdString(), c.frontier);
        EXPECT_TRUE(inspector.ResultLabel->text().isEmpty());
        QTest::keyClick(&inspector, Qt::Key_End);
        EXPECT_TRUE(inspector.StepLabel->text().contains("arrive at (0,2)"))
            << Text(inspector.StepLabel);
        EXPECT_TRUE(inspector.ResultLabel->text().startsWith(c.result))
            << Text(inspector.ResultLabel);
        EXPECT_NE(CodeLine(inspector).find("arrive"), std::string::npos);
        EXPECT_FALSE(inspector.CurrentPicture().isNull());
    }
}

// A*'s step names the cell taken with its g, h and f and the cells it adds;
// the neighbours it refused show with the reason, the open set with its
// values in order.
TEST_F(SearchChoiceTest, AStarTellsWhatItTakesAddsAndRefuses) {
    Search(deadEnd, {0, 0}, {0, 2});
    InspectorForm& inspector = Open();
    Choose(inspector, Algorithm::AStar);
    QTest::keyClick(&inspector, Qt::Key_Right);
    EXPECT_EQ(Text(inspector.StepLabel),
              QStringLiteral("Step 2 of %1: take (0,0): g 0 + h 2 = f 2; add (1,0)")
                  .arg(inspector.stepCount())
                  .toStdString());
    EXPECT_EQ(Text(inspector.DirectionsLabel), "Neighbours tried:\n"
                                               "1. left (-1,0): outside the grid\n"
                                               "2. up (0,-1): outside the grid\n"
                                               "3. right (1,0): added\n"
                                               "4. down (0,1): a wall");
    ASSERT_EQ(inspector.StackList->count(), 1);
    EXPECT_EQ(inspector.StackList->item(0)->text(), "(1,0)  g 1 + h 3 = f 4");
    EXPECT_EQ(CodeLine(inspector), "  take the cell of least f (then h, oldest)");
    EXPECT_TRUE(inspector.CountsLabel->text().startsWith("Cells expanded: 1\nCells added: 2"))
        << Text(inspector.CountsLabel);
}

// With the depth-first search and the settings it ran with, the inspector
// shows the main window's own record, as it always has; the main window keeps
// its depth-first search whatever the inspector shows, and a new search there
// is shown with the search chosen here.
TEST_F(SearchChoiceTest, DepthFirstShowsTheMainWindowsRecordAndANewSearchFollows) {
    Search(deadEnd, {0, 0}, {0, 2});
    InspectorForm& inspector = Open();
    const int steps = inspector.stepCount();
    const std::string first = Text(inspector.StepLabel);

    Choose(inspector, Algorithm::BreadthFirst);
    EXPECT_NE(inspector.stepCount(), steps);
    // The animation and the handout are made of any search shown.
    EXPECT_TRUE(inspector.ExportAnimationButton->isEnabled());
    EXPECT_TRUE(inspector.PrintHandoutButton->isEnabled());
    Choose(inspector, Algorithm::DepthFirst);
    EXPECT_FALSE(inspector.searching());
    EXPECT_TRUE(inspector.ExportAnimationButton->isEnabled());
    EXPECT_EQ(inspector.stepCount(), steps);
    EXPECT_EQ(Text(inspector.StepLabel), first);
    EXPECT_EQ(Text(inspector.SettingsLabel),
              "Depth-first, distance ordering on, loop elimination on, from (0,0) to (0,2).");

    // The other depth-first settings run here; the main window's stay.
    inspector.DistanceOrderCheck->setChecked(false);
    ASSERT_TRUE(inspector.WaitForSearch());
    EXPECT_EQ(Text(inspector.SettingsLabel),
              "Depth-first, distance ordering off, loop elimination on, from (0,0) to (0,2).");
    EXPECT_TRUE(w().maze().Apriori);

    Choose(inspector, Algorithm::BreadthFirst);
    inspector.SpeedCombo->setCurrentIndex(0);
    inspector.PlayButton->click();
    Search({"...", "..."}, {0, 0}, {2, 1});
    // The main window searched depth-first; the inspector runs its choice on
    // the new ends.
    EXPECT_TRUE(w().maze().KeliasRastas);
    ASSERT_TRUE(inspector.WaitForSearch());
    EXPECT_EQ(Text(inspector.SettingsLabel), "Breadth-first, search region, from (0,0) to (2,1).");
    // A search arriving during playback plays on from its first step.
    EXPECT_TRUE(inspector.playing());
    EXPECT_EQ(inspector.step(), 0);
    QTest::keyClick(&inspector, Qt::Key_End);
    EXPECT_TRUE(inspector.ResultLabel->text().startsWith("Path found: 3 steps"));
}

// The search region bounds the searches; the whole maze lets them round it.
TEST_F(SearchChoiceTest, RegionChoiceBoundsTheSearch) {
    w().maze().PaieskosRibaX = 1;
    Search({"...", "##.", "..."}, {0, 0}, {0, 2});
    InspectorForm& inspector = Open();
    Choose(inspector, Algorithm::BreadthFirst, Region::Search);
    QTest::keyClick(&inspector, Qt::Key_End);
    EXPECT_TRUE(inspector.ResultLabel->text().startsWith("No path")) << Text(inspector.ResultLabel);
    Choose(inspector, Algorithm::BreadthFirst, Region::Whole);
    QTest::keyClick(&inspector, Qt::Key_End);
    EXPECT_TRUE(inspector.ResultLabel->text().startsWith("Path found: 6 steps"))
        << Text(inspector.ResultLabel);
    QTest::keyClick(&inspector, Qt::Key_Home);
    QTest::keyClick(&inspector, Qt::Key_Right);
    EXPECT_NE(inspector.DirectionsLabel->text().indexOf("right (1,0): added"), -1);
}

// The creature and the carrot move in the inspector, by mouse and by keys;
// the inspector and the comparison search from there, the main window keeps
// its own ends, and a wall is refused.
TEST_F(SearchChoiceTest, EndsMoveInTheInspectorAloneByMouseAndKeys) {
    Search(deadEnd, {0, 0}, {0, 2});
    InspectorForm& inspector = Open();
    w().MenuHeuristicsComparison->trigger();
    HeuristicsComparisonForm& comparison = *windows->Tools->comparison();
    inspector.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&inspector));
    // The centre of cell `c` in the view.
    const auto centre = [&](Cell c) {
        const QSize shown = inspector.CurrentPicture().size();
        const QPoint corner((inspector.View->width() - shown.width()) / 2,
                            (inspector.View->height() - shown.height()) / 2);
        const int side = shown.width() / 4;
        return corner + QPoint(c.x * side + side / 2, c.y * side + side / 2);
    };
    const auto drag = [&](Cell from, Cell to) {
        QTest::mousePress(inspector.View, Qt::LeftButton, {}, centre(from));
        QTest::mouseRelease(inspector.View, Qt::LeftButton, {}, centre(to));
        ASSERT_TRUE(inspector.WaitForSearch());
    };
    const auto ends = [&] {
        return inspector.SettingsLabel->text().section(", from ", 1).toStdString();
    };

    drag({0, 2}, {2, 2});
    EXPECT_EQ(ends(), "(0,0) to (2,2).");
    EXPECT_TRUE(comparison.SummaryLabel->text().startsWith("From (0,0) to (2,2)"));
    drag({2, 2}, {1, 1});
    EXPECT_EQ(inspector.destination(), (Cell{2, 2}));
    EXPECT_TRUE(inspector.NoteLabel->text().startsWith("(1,1) is no pathway"));
    drag({0, 0}, {3, 0});
    EXPECT_EQ(ends(), "(3,0) to (2,2).");

    QTest::keyClick(&inspector, Qt::Key_Left, Qt::ControlModifier);
    ASSERT_TRUE(inspector.WaitForSearch());
    QTest::keyClick(&inspector, Qt::Key_Left, Qt::ControlModifier | Qt::ShiftModifier);
    ASSERT_TRUE(inspector.WaitForSearch());
    EXPECT_EQ(ends(), "(2,0) to (1,2).");
    QTest::keyClick(&inspector, Qt::Key_End);
    EXPECT_TRUE(inspector.ResultLabel->text().startsWith("Path found: 3 steps"))
        << Text(inspector.ResultLabel);

    // The main window's search is where it was.
    EXPECT_EQ(w().maze().PradziaX, 0);
    EXPECT_EQ(w().maze().TikslasY, 2);
    EXPECT_TRUE(TakeMessages().empty());
}

// A record that would pass the step limit is not kept: the inspector says so
// and still shows the result and the counts. Iterative deepening along one
// long corridor takes about the square of its length in steps.
TEST_F(SearchChoiceTest, ARecordTooLongToKeepStillShowsItsResult) {
    const int length = 2100;
    Search({std::string(length, '.')}, {0, 0}, {1, 0});
    InspectorForm& inspector = Open();
    inspector.MoveEnds({0, 0}, {length - 1, 0});
    Choose(inspector, Algorithm::IterativeDeepening, Region::Whole);
    EXPECT_EQ(inspector.stepCount(), 0);
    EXPECT_FALSE(inspector.PlayButton->isEnabled());
    EXPECT_TRUE(inspector.StepLabel->text().startsWith(
        "This search took more than 4,000,000 steps: too many to keep"))
        << Text(inspector.StepLabel);
    EXPECT_TRUE(inspector.ResultLabel->text().startsWith(
        QStringLiteral("Path found: %1 steps").arg(QLocale().toString(length - 1))))
        << Text(inspector.ResultLabel);
    EXPECT_TRUE(inspector.CountsLabel->text().startsWith("Cells expanded: "));
}

// Presses pick the end under them, or on small cells the nearest within a
// few pixels; drops on small cells land on the nearest pathway; keys skip
// walls.
TEST(EndPlacementTest, PressesDropsAndKeys) {
    struct Press {
        QPoint point;
        double side;
        int end;
    };
    const Cell start{0, 0};
    const Cell destination{3, 0};
    for (const Press& p : {Press{{15, 15}, 30, 1}, Press{{100, 29}, 30, 2}, Press{{50, 15}, 30, 0},
                           Press{{4, 4}, 1, 2}, Press{{1, 3}, 1, 1}, Press{{10, 0}, 1, 0},
                           Press{{3, 1}, 1, 2}, Press{{2, 0}, 1, 1}, Press{{0, 0}, 0, 0}}) {
        SCOPED_TRACE(testing::Message() << p.point.x() << "," << p.point.y() << " " << p.side);
        EXPECT_EQ(EndPlacement::EndAt(p.point, p.side, start, destination), p.end);
    }
    const Grid map = GridFromPicture({
        "..#.",
        "###.",
        "....",
    });
    struct Drop {
        Cell cell;
        double side;
        Cell landing;
    };
    for (const Drop& d : {Drop{{1, 1}, 30, {1, 1}}, Drop{{1, 1}, 2, {1, 0}},
                          Drop{{2, 0}, 4, {1, 0}}, Drop{{0, 2}, 1, {0, 2}}}) {
        SCOPED_TRACE(testing::Message() << d.cell.x << "," << d.cell.y << " " << d.side);
        EXPECT_EQ(EndPlacement::Landing(map, d.cell, d.side), d.landing);
    }
    EXPECT_EQ(EndPlacement::Next(map, {1, 0}, 2), (Cell{3, 0}));
    EXPECT_EQ(EndPlacement::Next(map, {3, 0}, 3), (Cell{3, 1}));
    EXPECT_EQ(EndPlacement::Next(map, {0, 0}, 3), (Cell{0, 2}));
    EXPECT_EQ(EndPlacement::Next(map, {0, 0}, 0), (Cell{-1, 0}));
}

// A maze far larger than the picture is drawn a pixel per cell at most,
// scaled to fit, and points map back to cells.
TEST(ReplayPictureTest, LargeMazesAreScaledToFit) {
    std::vector<std::string> rows(512, std::string(512, '.'));
    const Grid map = GridFromPicture(rows);
    Recording recording;
    const SearchRequest request{{0, 0}, {511, 511}, {Algorithm::BreadthFirst, Region::Whole}};
    PathFinder::Run(map, 20, 13, request, &recording);
    const auto replay = recording.MakeReplay();
    ASSERT_TRUE(replay);
    replay->Seek(replay->stepCount() - 1);
    ReplayPicture picture;
    for (const QSize size : {QSize(300, 200), QSize(1024, 1100)}) {
        const QImage image = picture.Render(*replay, size);
        EXPECT_LE(image.width(), size.width());
        EXPECT_LE(image.height(), size.height());
        EXPECT_GE(std::min(image.width(), image.height()),
                  std::min(size.width(), size.height()) - 2);
        // Each pixel maps back to a cell drawn there: the corners' to the
        // corner cells, give or take the cells one pixel spans.
        const double side = picture.cell();
        const int span = side >= 1 ? 0 : static_cast<int>(std::ceil(1 / side));
        const Cell first = picture.CellAt(QPoint(0, 0)).value();
        const Cell last = picture.CellAt(QPoint(image.width() - 1, image.height() - 1)).value();
        EXPECT_LE(std::max(first.x, first.y), span);
        EXPECT_GE(std::min(last.x, last.y), 511 - span);
        if (side >= 1) {
            EXPECT_EQ(picture.CellAt(QPoint(static_cast<int>(side * 100), 0)), (Cell{100, 0}));
        }
        EXPECT_EQ(picture.CellAt(QPoint(image.width() + 5, 0)), std::nullopt);
    }
}

// One picture kept from render to render, which redraws only what changed,
// shows every step as a picture drawn from nothing does: walking on, back,
// jumping, changing searches and ends, sizes with and without numbers, and
// a size too small for textures between them.
TEST(ReplayPictureTest, AKeptPictureDrawsEachStepAsAFreshOne) {
    const Grid map = GridFromPicture({
        "......#",
        ".####.#",
        "......#",
        "#.###..",
        "....#..",
    });
    MazePicture textures;
    textures.PakeistiLabirintoTeksturas();
    ReplayPicture kept;
    kept.SetTextures(textures.SienosBitmap, textures.TakoBitmap);
    const struct {
        Algorithm algorithm;
        Cell start;
        QSize size;
    } cases[] = {
        {Algorithm::DepthFirst, {0, 0}, {7 * 40, 5 * 40}},
        {Algorithm::BreadthFirst, {0, 4}, {7 * 40, 5 * 40}},
        {Algorithm::AStar, {0, 0}, {7 * 40, 5 * 40}},
        {Algorithm::GreedyBestFirst, {2, 2}, {7 * 12, 5 * 12}},
        {Algorithm::Bidirectional, {0, 0}, {7 * 40, 5 * 40}},
        {Algorithm::IterativeDeepening, {0, 4}, {7 * 5, 5 * 5}},
        {Algorithm::WallFollower, {0, 0}, {7 * 40, 5 * 40}},
        {Algorithm::DepthFirst, {3, 0}, {7 * 20, 5 * 20}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.algorithm));
        Recording recording;
        SearchRequest request{c.start, {6, 4}, {c.algorithm, Region::Whole}};
        request.settings.distanceOrder = false;
        PathFinder::Run(map, 7, 5, request, &recording);
        const auto replay = recording.MakeReplay();
        ASSERT_TRUE(replay);
        const std::int32_t last = replay->stepCount() - 1;
        std::vector<std::int32_t> steps;
        for (std::int32_t step = 0; step <= last; ++step)
            steps.push_back(step);
        for (std::int32_t step = last; step >= 0; step -= 3)
            steps.push_back(step);
        for (const std::int32_t step : {last, 0, last, last / 2})
            steps.push_back(step);
        for (const std::int32_t step : steps) {
            replay->Seek(step);
            ReplayPicture fresh;
            fresh.SetTextures(textures.SienosBitmap, textures.TakoBitmap);
            ASSERT_EQ(kept.Render(*replay, c.size), fresh.Render(*replay, c.size)) << step;
        }
    }
}

} // namespace
