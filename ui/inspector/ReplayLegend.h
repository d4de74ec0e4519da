// SPDX-License-Identifier: MIT
#pragma once

#include "model/search/SearchSettings.h"
#include "ui/inspector/PictureScale.h"

#include <QImage>

#include <vector>

// ReplayPicture's legend of one or more searches drawn side by side: each
// colour and line once, with what it means for each of them, on swatches
// drawn as the searches' pictures draw their cells at their scale (the
// pathway `texture` or flat colours, rings and lines as wide, the ends'
// dots where the sprites do not fit), and the numbers' meaning for a single
// search whose cells show them. The program's own search is drawn as its
// numbered trail: its lines are the trail's (TrailLegend), above the other
// searches', each part under the names of its searches.
class ReplayLegend {
  public:
    // A search of the legend, and how its picture draws its cells.
    struct Search {
        SearchSettings settings;
        PictureScale scale;
    };
    // `ratio` device pixels a legend pixel: above 1 for paper, where the
    // legend's words are as sharp as the page's own.
    static QImage Draw(const std::vector<Search>& searches, const QImage& texture, int side,
                       int width, qreal ratio = 1);
};
