// SPDX-License-Identifier: MIT
#pragma once

#include "ui_Inspector.h"

#include "model/search/Recording.h"
#include "model/search/Replay.h"
#include "model/search/SearchResult.h"
#include "model/search/SearchSettings.h"
#include "ui/inspector/ReplayPicture.h"

#include <QWidget>

#include <memory>
#include <optional>

class BackgroundSearch;
class DepthFirstChecks;
class StepPanel;
struct FinishedSearch;
class MazeModel;
class MazePicture;
class Playback;

// The search inspector: a recorded search drawn step by step, with a
// timeline to move through it, what the search keeps and the counts at each
// step, its pseudocode, and the result beside the shortest possible path.
// It shows the main window's search, or any of the searches on the same
// start and destination, run again here off the window's thread. It only
// watches: nothing in it changes the maze or the main window.
class InspectorForm : public QWidget, public Ui::Inspector {
    Q_OBJECT
  public:
    // Compares records with `maze` and draws with the textures of `picture`.
    InspectorForm(const MazeModel& maze, const MazePicture& picture, QWidget* parent = nullptr);
    ~InspectorForm() override;

    // Shows `record` from its first step, the depth-first settings chosen
    // as it ran; with another search chosen, runs that on its start and
    // destination instead.
    void Load(const Recording& record);
    // Shows `record` with the search `settings` chosen: the record itself
    // when they are its own, else that search run on its start and
    // destination.
    void Load(const Recording& record, const SearchSettings& settings);
    // The search chosen; the depth-first settings are those of the record
    // loaded until changed here.
    SearchSettings chosen() const;
    // Chooses the search to show and runs it when it differs from the main
    // window's record.
    void Choose(const SearchSettings& settings);
    // The start and destination searched: the loaded record's, or where
    // they were moved to here.
    Cell start() const { return start_; }
    Cell destination() const { return destination_; }
    // Searches from `start` to `destination` instead, both pathways of the
    // maze; false, and nothing changes, when either is not.
    bool MoveEnds(Cell start, Cell destination);
    // A search runs in the background.
    bool searching() const;
    // Waits for the search under way to show; false after `milliseconds`.
    bool WaitForSearch(int milliseconds = 30000);
    // Moves to step `index` (0 is the first), clamped to the record.
    void ShowStep(int index);
    int step() const { return replay_ ? replay_->index() : 0; }
    int stepCount() const { return replay_ ? replay_->stepCount() : 0; }
    // The program's own record: the one shown when it is, else the main
    // window's. The tests read the cells and sizes the export drew from it.
    const TimelineRecord& record() const;
    // The record of the search shown, whichever it is, for the export and
    // the handout; null before any.
    std::shared_ptr<const Recording> shown() const {
        return stepCount() == 0 ? nullptr : recording_;
    }
    bool playing() const;
    // The picture at the current step, as shown.
    QImage CurrentPicture() const { return View->image(); }
    // Writes the picture at the current step as PNG; false when it fails.
    bool SavePicture(const QString& fileName) const;
    // The maze's name for the handout's header; empty for none, when the
    // header gives its size instead.
    void SetMazeName(const QString& name) { mazeName_ = name; }
    // The maze or textures may have changed: redraw and say whether the
    // record still shows the current maze.
    void MazeRedrawn();

  signals:
    // The start or the destination was moved in the inspector.
    void endsMoved(Cell start, Cell destination);
    // A search is shown from its first step, run here or loaded.
    void replayShown();

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    // Holds `record` as the main window's search, with its ends and result.
    void Keep(const Recording& record);
    // Sets the search chosen without running it.
    void SetChoice(const SearchSettings& settings);
    // Shows the main window's record, or starts the chosen search.
    void Rerun();
    void SearchFinished(const std::shared_ptr<FinishedSearch>& search);
    // Shows the replay just made from its first step.
    void ShowReplay();
    void UpdateLegend();
    // The cell drawn at `point` of the picture; none beyond the maze.
    std::optional<Cell> CellAt(QPoint point) const;
    // The side of a cell in the picture shown, in device pixels.
    double CellSide() const;
    void PicturePressed(QPoint point);
    void PictureReleased(QPoint point);
    // Moves the start (or the destination) to the next pathway in
    // `direction` of the direction table.
    void Nudge(bool destination, int direction);
    void Redraw();
    void UpdateNote();
    void SaveButtonClick();
    void ExportAnimationClick();
    void PrintHandoutClick();

    const MazeModel& maze_;
    const MazePicture& mazePicture_;
    QString mazeName_;
    // The main window's search, as the record loaded last, and its result.
    Recording record_;
    SearchResult recordResult_;
    // A search run here, and its result.
    std::shared_ptr<const Recording> recording_ = std::make_shared<const Recording>();
    SearchResult result_;
    Grid searchedMap_;
    std::unique_ptr<Replay> replay_;
    // The replay is of the program's own search (depth-first in the search
    // region), which shows its own way.
    bool own() const { return replay_ && replay_->settings().programSearch(); }
    ReplayPicture replayPicture_;
    std::unique_ptr<StepPanel> panel_;
    BackgroundSearch* search_;
    DepthFirstChecks* checks_;
    Cell start_;
    Cell destination_;
    // The end being dragged: 0 none, 1 the start, 2 the destination.
    int dragging_ = 0;
    // Which legend is shown, so that it is drawn again only when another
    // search is chosen or the picture draws its cells another way: the
    // search's Algorithm as a number, -1 for the numbered trail of the
    // program's own search, -2 for none yet; and the picture's scale.
    int legendFor_ = -2;
    PictureScale legendScale_;
    qint64 wallKey_ = 0;
    qint64 pathwayKey_ = 0;
    // The timeline's controls, keys and timer.
    Playback* playback_ = nullptr;
};
