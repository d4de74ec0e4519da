// SPDX-License-Identifier: MIT
#pragma once

class QWidget;

// Shows `window`, restores it when it is minimised, raises it above the
// program's other windows and gives it the focus: what every command that
// opens one of the program's windows does.
void BringToFront(QWidget& window);
