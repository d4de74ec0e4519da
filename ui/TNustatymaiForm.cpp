#include "ui/TNustatymaiForm.h"

#include "ui/Forms.h"
#include "ui/TPagrindineForm.h"

#include <QTimer>

namespace {

// The bar runs from "Min", an interval of 100 ms, to "Max", 1 ms.
constexpr int kSlowestInterval = 100;

} // namespace

TNustatymaiForm::TNustatymaiForm(QWidget* parent) : DialogForm(parent) {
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
// read: showing changes nothing in the main window. Each showing starts on the
// first control of the tab order, so a stray Space moves no box.
void TNustatymaiForm::FormShow() {
    GreitisTrackBar->setFocus();
    GreitisTrackBar->setValue(kSlowestInterval - PagrindineForm->Timer1->interval());
    JudejimoGreitisTrackBar->setValue(PagrindineForm->JudejimoGreitis);
    AprioriCheckBox->setChecked(PagrindineForm->Apriori);
    KelioKilpuApkarpymasCheckBox->setChecked(PagrindineForm->KelioKilpuApkarpymas);
}

// Takes effect at once, also during a walk. Setting a running timer's
// interval restarts its period, so an unchanged interval is left alone.
void TNustatymaiForm::GreitisTrackBarChange() {
    const int interval = kSlowestInterval - GreitisTrackBar->value();
    if (PagrindineForm->Timer1->interval() != interval)
        PagrindineForm->Timer1->setInterval(interval);
}

// The walk reads the speed at its next path point.
void TNustatymaiForm::JudejimoGreitisTrackBarChange() {
    PagrindineForm->JudejimoGreitis = JudejimoGreitisTrackBar->value();
}

void TNustatymaiForm::AprioriCheckBoxClick() {
    PagrindineForm->Apriori = AprioriCheckBox->isChecked();
}

void TNustatymaiForm::KelioKilpuApkarpymasCheckBoxClick() {
    PagrindineForm->KelioKilpuApkarpymas = KelioKilpuApkarpymasCheckBox->isChecked();
}

void TNustatymaiForm::OKButtonClick() {
    close();
}
