// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>

// The numbered trail's legend: each of its overlays on two cells of the
// pathway, drawn as TrailPicture draws it, beside what it means.
class TrailLegend {
  public:
    // On cells of `side` pixels of the pathway `texture`, as wide as `width`
    // pixels; the stack's cells with their `numbers` where the picture's
    // cells are large enough for them, as a handout's white boxes where
    // they are `blank`; `ratio` device pixels a legend pixel (ReplayStyle::LegendCanvas).
    static QImage Draw(const QImage& texture, int side, int width, bool numbers, bool blank = false,
                       qreal ratio = 1);
};
