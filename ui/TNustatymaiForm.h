#pragma once

#include "ui_TNustatymaiForm.h"

#include <QWidget>

// The program settings: animation speed, movement speed and the two search
// settings. Every control writes its value into the main window the moment it
// changes; showing the dialog reads the four values back.
class TNustatymaiForm : public QWidget, public Ui::TNustatymaiForm {
    Q_OBJECT
  public:
    explicit TNustatymaiForm(QWidget* parent = nullptr);

    // Event handlers.
    void FormShow();
    void GreitisTrackBarChange();
    void JudejimoGreitisTrackBarChange();
    void AprioriCheckBoxClick();
    void KelioKilpuApkarpymasCheckBoxClick();
    void OKButtonClick();

  protected:
    void showEvent(QShowEvent* event) override;
};
