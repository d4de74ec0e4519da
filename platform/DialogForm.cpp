// SPDX-License-Identifier: MIT
#include "platform/DialogForm.h"

#include "platform/WindowPlacement.h"

#include <QKeyEvent>
#include <QPushButton>
#include <QShowEvent>

#include <utility>

DialogForm::DialogForm(QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) {}

void DialogForm::Build() {
    if (std::exchange(built_, true))
        return;
    BuildControls();
}

void DialogForm::setVisible(bool visible) {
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

// A key reaches the window when the focused control leaves it: a check box or
// a slider leaves Enter and Escape, a text box keeps Enter for a new line.
void DialogForm::keyPressEvent(QKeyEvent* event) {
    if (event->modifiers() & ~Qt::KeypadModifier) {
        QWidget::keyPressEvent(event);
        return;
    }
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        for (QPushButton* button : findChildren<QPushButton*>()) {
            if (button->isDefault() && button->isVisible() && button->isEnabled()) {
                button->click();
                return;
            }
        }
    }
    QWidget::keyPressEvent(event);
}
