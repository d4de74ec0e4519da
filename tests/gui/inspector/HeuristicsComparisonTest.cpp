// SPDX-License-Identifier: MIT
#include "InspectorTest.h"
#include "ui/dialogs/TNustatymaiForm.h"
#include "ui/inspector/HeuristicsComparisonForm.h"

namespace {

// The table is opened on one finished search and must hold ten runs of it: the four on and off
// pairs of the depth-first settings in rows 0 to 3, then the six other searches. The test next
// follows two of the rows into the inspector, and last changes the region. The maze's own settings
// are checked once the runs are done, since the runs use other values than these.
TEST_F(InspectorTest, ComparisonTableRunsTheFourSettingsWithoutChangingThem) {
    const std::vector<std::string> maze{
        ".##.#.", "...#..", "#..##.", "..#..#", "......",
    };
    Search(maze, {0, 0}, {5, 4}, false);
    // With the ordering off from the search above, this makes the current pair off and off. That
    // is row 3, so a mark that simply stayed on row 0 would be caught below.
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
    // This ends the test on a mismatch, because the loop below counts the table's rows and indexes
    // the expected ones with that number.
    ASSERT_EQ(table.RunsTable->rowCount(), static_cast<int>(std::size(rows)));
    // Each row is compared as one joined string, so a failure prints all ten cells of it.
    for (int r = 0; r < table.RunsTable->rowCount(); ++r)
        EXPECT_EQ(row(r).join('|').toStdString(), rows[r].join('|').toStdString());
    const int current = ComparisonRowOf(false, false);
    EXPECT_EQ(table.RunsTable->verticalHeaderItem(current)->text(), "current settings");
    EXPECT_TRUE(table.RunsTable->item(current, 0)->font().bold());
    EXPECT_FALSE(table.RunsTable->item(0, 0)->font().bold());
    EXPECT_FALSE(w().maze().Apriori);
    EXPECT_FALSE(w().maze().KelioKilpuApkarpymas);
    EXPECT_TRUE(TakeMessages().empty());

    // Enter on a row opens that run in the inspector.
    table.RunsTable->setFocus();
    // Row 2 has the ordering off and the elimination on, unlike the current settings. Its 15 steps
    // before elimination and 9 after are the two numbers the inspector must show.
    table.RunsTable->setCurrentCell(2, 0);
    table.OpenButton->click();
    InspectorForm* inspector = windows->Tools->inspector();
    ASSERT_NE(inspector, nullptr);
    EXPECT_TRUE(inspector->isVisible());
    inspector->LastButton->click();
    EXPECT_TRUE(inspector->ResultLabel->text().startsWith("Path found: 15 steps\n"
                                                          "After loop elimination: 9 steps"));

    // Another search's row runs that search in the inspector.
    table.RunsTable->setCurrentCell(ComparisonRowOf(false, false) + 5, 0);
    // The row chosen is 3 + 5 = 8, iterative deepening. The inspector runs that search itself, so
    // it is waited for before its settings or result are read.
    table.OpenButton->click();
    ASSERT_TRUE(inspector->WaitForSearch());
    EXPECT_EQ(inspector->chosen().algorithm, Algorithm::IterativeDeepening);
    inspector->LastButton->click();
    EXPECT_TRUE(inspector->ResultLabel->text().startsWith("Path found: 9 steps"));

    // Over the whole maze the searches may leave the search region.
    w().maze().PaieskosRibaX = 3;
    // The limit of 3 leaves the destination's column, 5, outside the search region. The region
    // alone then decides whether row 4, the breadth-first search, finds a path: 9 steps over the
    // whole maze, none within the region.
    table.RegionCombo->setCurrentIndex(table.RegionCombo->findText("Whole maze"));
    // The runs are still going when the change of region returns, and no row may be opened until
    // they end.
    EXPECT_TRUE(table.searching());
    EXPECT_FALSE(table.OpenButton->isEnabled());
    ASSERT_TRUE(table.WaitForRuns());
    EXPECT_EQ(table.settings(4).region, Region::Whole);
    EXPECT_EQ(table.RunsTable->item(4, 5)->text(), "9");
    table.RegionCombo->setCurrentIndex(table.RegionCombo->findText("Search region"));
    // Column 3 says whether a path was found. This row is read at once, without waiting for runs.
    EXPECT_EQ(table.RunsTable->item(4, 3)->text(), "no");
}

// The comparison compares the latest search at once, moves its mark with
// the settings, and says so when the maze has changed since it ran.
TEST_F(InspectorTest, ComparisonFollowsTheSearchAndTheSettings) {
    // The table opens on this search, so the next one has to replace what it already shows.
    Search(deadEnd, {0, 0}, {0, 2});
    w().MenuHeuristicsComparison->trigger();
    HeuristicsComparisonForm& table = *windows->Tools->comparison();
    Search({"...", "..."}, {0, 0}, {2, 1});
    EXPECT_TRUE(table.SummaryLabel->text().startsWith("From (0,0) to (2,1) on the current maze"))
        << table.SummaryLabel->text().toStdString();
    EXPECT_EQ(table.record(0).timeline()->destination, (Cell{2, 1}));
    // Column 4 is the length before loop elimination: 2 steps across and 1 down make 3.
    EXPECT_EQ(table.RunsTable->item(0, 4)->text(), "3");

    TNustatymaiForm& settings = *windows->NustatymaiForm;
    settings.show();
    // Each pair differs from the one before it in one setting, so from the second turn on a single
    // box has to move the mark.
    for (const auto& [apriori, loops] : {std::pair{false, true}, std::pair{false, false},
                                         std::pair{true, false}, std::pair{true, true}}) {
        settings.AprioriCheckBox->setChecked(apriori);
        settings.KelioKilpuApkarpymasCheckBox->setChecked(loops);
        const int current = ComparisonRowOf(apriori, loops);
        for (int row = 0; row < 4; ++row) {
            SCOPED_TRACE(testing::Message() << apriori << loops << " row " << row);
            // Comparing two truth values checks both sides: the current row has the mark and the
            // other three do not.
            EXPECT_EQ(table.RunsTable->verticalHeaderItem(row)->text() == "current settings",
                      row == current);
            EXPECT_EQ(table.RunsTable->item(row, 0)->font().bold(), row == current);
        }
    }

    w().menuZemelapioRedaktorius->trigger();
    PressCell(1, 1);
    EXPECT_TRUE(table.SummaryLabel->text().contains("earlier maze"))
        << table.SummaryLabel->text().toStdString();
    // Rewording the summary is not enough: the recorded maze is compared with the edited one
    // below, so the searches must have run again.
    table.RefreshButton->click();
    EXPECT_TRUE(table.SummaryLabel->text().contains("on the current maze"));
    EXPECT_TRUE(table.record(0).timeline()->SameMaze(w().maze().Zemelapis));
}

} // namespace
