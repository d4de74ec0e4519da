// SPDX-License-Identifier: MIT
#pragma once

#include "ui_HeuristicsComparison.h"

#include "model/SearchRecord.h"

#include <QWidget>

#include <array>

class MazeModel;

// The four settings of the two heuristics run on the current maze, start and
// destination, side by side. It runs its own silent searches and never
// changes the program's settings.
class HeuristicsComparisonForm : public QWidget, public Ui::HeuristicsComparison {
    Q_OBJECT
  public:
    explicit HeuristicsComparisonForm(const MazeModel& maze, QWidget* parent = nullptr);

    // Runs the four settings from `start` to `destination` and fills the
    // table; says why not when either is no pathway of the map.
    void Run(Cell start, Cell destination);
    // Runs again from the start and destination of the last run.
    void Refresh();
    // Marks the row of the settings the program searches with now.
    void MarkCurrentSettings();
    // Says what the table shows: which cells, and whether on the maze as it
    // is now or on an earlier one.
    void UpdateSummary();
    // The table row of the settings (distance ordering, loop elimination).
    static int Row(bool apriori, bool loops);
    const SearchRecord& record(int row) const { return records_[row]; }

  signals:
    // The user chose the run in `record` to look at.
    void runChosen(const SearchRecord& record);

  private:
    void OpenButtonClick();
    // Makes the table as large as its cells, so that none hides.
    void FitTable();

    const MazeModel& maze_;
    std::array<SearchRecord, 4> records_;
    bool ran_ = false;
    bool runnable_ = false;
    Cell start_;
    Cell destination_;
};
