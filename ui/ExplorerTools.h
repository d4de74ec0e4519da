// SPDX-License-Identifier: MIT
#pragma once

#include "model/SearchRecord.h"

#include <QObject>

class HeuristicsComparisonForm;
class SearchExplorerForm;
class TPagrindineForm;

// The Tools menu: keeps the main window's last search record and opens the
// search explorer and the comparison of heuristics, each made the first
// time it is asked for.
class ExplorerTools : public QObject {
    Q_OBJECT
  public:
    explicit ExplorerTools(TPagrindineForm& window);

    void MenuPaieskosInspektoriusClick();
    void MenuEuristikuPalyginimasClick();
    // The settings dialog changed a search setting.
    void SearchSettingsChanged();
    // The search from `start` to `destination`, both pathways of the map,
    // with the given heuristics, shown in the inspector; the main window is
    // not changed.
    void Inspect(Cell start, Cell destination, bool apriori, bool loops);
    // The comparison of heuristics from `start` to `destination`.
    void Compare(Cell start, Cell destination);

    // The windows once made; null before.
    SearchExplorerForm* explorer() const { return explorer_; }
    HeuristicsComparisonForm* comparison() const { return comparison_; }

  private:
    void SearchRecorded(const SearchRecord& record);
    void MazeRedrawn();
    SearchExplorerForm& Explorer();
    HeuristicsComparisonForm& Comparison();

    TPagrindineForm& window_;
    SearchRecord last_;
    SearchExplorerForm* explorer_ = nullptr;
    HeuristicsComparisonForm* comparison_ = nullptr;
};
