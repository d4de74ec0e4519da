// SPDX-License-Identifier: MIT
#include "ui/race/RaceAnimationDialog.h"

#include "ui/race/RaceSearchesForm.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QProgressDialog>
#include <QPushButton>

namespace {

constexpr int kSpeeds[] = {1, 2, 5, 10, 20, 50};
constexpr int kDefaultSpeed = 3; // 10 steps per second, as the race plays

} // namespace

RaceAnimationDialog::RaceAnimationDialog(RaceSearchesForm& race, QWidget* parent)
    : QDialog(parent), race_(race) {
    setupUi(this);
    // Race steps are counted from 0, as the window counts them.
    const int length = race.length();
    AllStepsRadio->setText(tr("&All steps (0 to %1)").arg(length));
    FirstSpin->setRange(0, length);
    LastSpin->setRange(0, length);
    FirstSpin->setValue(race.time());
    LastSpin->setValue(length);
    for (const int speed : kSpeeds)
        SpeedCombo->addItem(tr("%n step(s) per second", nullptr, speed), speed);
    SpeedCombo->setCurrentIndex(kDefaultSpeed);
    CellSpin->setRange(RaceAnimation::kSmallestCell, RaceAnimation::kLargestCell);
    CellSpin->setValue(RaceAnimation::Options().cell);
    ButtonBox->button(QDialogButtonBox::Save)->setText(tr("&Export\u2026"));
    UpdateSize();

    // Typing in a range chooses it; the range keeps first before last.
    connect(FirstSpin, &QSpinBox::valueChanged, this, [this](int first) {
        RangeRadio->setChecked(true);
        LastSpin->setValue(std::max(LastSpin->value(), first));
    });
    connect(LastSpin, &QSpinBox::valueChanged, this, [this](int last) {
        RangeRadio->setChecked(true);
        FirstSpin->setValue(std::min(FirstSpin->value(), last));
    });
    connect(CellSpin, &QSpinBox::valueChanged, this, &RaceAnimationDialog::UpdateSize);
    connect(ButtonBox, &QDialogButtonBox::accepted, this, &RaceAnimationDialog::SaveClick);
    connect(ButtonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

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
    const QSize size = RaceAnimation(race_, options()).frameSize();
    SizeLabel->setText(tr("Frames of %1 x %2 pixels").arg(size.width()).arg(size.height()));
}

AnimationWriter::Result RaceAnimationDialog::Export(const QString& path) {
    RaceAnimation frames(race_, options());
    QProgressDialog progress(tr("Writing %1\u2026").arg(QDir::toNativeSeparators(path)),
                             tr("Cancel"), 0, 2 * std::max(1, frames.frameCount()), this);
    progress.setWindowTitle(windowTitle());
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(500);
    progress.setAutoClose(false);
    progress.setAutoReset(false);
    ButtonBox->setEnabled(false);
    const auto result = frames.Write(path, [&progress](int done, int total) {
        progress.setMaximum(total);
        progress.setValue(done);
        // Once shown, the modal progress dialog lets its Cancel through;
        // before, nothing the user does reaches the windows.
        if (!progress.isVisible())
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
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

void RaceAnimationDialog::SaveClick() {
    QString path = QFileDialog::getSaveFileName(this, tr("Export animation"), QString(),
                                                tr("GIF animations (*.gif)"));
    if (path.isEmpty())
        return;
    if (!path.endsWith(QStringLiteral(".gif"), Qt::CaseInsensitive))
        path += QStringLiteral(".gif");
    Export(path);
}
