// SPDX-License-Identifier: MIT
#pragma once

#include "ui_TNustatymaiForm.h"

#include "platform/DialogForm.h"

class MazeModel;
class QTimer;

// The program settings: animation speed, movement speed and the two search
// settings. Every control writes its value into the walk's timer or the maze
// it was given the moment it changes; showing the dialog reads the four
// values back.
class TNustatymaiForm : public DialogForm, public Ui::TNustatymaiForm {
    Q_OBJECT
  public:
    // Edits the search settings and walking speed of `maze` and the interval
    // of `walkTimer`.
    TNustatymaiForm(MazeModel& maze, QTimer& walkTimer, QWidget* parent = nullptr);

    // Event handlers.
    void FormShow() override;
    void GreitisTrackBarChange();
    void JudejimoGreitisTrackBarChange();
    void AprioriCheckBoxClick();
    void KelioKilpuApkarpymasCheckBoxClick();
    void OKButtonClick();

    // Sets the two search settings as ticking their boxes would, built or
    // not: the maze gets them, the boxes show them, and searchSettingsChanged
    // follows when either changed.
    void SetSearchSettings(bool apriori, bool kelioKilpuApkarpymas);

  signals:
    // Emitted when Apriori or KelioKilpuApkarpymas has been written.
    void searchSettingsChanged();

  protected:
    void BuildControls() override;

  private:
    MazeModel& maze_;
    QTimer& walkTimer_;
};
