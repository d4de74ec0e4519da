// SPDX-License-Identifier: MIT
#include "cli/CliMaze.h"

#include "mazefile/LessonFileReader.h"
#include "model/PathCost.h"
#include "model/SearchRegion.h"
#include "model/search/PathFinder.h"
#include "model/search/Recording.h"

#include <algorithm>
#include <utility>

// Holds one loaded maze with its costs and runs searches over both. Load replaces map and costs
// together. Search then stores the start, the result and, for the program's own search, the
// counts, which found, length, path and counts read back. Those values describe the latest Search,
// and a later Load does not clear them. CheapestCost reads the same maze but leaves that stored
// state alone.
CliMaze::CliMaze() : map_(32, 32), costs_(32, 32) {}

CliMaze::~CliMaze() = default;

bool CliMaze::Load(const std::string& path, Notifier& messages,
                   std::vector<std::int32_t>* badRows) {
    std::optional<Lesson> lesson = LessonFileReader::ReadEither(path, messages, badRows);
    if (!lesson)
        return false;
    map_ = std::move(lesson->map);
    costs_ = std::move(lesson->costs);
    return true;
}

std::int32_t CliMaze::columns() const {
    return map_.columns();
}

std::int32_t CliMaze::rows() const {
    return map_.rows();
}

std::int64_t CliMaze::otherValues() const {
    std::int64_t count = 0;
    for (std::int32_t x = 0; x < map_.columns(); ++x) {
        // The map is indexed column first, so each pass counts over one column of rows() adjacent
        // values.
        const std::int32_t* column = map_[x];
        count += std::count_if(column, column + map_.rows(),
                               [](std::int32_t value) { return value != 0 && value != 1; });
    }
    return count;
}

bool CliMaze::Selectable(CliPoint cell) const {
    // The bounds test must stay first: it keeps the indexing from reaching outside the map.
    return map_.contains(cell.x, cell.y) && map_[cell.x][cell.y] == 0;
}

CliPoint CliMaze::searchLimit() const {
    return {SearchRegion::kLastColumn, SearchRegion::kLastRow};
}

std::string CliMaze::Search(CliPoint from, CliPoint to, const SearchSettings& settings,
                            Recording* recording) {
    // The return value is the last message in this list, so one left from an earlier search would
    // be returned if this search sent none.
    results_.messages.clear();
    from_ = from;
    // Cleared before each search, so a search other than the program's own reports no counts
    // rather than older ones.
    counts_.reset();
    const SearchRequest request{{from.x, from.y}, {to.x, to.y}, settings, &costs_};
    // The program's own search is recorded for the comparison's counts; a
    // record of the others, over a whole large maze, would cost far more
    // than their search.
    Recording own;
    const bool program = settings.programSearch();
    if (!recording && program)
        recording = &own;
    last_ = PathFinder::Run(map_, SearchRegion::kLastColumn, SearchRegion::kLastRow, request,
                            recording, &results_);
    // When program is true, recording cannot be null here: it is the caller's, or own was put in
    // its place above.
    if (program && recording->timeline())
        counts_ = recording->timeline()->totals;
    return results_.messages.empty() ? std::string() : results_.messages.back();
}

std::optional<double> CliMaze::CheapestCost(CliPoint from, CliPoint to) const {
    SearchSettings cheapest;
    cheapest.algorithm = Algorithm::Dijkstra;
    cheapest.region = Region::Whole;
    // With neither a recording nor a notifier passed, this extra search adds no message and leaves
    // last_ and counts_ as Search set them.
    const SearchResult result =
        PathFinder::Run(map_, SearchRegion::kLastColumn, SearchRegion::kLastRow,
                        {{from.x, from.y}, {to.x, to.y}, cheapest, &costs_});
    if (!result.found)
        return std::nullopt;
    return PathCost::Of(costs_, result.path);
}

bool CliMaze::found() const {
    return last_.found;
}

std::int32_t CliMaze::length() const {
    return last_.length();
}

std::vector<CliPoint> CliMaze::path() const {
    // Without a path, the program's path holds the start alone.
    std::vector<CliPoint> points;
    if (last_.path.empty())
        points.push_back(from_);
    for (const Cell cell : last_.path)
        points.push_back({cell.x, cell.y});
    return points;
}
