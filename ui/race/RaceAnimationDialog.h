// SPDX-License-Identifier: MIT
#pragma once

#include "ui/race/RaceAnimation.h"
#include "ui_RaceAnimationDialog.h"

#include <QDialog>

// Export animation for the race: its steps as an animated GIF, all of them
// or a range, at a chosen speed and cell size, each pane's counts in a
// caption under it. The export shows its progress and can be cancelled;
// the dialog then says what became of it and writes nothing partial.
class RaceAnimationDialog : public QDialog, public Ui::RaceAnimationDialog {
    Q_OBJECT
  public:
    // For `race`, kept as it is: a search that arrives meanwhile changes
    // nothing here. A range starts at `current`, the step the race's window
    // shows.
    RaceAnimationDialog(const RaceRun& race, int current, QWidget* parent = nullptr);

    RaceAnimation::Options options() const;
    // Writes the animation to `path` with a progress dialog and says in the
    // dialog how it went; closes the dialog once written.
    AnimationWriter::Result Export(const QString& path);

  signals:
    // The animation was written to `path`.
    void exported(const QString& path);

  private:
    void UpdateSize();
    void SaveClick();

    RaceAnimation animation_;
};
