// SPDX-License-Identifier: MIT
#pragma once

#include "model/Cell.h"
#include "model/search/Recording.h"
#include "model/search/SearchSettings.h"

#include <QObject>

#include <optional>
#include <utility>

class MazeModel;
class MazePicture;
class QWidget;
class RaceSearchesForm;
class InspectorTools;

// Tools > Race searches: keeps the last search's start and destination and
// opens the race on them, made the first time it is asked for and following
// every search from then on; a pane opens in the inspector of `tools`.
class RaceSearches : public QObject {
    Q_OBJECT
  public:
    // The race runs on `maze`, draws with the textures of `picture` and
    // belongs to `owner`.
    RaceSearches(const MazeModel& maze, const MazePicture& picture, QWidget& owner,
                 InspectorTools& tools);

    void MenuRaceSearchesClick();
    // A search ran, with this record.
    void SearchRecorded(const Recording& recording);
    // The maze picture was composed anew.
    void MazeRedrawn();
    // Races from `start` to `destination` in `region` and shows the race;
    // false when either is not a pathway.
    bool Race(Cell start, Cell destination, Region region);
    // Races as above in `example`'s region, its depth-first searches with
    // `example`'s distance ordering and loop elimination.
    bool Race(Cell start, Cell destination, const SearchSettings& example);

    // The race's window once made; null before.
    RaceSearchesForm* form() const { return form_; }

  private:
    RaceSearchesForm& Form();
    // Shows the race once `raced`.
    bool Shown(bool raced);

    const MazeModel& maze_;
    const MazePicture& picture_;
    QWidget& owner_;
    InspectorTools& tools_;
    // The last search's start and destination, once there was one.
    std::optional<std::pair<Cell, Cell>> last_;
    RaceSearchesForm* form_ = nullptr;
};
