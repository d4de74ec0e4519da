// SPDX-License-Identifier: MIT
#pragma once

#include "model/search/SearchSettings.h"

#include <QImage>

#include <vector>

// ReplayPicture's legend of one or more searches drawn side by side: each
// colour and line once, with what it means for each of them, on swatches of
// the pathway `texture`, and the numbers' meaning for a single search. The
// program's own search is drawn as its numbered trail: its lines are the
// trail's (TrailLegend), above the other searches'.
class ReplayLegend {
  public:
    static QImage Draw(const std::vector<SearchSettings>& searches, const QImage& texture, int side,
                       int width);
};
