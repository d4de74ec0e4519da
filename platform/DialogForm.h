// SPDX-License-Identifier: MIT
#pragma once

#include <QWidget>

// A modeless dialog window: a fixed frame with a close box only; closing it
// hides it and keeps its state. Each time it becomes visible it is centred on
// the primary screen and FormShow runs; raising an open one runs nothing.
// Enter and Escape press no button, since it is no QDialog.
class DialogForm : public QWidget {
    Q_OBJECT
  public:
    explicit DialogForm(QWidget* parent);

    virtual void FormShow() = 0;

  protected:
    void showEvent(QShowEvent* event) override;
};
