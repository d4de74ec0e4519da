// SPDX-License-Identifier: MIT
#include "model/SearchSummary.h"

#include "model/SearchReplay.h"
#include "model/ShortestPath.h"

// Replays the record to its last step and reads the totals the replay has gathered by then. An
// empty record has no step to seek to and gives the default figures.
SearchSummary SearchSummary::Of(const SearchRecord& record) {
    SearchSummary summary;
    if (record.empty())
        return summary;
    SearchReplay replay(record);
    replay.Seek(static_cast<std::int32_t>(record.steps.size()) - 1);
    summary.found = record.found();
    // Without an arrival the path is empty and its size less 1 would be -1, so both lengths stay
    // 0. A path of 5 cells counts 4 steps.
    if (summary.found) {
        summary.before = static_cast<std::int32_t>(replay.pathBefore().size()) - 1;
        summary.after = static_cast<std::int32_t>(replay.path().size()) - 1;
    }
    summary.pushes = replay.pushes();
    summary.backtracks = replay.backtracks();
    const Grid& entered = replay.entered();
    for (std::int32_t x = 0; x < entered.columns(); ++x)
        for (std::int32_t y = 0; y < entered.rows(); ++y)
            summary.visited += entered[x][y];
    // A start beyond the region is entered all the same, outside that grid.
    if (!entered.contains(record.start.x, record.start.y))
        ++summary.visited;
    summary.shortest = ShortestPath::Length(record);
    return summary;
}
