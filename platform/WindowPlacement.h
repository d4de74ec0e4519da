#pragma once

class QWidget;

// Centres `window` on the primary screen by its outer size; a window larger
// than the screen gets a negative position.
void CenterOnPrimaryScreen(QWidget& window);
