// SPDX-License-Identifier: MIT
#pragma once

#include "ui_RaceSearches.h"

#include "model/Cell.h"
#include "model/search/SearchSettings.h"
#include "ui/inspector/ReplayPicture.h"
#include "ui/race/RaceRun.h"

#include <QWidget>

#include <optional>
#include <vector>

class MazeModel;
class MazePicture;
class Playback;
class RacePane;
class TextRoom;

// Race searches: two to four searches side by side on the same maze, start,
// destination and region, on one timeline whose step is one cell expanded
// by each; their counts under each, a ranking once all have finished. It
// only watches: nothing in it changes the maze, the settings or the main
// window.
class RaceSearchesForm : public QWidget, public Ui::RaceSearches {
    Q_OBJECT
  public:
    static constexpr int kMostPanes = 4;

    // Races on `maze` and draws with the textures of `picture`; its
    // depth-first search has the maze's current settings.
    RaceSearchesForm(const MazeModel& maze, const MazePicture& picture, QWidget* parent = nullptr);
    ~RaceSearchesForm() override;

    // Races from `start` to `destination` on the current maze, in `region`
    // when one is given and in the region chosen otherwise; false, and
    // nothing changes, when either end is not a pathway.
    bool Race(Cell start, Cell destination, std::optional<Region> region = std::nullopt);
    // Races as above in `example`'s region, every pane's depth-first search
    // with `example`'s distance ordering and loop elimination, whatever the
    // panes had: an example's text counts on them.
    bool Race(Cell start, Cell destination, const SearchSettings& example);
    // The start and destination raced on; none before the first race.
    bool hasEnds() const { return run_.hasEnds; }
    Cell start() const { return run_.start; }
    Cell destination() const { return run_.destination; }

    // The panes shown, 2 to kMostPanes.
    int paneCount() const { return paneCount_; }
    void SetPaneCount(int count);
    RacePane& pane(int index) const { return *panes_[static_cast<std::size_t>(index)]; }
    // What pane `index` searches, with the region chosen.
    SearchSettings settings(int index) const;
    // Chooses pane `index`'s search and runs the race again.
    void Choose(int index, const SearchSettings& settings);
    void SetRegion(Region region);

    // A search of the race runs in the background.
    bool searching() const;
    // Waits for the race's searches to show; false after `milliseconds`.
    bool WaitForRace(int milliseconds = 30000);

    // The race's timeline: steps 0 to length().
    int time() const { return time_; }
    int length() const { return run_.timeline.length(); }
    const RaceTimeline& timeline() const { return run_.timeline; }
    // The race shown, for its animation: every search of it has run once
    // the timeline's controls are on.
    const RaceRun& run() const { return run_; }
    // Moves every pane to race step `time`, clamped to the race.
    void ShowTime(int time);
    bool playing() const;

    // The window's picture at the current step.
    QImage CurrentPicture();
    // Writes it as PNG; false when it fails.
    bool SavePicture(const QString& fileName);
    // The maze or its textures may have changed.
    void MazeRedrawn();
    // A name for pane `index`'s search, its depth-first settings included.
    QString PaneName(int index) const;

  signals:
    // Open pane `pane`'s search, as `request`, in the inspector at its
    // replay step `step`.
    void inspect(const SearchRequest& request, int step);

  protected:
    void showEvent(QShowEvent* event) override;
    // A race closed stops playing, so that it shows where it was when opened
    // again.
    void closeEvent(QCloseEvent* event) override;

  private:
    void Rerun();
    // The timeline's controls, the picture's saving and the export: on
    // once every search of the race has finished.
    void EnableTimeline(bool on);
    void PaneFinished();
    void OpenPane(int index);
    void UpdateLegend();
    void UpdateRanking();
    // Keeps the room of the race's longest texts.
    void UpdateRoom();
    // What the line beside the timeline says at step `time`.
    QString TimeText(int time) const;
    // What the ranking's line says until the race's end.
    static QString WaitingText();
    void UpdateTextures();
    void UpdateNote();
    void SaveButtonClick();
    void ExportAnimationClick();

    const MazeModel& maze_;
    const MazePicture& mazePicture_;
    std::vector<RacePane*> panes_;
    int paneCount_ = 4;
    // The searches raced, on the maze as it was when the race was asked
    // for, and what they kept once all have run.
    RaceRun run_;
    int time_ = 0;
    // The race ran and every pane has its search.
    bool ready_ = false;
    // Draws the legend for the searches shown.
    ReplayPicture legendPicture_;
    qint64 wallKey_ = 0;
    qint64 pathwayKey_ = 0;
    // The timeline's controls, keys and timer.
    Playback* playback_ = nullptr;
    // The room of the panes' counts and of the ranking's sentence: the
    // longest they show in the race, so that the pictures keep one size
    // from its start to its end and in every pane.
    TextRoom* countsRoom_ = nullptr;
    TextRoom* rankingRoom_ = nullptr;
};
