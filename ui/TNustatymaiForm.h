#pragma once

#include "ui_TNustatymaiForm.h"

#include "platform/DialogForm.h"

// The program settings: animation speed, movement speed and the two search
// settings. Every control writes its value into the main window the moment it
// changes; showing the dialog reads the four values back.
class TNustatymaiForm : public DialogForm, public Ui::TNustatymaiForm {
    Q_OBJECT
  public:
    explicit TNustatymaiForm(QWidget* parent = nullptr);

    // Event handlers.
    void FormShow() override;
    void GreitisTrackBarChange();
    void JudejimoGreitisTrackBarChange();
    void AprioriCheckBoxClick();
    void KelioKilpuApkarpymasCheckBoxClick();
    void OKButtonClick();
};
