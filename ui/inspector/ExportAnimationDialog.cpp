// SPDX-License-Identifier: MIT
#include "ui/inspector/ExportAnimationDialog.h"

#include "animation/AnimationCaption.h"
#include "model/search/Recording.h"
#include "ui/inspector/AnimationExport.h"
#include "ui/playback/Playback.h"

#include <QCoreApplication>
#include <QPushButton>

// Lets the user choose the steps, speed, cell size and caption of an animation, previews its frame
// size and writes it. The controls hold the choices: options() reads them afresh for the preview
// and for the export, so both build their ExportAnimation from the same values. The constructor
// fills the controls before connecting them. Accepting the button box leads through SaveClick to
// Export, which accepts the dialog only when the file was written.
ExportAnimationDialog::ExportAnimationDialog(std::shared_ptr<const Recording> recording,
                                             const QImage& wall, const QImage& pathway, int current,
                                             QWidget* parent)
    : QDialog(parent), recording_(std::move(recording)), wall_(wall), pathway_(pathway) {
    setupUi(this);
    // At least 1 even for an empty record, so that the ranges and the clamp below have a lower
    // bound no greater than the upper.
    const int steps = std::max(1, recording_->stepCount());
    AllStepsRadio->setText(tr("&All steps (%L1)").arg(steps));
    FirstSpin->setRange(1, steps);
    LastSpin->setRange(1, steps);
    // The controls count steps from 1 and `current` from 0: step 4 shows as 5. A `current` of -1
    // becomes 1.
    FirstSpin->setValue(std::clamp(current + 1, 1, steps));
    LastSpin->setValue(steps);
    // The speed starts as the inspector plays.
    Playback::FillSpeeds(*SpeedCombo, Playback::kSearchSpeed);
    const ExportAnimation::Options defaults;
    CellSpin->setRange(ExportAnimation::kSmallestCell, ExportAnimation::kLargestCell);
    CellSpin->setValue(defaults.cell);
    ButtonBox->button(QDialogButtonBox::Save)->setText(tr("&Export\u2026"));
    // The signals are connected further down, so the first size is worked out by hand.
    UpdateSize();

    AnimationExport::KeepRange(*RangeRadio, *FirstSpin, *LastSpin);
    // Each control that can change the frame size or the stride is connected; the speed changes
    // neither.
    connect(CellSpin, &QSpinBox::valueChanged, this, &ExportAnimationDialog::UpdateSize);
    connect(CaptionCheck, &QCheckBox::toggled, this, &ExportAnimationDialog::UpdateSize);
    connect(AllStepsRadio, &QRadioButton::toggled, this, &ExportAnimationDialog::UpdateSize);
    connect(FirstSpin, &QSpinBox::valueChanged, this, &ExportAnimationDialog::UpdateSize);
    connect(LastSpin, &QSpinBox::valueChanged, this, &ExportAnimationDialog::UpdateSize);
    connect(ButtonBox, &QDialogButtonBox::accepted, this, &ExportAnimationDialog::SaveClick);
    connect(ButtonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

ExportAnimation::Options ExportAnimationDialog::options() const {
    ExportAnimation::Options options;
    // With all steps chosen the default bounds stay, and ExportAnimation clamps them to the
    // record.
    if (RangeRadio->isChecked()) {
        options.first = FirstSpin->value() - 1;
        options.last = LastSpin->value() - 1;
    }
    options.speed = SpeedCombo->currentData().toInt();
    options.cell = CellSpin->value();
    options.caption = CaptionCheck->isChecked();
    return options;
}

void ExportAnimationDialog::UpdateSize() {
    // A throwaway object, built again at each change; its Frame is not called, so no step is drawn
    // for the preview.
    const ExportAnimation frames(*recording_, wall_, pathway_, options());
    const QSize size = frames.frameSize();
    // A large maze or a long search is told how it is kept to a size, a
    // sentence a line.
    const QStringList lines =
        QStringList{tr("Frames of %L1 x %L2 pixels.").arg(size.width()).arg(size.height())} +
        frames.Limits();
    SizeLabel->setText(lines.join(QLatin1Char('\n')));
    AnimationExport::FitLines(*this);
}

AnimationWriter::Result ExportAnimationDialog::Export(const QString& path) {
    ExportAnimation frames(*recording_, wall_, pathway_, options());
    // Off while the progress dialog runs, so that these buttons cannot start a second export or
    // close the dialog midway.
    ButtonBox->setEnabled(false);
    const AnimationWriter::Result result = AnimationExport::Write(
        this, path, frames.frameCount(),
        [&](const AnimationWriter::Progress& progress) { return frames.Write(path, progress); });
    ButtonBox->setEnabled(true);
    // After a failure or a cancel the dialog stays open with this text, ready for another try.
    StatusLabel->setText(AnimationExport::Outcome(result));
    if (result.outcome == AnimationWriter::Outcome::Written) {
        emit exported(path);
        accept();
    }
    return result;
}

void ExportAnimationDialog::SaveClick() {
    const QString path = AnimationExport::AskPath(this);
    // An empty path means that no file was chosen: the dialog stays as it was.
    if (!path.isEmpty())
        Export(path);
}
