// SPDX-License-Identifier: MIT
#include "web/engine/HeuristicsComparison.h"

#include "model/SearchRegion.h"
#include "model/search/PathFinder.h"
#include "web/engine/JsValues.h"

#include <new>
#include <stdexcept>

using emscripten::val;

namespace HeuristicsComparison {
namespace {

// Runs each row of the comparison table on one copy of the caller's maze and returns the rows as
// JavaScript objects. The region, the maze and the ends are checked before the first search. The
// answer holds either `rows` or `error`, not both: when a search runs out of memory, the rows
// already made are dropped.
val Error(const char* text) {
    val answer = val::object();
    answer.set("error", JsValues::String(text));
    return answer;
}

} // namespace

val Compare(const val& maze, const val& start, const val& destination, const std::string& region) {
    const std::optional<Region> where = RegionNamed(region);
    if (!where)
        return Error("unknown region");
    val rows = val::array();
    try {
        const Grid map = JsValues::MazeFrom(maze);
        const Cell from = JsValues::CellFrom(start);
        const Cell to = JsValues::CellFrom(destination);
        // `contains` has to come first, since it guards the indexing; only 0 counts as a pathway,
        // so a wall or any other value refuses the end.
        for (const Cell end : {from, to})
            if (!map.contains(end.x, end.y) || map[end.x][end.y] != 0)
                return Error("an end is not a pathway cell");
        // The rows differ only in their settings; sharing the map and the ends is what makes their
        // results comparable.
        for (int row = 0; row < kComparisonRows; ++row) {
            const SearchSettings settings = ComparisonRow(row, *where);
            const SearchResult result = PathFinder::Run(
                map, SearchRegion::kLastColumn, SearchRegion::kLastRow, {from, to, settings});
            val entry = val::object();
            entry.set("settings", JsValues::SettingsOf(settings));
            entry.set("result", JsValues::ResultOf(result));
            rows.call<void>("push", entry);
        }
    } catch (const std::length_error&) {
        return Error("The maze has too many cells to search.");
    } catch (const std::bad_alloc&) {
        return Error("There is not enough memory for this search.");
    }
    val answer = val::object();
    answer.set("rows", rows);
    return answer;
}

} // namespace HeuristicsComparison
