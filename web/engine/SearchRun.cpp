// SPDX-License-Identifier: MIT
#include "web/engine/SearchRun.h"

#include "model/SearchRegion.h"
#include "model/search/PathFinder.h"
#include "model/search/Recording.h"
#include "web/engine/CollectedMessages.h"
#include "web/engine/JsValues.h"

#include <new>
#include <stdexcept>
#include <string>
#include <utility>

using emscripten::val;

namespace SearchRun {
namespace {

// Turns the page's maze, ends and settings into the program's types, checks both ends, runs the
// search and packs the outcome for JavaScript. A refused end and the exceptions caught in Run both
// come back through Failure as {ok: false, error}, so the caller tests `ok` before reading
// anything else.
val Failure(const std::string& error) {
    val answer = val::object();
    answer.set("ok", false);
    answer.set("error", JsValues::String(error));
    return answer;
}

} // namespace

val Run(const val& maze, const val& start, const val& destination, const val& settings,
        Recording* recording) {
    CollectedMessages messages;
    SearchResult result;
    try {
        // The conversions stand inside the try, so an exception of a caught type that they throw
        // becomes an error answer as well.
        const Grid map = JsValues::MazeFrom(maze);
        const SearchRequest request{JsValues::CellFrom(start), JsValues::CellFrom(destination),
                                    JsValues::SettingsFrom(settings)};
        // Both ends get the same test, and contains comes before the cell is read because an end
        // may lie outside the map. A start of (9, 2) on a map of 5 columns gives "the start 9,2 is
        // not a pathway cell".
        for (const auto& [end, what] :
             {std::pair{request.start, "start"}, std::pair{request.destination, "destination"}})
            if (!map.contains(end.x, end.y) || map[end.x][end.y] != 0)
                return Failure(std::string("the ") + what + " " + std::to_string(end.x) + "," +
                               std::to_string(end.y) + " is not a pathway cell");
        // The program's own search recurses once a cell: it stays within the
        // search region, whose depth a browser's stack holds.
        result = PathFinder::Run(map, SearchRegion::kLastColumn, SearchRegion::kLastRow, request,
                                 recording, &messages);
    } catch (const std::length_error&) {
        return Failure("The maze has too many cells to search.");
    } catch (const std::bad_alloc&) {
        // The steps recorded so far are let go before the error answer is built, which itself
        // needs memory.
        if (recording)
            recording->Release();
        return Failure("There is not enough memory for this search.");
    } catch (const std::invalid_argument& e) {
        return Failure(e.what());
    }
    val answer = val::object();
    answer.set("ok", true);
    answer.set("result", JsValues::ResultOf(result));
    // Only the last message collected during the search is passed on; the text is empty when there
    // was none.
    const std::vector<std::string> said = messages.Take();
    answer.set("message", JsValues::String(said.empty() ? "" : said.back()));
    return answer;
}

} // namespace SearchRun
