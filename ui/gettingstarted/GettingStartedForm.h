// SPDX-License-Identifier: MIT
#pragma once

#include "ui_GettingStarted.h"

#include <QWidget>

// Help > Getting started: one short page of first steps, each with a picture
// of the maze as the program draws it: drawing walls, the walk ended on its
// path line, then the search inspector, the race and an example. The pictures
// hold no words, so the one set serves every language. Escape and Close hide it.
class GettingStartedForm : public QWidget, public Ui::GettingStartedForm {
    Q_OBJECT
  public:
    explicit GettingStartedForm(QWidget* parent);

    // The page in the current language, as rich text whose pictures come
    // from the program's resources.
    static QString Page();

  protected:
    void keyPressEvent(QKeyEvent* event) override;
};
