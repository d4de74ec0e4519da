// SPDX-License-Identifier: MIT
#pragma once

#include <functional>

class QWidget;

// Runs `then` once, from the event loop, right after `widget` is painted for
// the first time: that frame is on its way to the screen by then. Nothing
// runs if the widget is destroyed first.
void AfterFirstPaint(QWidget& widget, std::function<void()> then);
