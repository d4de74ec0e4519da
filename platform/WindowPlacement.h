#pragma once

class QWidget;

// Centres `window` on the primary screen by its outer size; a window larger
// than the screen gets a negative position. A window not yet framed by the
// window manager is centred once more when its frame becomes known.
void CenterOnPrimaryScreen(QWidget& window);
