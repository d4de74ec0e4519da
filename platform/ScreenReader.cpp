// SPDX-License-Identifier: MIT
#include "platform/ScreenReader.h"

#include <QAccessible>
#include <QLabel>

void SetAnnouncedText(QLabel& label, const QString& text) {
    if (label.text() == text)
        return;
    label.setText(text);
    // A label's accessible name is its text: say that it changed.
    QAccessibleEvent changed(&label, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&changed);
}
