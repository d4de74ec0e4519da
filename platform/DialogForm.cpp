// SPDX-License-Identifier: MIT
#include "platform/DialogForm.h"

#include "platform/WindowPlacement.h"

#include <QShowEvent>

DialogForm::DialogForm(QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) {}

void DialogForm::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (event->spontaneous())
        return;
    CenterOnPrimaryScreen(*this);
    FormShow();
}
