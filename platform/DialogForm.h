// SPDX-License-Identifier: MIT
#pragma once

#include <QWidget>

// A modeless dialog window: a fixed frame with a close box only; closing it
// hides it and keeps its state. Each time it becomes visible it is centred on
// the primary screen and FormShow runs; raising an open one runs nothing.
// Enter and Escape press no button, since it is no QDialog.
//
// The window exists from its construction; its controls, made from its
// layout with their pictures, are built by Build(), which the program calls
// once its main window is on the screen. Showing the dialog builds them first
// if that has not happened yet.
class DialogForm : public QWidget {
    Q_OBJECT
  public:
    explicit DialogForm(QWidget* parent);

    virtual void FormShow() = 0;

    // Builds the controls, the first time only. Whatever BuildControls
    // throws goes to the caller, and the dialog stays as far as it got.
    void Build();
    bool isBuilt() const { return built_; }

    void setVisible(bool visible) override;

  protected:
    // Makes the controls from the layout and sets them up; runs once.
    virtual void BuildControls() = 0;
    void showEvent(QShowEvent* event) override;

  private:
    bool built_ = false;
};
