// SPDX-License-Identifier: MIT
#include "ui/race/RaceAnimationDialog.h"

#include "ui/inspector/AnimationExport.h"
#include "ui/playback/Playback.h"

#include <QCoreApplication>
#include <QPushButton>

// Lets the user choose range, speed and cell size for a race's animation, shows the frame size
// that results, and writes the file. The controls hold the choices: options() reads them afresh,
// and both UpdateSize and Export pass them to animation_, which works out the layout. UpdateSize
// runs once by hand before the signals are connected, so filling in the controls does not trigger
// it. The Export button leads to SaveClick and from there to Export, which closes the dialog only
// after a successful write.
RaceAnimationDialog::RaceAnimationDialog(const RaceRun& race, int current, QWidget* parent)
    : QDialog(parent), animation_(race) {
    setupUi(this);
    // Race steps are counted from 0, as the window counts them.
    const int length = animation_.length();
    AllStepsRadio->setText(tr("&All steps (0 to %1)").arg(length));
    FirstSpin->setRange(0, length);
    LastSpin->setRange(0, length);
    FirstSpin->setValue(current);
    LastSpin->setValue(length);
    // The speed starts as the race plays.
    Playback::FillSpeeds(*SpeedCombo, Playback::kRaceSpeed);
    CellSpin->setRange(RaceAnimation::kSmallestCell, RaceAnimation::kLargestCell);
    CellSpin->setValue(RaceAnimation::Options().cell);
    ButtonBox->button(QDialogButtonBox::Save)->setText(tr("&Export\u2026"));
    UpdateSize();

    AnimationExport::KeepRange(*RangeRadio, *FirstSpin, *LastSpin);
    connect(CellSpin, &QSpinBox::valueChanged, this, &RaceAnimationDialog::UpdateSize);
    connect(AllStepsRadio, &QRadioButton::toggled, this, &RaceAnimationDialog::UpdateSize);
    connect(FirstSpin, &QSpinBox::valueChanged, this, &RaceAnimationDialog::UpdateSize);
    connect(LastSpin, &QSpinBox::valueChanged, this, &RaceAnimationDialog::UpdateSize);
    connect(ButtonBox, &QDialogButtonBox::accepted, this, &RaceAnimationDialog::SaveClick);
    connect(ButtonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

// Unless the range is chosen, first and last keep their defaults, 0 and -1, which SetOptions reads
// as the whole race.
RaceAnimation::Options RaceAnimationDialog::options() const {
    RaceAnimation::Options options;
    if (RangeRadio->isChecked()) {
        options.first = FirstSpin->value();
        options.last = LastSpin->value();
    }
    options.speed = SpeedCombo->currentData().toInt();
    options.cell = CellSpin->value();
    return options;
}

void RaceAnimationDialog::UpdateSize() {
    // Must come before the size and the limits are read, since both are results of SetOptions.
    animation_.SetOptions(options());
    const QSize size = animation_.frameSize();
    // A large maze or a long race is told how it is kept to a size, a
    // sentence a line, in the inspector's words.
    const QStringList lines =
        QStringList{tr("Frames of %1 x %2 pixels").arg(size.width()).arg(size.height())} +
        animation_.Limits();
    SizeLabel->setText(lines.join(QLatin1Char('\n')));
    AnimationExport::FitLines(*this);
}

AnimationWriter::Result RaceAnimationDialog::Export(const QString& path) {
    // Set again because a change of speed alone does not go through UpdateSize.
    animation_.SetOptions(options());
    // Keeps the dialog's buttons from being pressed until the write has returned.
    ButtonBox->setEnabled(false);
    const AnimationWriter::Result result = AnimationExport::Write(
        this, path, animation_.frameCount(), [&](const AnimationWriter::Progress& progress) {
            return animation_.Write(path, progress);
        });
    ButtonBox->setEnabled(true);
    StatusLabel->setText(AnimationExport::Outcome(result));
    // Any other outcome leaves the dialog open with the status shown, so the user can try again
    // with the same choices.
    if (result.outcome == AnimationWriter::Outcome::Written) {
        emit exported(path);
        accept();
    }
    return result;
}

void RaceAnimationDialog::SaveClick() {
    const QString path = AnimationExport::AskPath(this);
    // An empty path means no file was chosen, and the dialog stays as it was.
    if (!path.isEmpty())
        Export(path);
}
