// SPDX-License-Identifier: MIT
#pragma once

#include "model/search/Algorithm.h"
#include "model/search/SearchSettings.h"

#include <cstddef>

// The rows of the heuristics comparison, for every window and page that shows
// it: the depth-first search with each of its four settings first, then every
// other search once.
inline constexpr int kComparisonRows = 4 + static_cast<int>(kAlgorithms.size()) - 1;

// The row of the depth-first search with these settings: both on, the
// distance ordering alone, the loop elimination alone, neither.
inline constexpr int ComparisonRowOf(bool distanceOrder, bool loopElimination) {
    return (distanceOrder ? 0 : 2) + (loopElimination ? 0 : 1);
}

// The search that `row` runs, in `region`.
inline SearchSettings ComparisonRow(int row, Region region) {
    SearchSettings settings;
    settings.region = region;
    if (row < 4) {
        settings.distanceOrder = row < 2;
        settings.loopElimination = row % 2 == 0;
    } else {
        settings.algorithm = kAlgorithms[static_cast<std::size_t>(row - 3)];
    }
    return settings;
}
