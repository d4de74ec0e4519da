// SPDX-License-Identifier: MIT
#include "ui/steps/ExportAnimationDialog.h"

#include "animation/AnimationCaption.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QProgressDialog>
#include <QPushButton>

namespace {

// Asks which steps of a recorded search to export, at what speed and cell size, and writes them as
// a GIF. The controls are read in one place, options(), which serves both the size line and the
// export, so that both work from the same choices. Steps count from 1 in the spin boxes and from 0
// in the options. Export shows its progress in a modal dialog; a written file closes this dialog,
// while a cancelled or failed export leaves it open for another try.
constexpr int kSpeeds[] = {1, 2, 5, 10, 20, 50};
// An index into kSpeeds, not a speed: entry 2, counted from 0, is 5.
constexpr int kDefaultSpeed = 2; // 5 steps per second, as the inspector plays

} // namespace

ExportAnimationDialog::ExportAnimationDialog(std::shared_ptr<const Recording> recording,
                                             const QImage& wall, const QImage& pathway, int current,
                                             QWidget* parent)
    : QDialog(parent), recording_(std::move(recording)), wall_(wall), pathway_(pathway) {
    setupUi(this);
    // Even an empty record counts as one step, so that the spin boxes have a valid range.
    const int steps = std::max(1, RecordedSteps(*recording_, wall_, pathway_, 1).stepCount());
    AllStepsRadio->setText(tr("&All steps (%1)").arg(steps));
    FirstSpin->setRange(1, steps);
    LastSpin->setRange(1, steps);
    // `current` counts from 0: step 7 there is 8 in the box, and a value outside the record is cut
    // to it.
    FirstSpin->setValue(std::clamp(current + 1, 1, steps));
    LastSpin->setValue(steps);
    for (const int speed : kSpeeds)
        SpeedCombo->addItem(tr("%n step(s) per second", nullptr, speed), speed);
    SpeedCombo->setCurrentIndex(kDefaultSpeed);
    const ExportAnimation::Options defaults;
    CellSpin->setRange(ExportAnimation::kSmallestCell, ExportAnimation::kLargestCell);
    CellSpin->setValue(defaults.cell);
    ButtonBox->button(QDialogButtonBox::Save)->setText(tr("&Export\u2026"));
    // Called by hand, as no control is connected yet; connected earlier, setting the spin boxes
    // above could have chosen the range.
    UpdateSize();

    // Typing in a range chooses it; the range keeps first before last.
    connect(FirstSpin, &QSpinBox::valueChanged, this, [this](int first) {
        RangeRadio->setChecked(true);
        // With first at 20 and last at 10, last becomes 20; its own slot then finds the two in
        // order, and as setting an unchanged value sends no signal, the exchange stops there.
        LastSpin->setValue(std::max(LastSpin->value(), first));
    });
    connect(LastSpin, &QSpinBox::valueChanged, this, [this](int last) {
        RangeRadio->setChecked(true);
        FirstSpin->setValue(std::min(FirstSpin->value(), last));
    });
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
    // All steps keeps the defaults, 0 to the largest int, which the export clamps to the record. A
    // range of 3 to 5 becomes 2 to 4, three steps.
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
    const ExportAnimation frames(*recording_, wall_, pathway_, options());
    const QSize size = frames.frameSize();
    QString text = tr("Frames of %1 x %2 pixels").arg(size.width()).arg(size.height());
    // A large maze or a long search is told how it is kept to a size.
    const QString limits = frames.Limits();
    if (!limits.isEmpty())
        text += tr(": %1").arg(limits);
    SizeLabel->setText(text);
}

AnimationWriter::Result ExportAnimationDialog::Export(const QString& path) {
    ExportAnimation frames(*recording_, wall_, pathway_, options());
    QProgressDialog progress(tr("Writing %1\u2026").arg(QDir::toNativeSeparators(path)),
                             tr("Cancel"), 0, 2 * std::max(1, frames.frameCount()), this);
    progress.setWindowTitle(windowTitle());
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(500);
    // Left on, these two would reset and hide the dialog as soon as its value reached the maximum.
    progress.setAutoClose(false);
    progress.setAutoReset(false);
    // Events are handled while the file is written, and a second export must not start meanwhile.
    ButtonBox->setEnabled(false);
    const auto result = frames.Write(path, [&progress](int done, int total) {
        progress.setMaximum(total);
        progress.setValue(done);
        // Once shown, the modal progress dialog lets its Cancel through;
        // before, nothing the user does reaches the windows.
        if (!progress.isVisible())
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        // False asks the writer to stop, which leads to the Cancelled case below.
        return !progress.wasCanceled();
    });
    progress.close();
    ButtonBox->setEnabled(true);
    switch (result.outcome) {
    case AnimationWriter::Outcome::Written:
        StatusLabel->clear();
        emit exported(path);
        accept();
        break;
    case AnimationWriter::Outcome::Cancelled:
        StatusLabel->setText(tr("The export was cancelled: no file was written."));
        break;
    case AnimationWriter::Outcome::Failed:
        StatusLabel->setText(tr("The animation could not be written: %1").arg(result.error));
        break;
    }
    return result;
}

void ExportAnimationDialog::SaveClick() {
    QString path = QFileDialog::getSaveFileName(this, tr("Export animation"), QString(),
                                                tr("GIF animations (*.gif)"));
    if (path.isEmpty())
        return;
    if (!path.endsWith(QStringLiteral(".gif"), Qt::CaseInsensitive))
        path += QStringLiteral(".gif");
    Export(path);
}
