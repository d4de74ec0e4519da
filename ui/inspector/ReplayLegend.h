// SPDX-License-Identifier: MIT
#pragma once

#include "model/search/Algorithm.h"

#include <QImage>

#include <vector>

// ReplayPicture's legend of one or more searches drawn side by side: each
// colour and line once, with what it means for each of them, on swatches of
// the pathway `texture`; the numbers' meaning for a single search.
class ReplayLegend {
  public:
    static QImage Draw(const std::vector<Algorithm>& algorithms, const QImage& texture, int side,
                       int width);
};
