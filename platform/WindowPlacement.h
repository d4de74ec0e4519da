// SPDX-License-Identifier: MIT
#pragma once

class QWidget;

// Centres `window` on the primary screen by its outer size; a window larger
// than the screen gets a negative position. A window not yet framed by the
// window manager is centred once more when its frame becomes known.
void CenterOnPrimaryScreen(QWidget& window);

// The side of the main window that a window is placed on first.
enum class Side { Left, Right };

// Places `window`, not shown yet, beside `main` on its screen: on the
// `preferred` side when its outer size fits there, else on the other side,
// else on the side with more room, over part of `main`. It stays inside the
// screen's available area, and a window larger than that area is made
// smaller, as far as its minimum size allows. A window not yet framed by the
// window manager is placed once more when its frame becomes known.
void PlaceBeside(QWidget& window, const QWidget& main, Side preferred);

// Brings `window` to the front as BringToFront does, placed beside `main`
// first when it is not shown: how the windows that the Tools menu and the
// examples open appear, while the main window and its dialogs keep their
// centring.
void ShowBeside(QWidget& window, const QWidget& main, Side preferred);
