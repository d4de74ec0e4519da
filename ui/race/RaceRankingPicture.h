// SPDX-License-Identifier: MIT
#pragma once

#include "ui/race/RaceRanking.h"

#include <QImage>
#include <QString>

#include <vector>

// The race's ranking drawn over the picture of its panes at the end, as
// the last frame of its animation: the ranking table's titles and rows and
// the sentence under them on a white panel in the middle, the panes pale
// around it.
class RaceRankingPicture {
  public:
    // `panes` with the ranking `ranked` (best first) and `sentence` over it,
    // in the largest type that fits, down to a smallest readable one.
    static QImage Over(const QImage& panes, const std::vector<RaceRanking::Row>& ranked,
                       const QString& sentence);
};
