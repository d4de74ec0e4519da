#pragma once

#include "model/SearchRecord.h"

#include <QObject>

class HeuristicsComparisonForm;
class SearchInspectorForm;
class TPagrindineForm;

// The Tools menu: keeps the main window's last search record and opens the
// search inspector and the comparison of heuristics, each made the first
// time it is asked for.
class InspectorTools : public QObject {
    Q_OBJECT
  public:
    explicit InspectorTools(TPagrindineForm& window);

    void MenuPaieskosInspektoriusClick();
    void MenuEuristikuPalyginimasClick();

    // The windows once made; null before.
    SearchInspectorForm* inspector() const { return inspector_; }
    HeuristicsComparisonForm* comparison() const { return comparison_; }

  private:
    void SearchRecorded(const SearchRecord& record);
    void MazeRedrawn();
    SearchInspectorForm& Inspector();

    TPagrindineForm& window_;
    SearchRecord last_;
    SearchInspectorForm* inspector_ = nullptr;
    HeuristicsComparisonForm* comparison_ = nullptr;
};
