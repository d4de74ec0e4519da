// SPDX-License-Identifier: MIT
#pragma once

#include "model/search/Recording.h"
#include "model/search/SearchSettings.h"

#include <QObject>

#include <optional>

class HeuristicsComparisonForm;
class MazeModel;
class MazePicture;
class QWidget;
class InspectorForm;

// The Tools menu's windows: keeps the last search record and opens the
// search inspector and the comparison of heuristics, each made the first
// time it is asked for and kept up to date from then on.
class InspectorTools : public QObject {
    Q_OBJECT
  public:
    // The windows compare with `maze`, draw with the textures of `picture`
    // and belong to `owner`.
    InspectorTools(const MazeModel& maze, const MazePicture& picture, QWidget& owner);

    void MenuSearchInspectorClick();
    void MenuHeuristicsComparisonClick();
    // A search ran, with this record.
    void SearchRecorded(const Recording& recording);
    // The maze picture was composed anew: the maze or its textures may have
    // changed.
    void MazeRedrawn();
    // The maze is called `name` now; empty when it has none.
    void MazeNamed(const QString& name);
    // The settings dialog changed a search setting.
    void SearchSettingsChanged();
    // The search `request`, its ends pathways of the map, shown in the
    // inspector with its algorithm, region and heuristics; the main window
    // is not changed.
    void Inspect(const SearchRequest& request);
    // The comparison of heuristics from `start` to `destination` in
    // `region`.
    void Compare(Cell start, Cell destination, Region region = Region::Search);
    // The search `request` shown in the inspector at its step `step`, once
    // it has run there.
    void InspectStep(const SearchRequest& request, int step);

    // The ends and search the inspector shows, made or not: the main
    // window's last search, or the one asked for since; none before either.
    const std::optional<SearchRequest>& shown() const { return shown_; }

    // The windows once made; null before.
    InspectorForm* inspector() const { return inspector_; }
    HeuristicsComparisonForm* comparison() const { return comparison_; }

  private:
    InspectorForm& Inspector();
    // `request` is the search the inspector shows from now on.
    void Follow(const SearchRequest& request);
    // Brings a tool's window to the front, beside the main window when it
    // was not shown.
    void Show(QWidget& window);
    HeuristicsComparisonForm& Comparison();
    // The program's own search on the ends of `request`, with its
    // heuristics, recorded silently on the maze.
    Recording ProgramSearch(const SearchRequest& request) const;

    const MazeModel& maze_;
    const MazePicture& picture_;
    QWidget& owner_;
    Recording last_;
    std::optional<SearchRequest> shown_;
    // The region of the search shown, when it was asked for rather than
    // run in the main window.
    std::optional<Region> shownRegion_;
    QString mazeName_;
    InspectorForm* inspector_ = nullptr;
    HeuristicsComparisonForm* comparison_ = nullptr;
};
