// SPDX-License-Identifier: MIT
#pragma once

#include "ui_HeuristicsComparison.h"

#include "model/Grid.h"
#include "model/search/ComparisonRows.h"
#include "model/search/Recording.h"
#include "model/search/SearchResult.h"
#include "model/search/SearchSettings.h"

#include <QWidget>

#include <array>
#include <memory>

class BackgroundSearch;
struct FinishedSearch;
class MazeModel;

// Every search run on the current maze, start and destination, side by
// side: the four settings of the two heuristics of the depth-first search,
// then each other search, in the search region or the whole maze. It runs
// its own silent searches and never changes the program's settings.
class HeuristicsComparisonForm : public QWidget, public Ui::HeuristicsComparison {
    Q_OBJECT
  public:
    explicit HeuristicsComparisonForm(const MazeModel& maze, QWidget* parent = nullptr);

    // Runs every search from `start` to `destination` and fills the table;
    // says why not when either is no pathway of the map.
    void Run(Cell start, Cell destination);
    // Compares in `region` from the next run on; nothing runs now.
    void ChooseRegion(Region region);
    // Runs again from the start and destination of the last run.
    void Refresh();
    // Marks the row of the settings the program searches with now.
    void MarkCurrentSettings();
    // Says what the table shows: which cells, and whether on the maze as it
    // is now or on an earlier one.
    void UpdateSummary();
    // The search that table row `row` ran.
    SearchSettings settings(int row) const;
    // The depth-first search's record of a row in the search region; none
    // kept for the others.
    const Recording& record(int row) const { return records_[row]; }
    const SearchResult& result(int row) const { return results_[row]; }
    // The runs over the whole maze go on in the background.
    bool searching() const;
    // Waits for them to show; false after `milliseconds`.
    bool WaitForRuns(int milliseconds = 30000);

  signals:
    // The user chose the run of `settings` to look at; `record` holds it
    // for the depth-first search in the search region, else it is empty.
    void runChosen(const SearchSettings& settings, const Recording& record);

  private:
    void RunsFinished(const std::shared_ptr<FinishedSearch>& runs);
    // Fills the table with the results.
    void ShowResults();
    void OpenButtonClick();
    // Makes the table as large as its cells, so that none hides.
    void FitTable();

    const MazeModel& maze_;
    static constexpr int kRows = kComparisonRows;
    std::array<Recording, kRows> records_;
    std::array<SearchResult, kRows> results_;
    // The map the table ran on.
    Grid ranMap_;
    BackgroundSearch* runs_;
    bool ran_ = false;
    bool runnable_ = false;
    Cell start_;
    Cell destination_;
};
