// SPDX-License-Identifier: MIT
#include "platform/BringToFront.h"

#include <QWidget>

void BringToFront(QWidget& window) {
    // Restored first, so that a hidden window is not shown minimised.
    if (window.isMinimized())
        window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
    window.show();
    window.raise();
    window.activateWindow();
}
