// SPDX-License-Identifier: MIT
#include "platform/DialogForm.h"

#include "platform/WindowPlacement.h"

#include <QShowEvent>

#include <utility>

DialogForm::DialogForm(QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) {}

void DialogForm::Build() {
    // The flag is set before the controls are made, so a nested call returns at once and a build
    // that threw is not tried again.
    if (std::exchange(built_, true))
        return;
    BuildControls();
}

void DialogForm::setVisible(bool visible) {
    // Built before the widget is shown, so that FormShow finds its controls.
    if (visible)
        Build();
    QWidget::setVisible(visible);
}

void DialogForm::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (event->spontaneous())
        return;
    CenterOnPrimaryScreen(*this);
    FormShow();
}
