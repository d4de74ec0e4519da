// SPDX-License-Identifier: MIT
#pragma once

#include "ui_SearchInspector.h"

#include "model/SearchRecord.h"
#include "model/SearchReplay.h"
#include "model/SearchSummary.h"
#include "ui/inspector/InspectorPicture.h"

#include <QWidget>

#include <memory>

class MazeModel;
class MazePicture;
class QTimer;

// The search inspector: a recorded search drawn step by step, with a
// timeline to move through it, the stack and the counts at each step, and
// the result beside the shortest possible path. It only watches: nothing in
// it changes the maze or the main window.
class SearchInspectorForm : public QWidget, public Ui::SearchInspector {
    Q_OBJECT
  public:
    // Compares records with `maze` and draws with the textures of `picture`.
    SearchInspectorForm(const MazeModel& maze, const MazePicture& picture,
                        QWidget* parent = nullptr);
    ~SearchInspectorForm() override;

    // Shows `record` from its first step.
    void Load(const SearchRecord& record);
    // Moves to step `index` (0 is the first), clamped to the record.
    void ShowStep(int index);
    int step() const;
    int stepCount() const { return static_cast<int>(record_.steps.size()); }
    const SearchRecord& record() const { return record_; }
    bool playing() const;
    // The picture at the current step, as shown.
    QImage CurrentPicture() const { return View->image(); }
    // Writes the picture at the current step as PNG; false when it fails.
    bool SavePicture(const QString& fileName) const;
    // The maze or textures may have changed: redraw and say whether the
    // record still shows the current maze.
    void MazeRedrawn();

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void LayOutPanel();
    void Redraw();
    void UpdateNote();
    void Play();
    // Starts or stops playback, the button saying what it will do next.
    void SetPlaying(bool on);
    void SaveButtonClick();
    void ExportAnimationClick();
    void PrintHandoutClick();
    void PlayTimerTimer();
    void SpeedChange();

    const MazeModel& maze_;
    const MazePicture& mazePicture_;
    SearchRecord record_;
    std::unique_ptr<SearchReplay> replay_;
    SearchSummary summary_;
    InspectorPicture picture_;
    qint64 wallKey_ = 0;
    qint64 pathwayKey_ = 0;
    QTimer* playTimer_;
};
