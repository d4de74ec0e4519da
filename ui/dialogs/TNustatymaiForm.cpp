// SPDX-License-Identifier: MIT
#include "ui/dialogs/TNustatymaiForm.h"

#include "model/MazeModel.h"

#include <QSignalBlocker>
#include <QTimer>

namespace {

// The bar runs from "Min", an interval of 100 ms, to "Max", 1 ms.
constexpr int kSlowestInterval = 100;

} // namespace

TNustatymaiForm::TNustatymaiForm(MazeModel& maze, QTimer& walkTimer, QWidget* parent)
    : DialogForm(parent), Ui::TNustatymaiForm(), maze_(maze), walkTimer_(walkTimer) {}

void TNustatymaiForm::BuildControls() {
    setupUi(this);
    setFixedSize(width(), height());

    connect(GreitisTrackBar, &QSlider::valueChanged, this, &TNustatymaiForm::GreitisTrackBarChange);
    connect(JudejimoGreitisTrackBar, &QSlider::valueChanged, this,
            &TNustatymaiForm::JudejimoGreitisTrackBarChange);
    connect(AprioriCheckBox, &QCheckBox::toggled, this, &TNustatymaiForm::AprioriCheckBoxClick);
    connect(KelioKilpuApkarpymasCheckBox, &QCheckBox::toggled, this,
            &TNustatymaiForm::KelioKilpuApkarpymasCheckBoxClick);
    connect(OKButton, &QPushButton::clicked, this, &TNustatymaiForm::OKButtonClick);
}

// Setting a control raises its handler, which writes back the value just
// read: showing changes nothing. Each showing starts on the first control of
// the tab order, so that a stray Space toggles no check box.
void TNustatymaiForm::FormShow() {
    GreitisTrackBar->setFocus();
    GreitisTrackBar->setValue(kSlowestInterval - walkTimer_.interval());
    JudejimoGreitisTrackBar->setValue(maze_.JudejimoGreitis);
    AprioriCheckBox->setChecked(maze_.Apriori);
    KelioKilpuApkarpymasCheckBox->setChecked(maze_.KelioKilpuApkarpymas);
}

// Takes effect at once, also during a walk. Setting a running timer's
// interval restarts its period, so an unchanged interval is left alone.
void TNustatymaiForm::GreitisTrackBarChange() {
    const int interval = kSlowestInterval - GreitisTrackBar->value();
    if (walkTimer_.interval() != interval)
        walkTimer_.setInterval(interval);
}

// The walk reads the speed at its next path point.
void TNustatymaiForm::JudejimoGreitisTrackBarChange() {
    maze_.JudejimoGreitis = JudejimoGreitisTrackBar->value();
}

void TNustatymaiForm::AprioriCheckBoxClick() {
    maze_.Apriori = AprioriCheckBox->isChecked();
    emit searchSettingsChanged();
}

void TNustatymaiForm::KelioKilpuApkarpymasCheckBoxClick() {
    maze_.KelioKilpuApkarpymas = KelioKilpuApkarpymasCheckBox->isChecked();
    emit searchSettingsChanged();
}

void TNustatymaiForm::OKButtonClick() {
    close();
}

void TNustatymaiForm::SetSearchSettings(bool apriori, bool kelioKilpuApkarpymas) {
    // The boxes of a dialog not shown yet may not show the maze's values, so
    // the maze is compared and written here, and the boxes only follow.
    const bool changed =
        maze_.Apriori != apriori || maze_.KelioKilpuApkarpymas != kelioKilpuApkarpymas;
    maze_.Apriori = apriori;
    maze_.KelioKilpuApkarpymas = kelioKilpuApkarpymas;
    if (isBuilt()) {
        const QSignalBlocker aprioriBlocker(AprioriCheckBox);
        const QSignalBlocker kilpuBlocker(KelioKilpuApkarpymasCheckBox);
        AprioriCheckBox->setChecked(apriori);
        KelioKilpuApkarpymasCheckBox->setChecked(kelioKilpuApkarpymas);
    }
    if (changed)
        emit searchSettingsChanged();
}
