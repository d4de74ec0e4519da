// SPDX-License-Identifier: MIT
#pragma once

#include "ui/inspector/ExportAnimation.h"
#include "ui_ExportAnimationDialog.h"

#include <QDialog>

#include <memory>

// Export animation: the inspector's search as an animated GIF, all its
// steps or a range, at a chosen speed and cell size, with or without the
// step texts. The export shows its progress and can be cancelled; the
// dialog then says what became of it and writes nothing partial.
class ExportAnimationDialog : public QDialog, public Ui::ExportAnimationDialog {
    Q_OBJECT
  public:
    // For `recording`, which holds a record, drawn with the textures given,
    // all kept as they are now: a search that arrives meanwhile changes
    // nothing here. A range starts at `current`, the step the inspector
    // shows.
    ExportAnimationDialog(std::shared_ptr<const Recording> recording, const QImage& wall,
                          const QImage& pathway, int current, QWidget* parent = nullptr);

    ExportAnimation::Options options() const;
    // Writes the animation to `path` with a progress dialog and says in the
    // dialog how it went; closes the dialog once written.
    AnimationWriter::Result Export(const QString& path);

  signals:
    // The animation was written to `path`.
    void exported(const QString& path);

  private:
    void UpdateSize();
    void SaveClick();

    const std::shared_ptr<const Recording> recording_;
    const QImage wall_;
    const QImage pathway_;
};
