// SPDX-License-Identifier: MIT
#pragma once

#include "model/search/ComparisonRows.h"

#include <emscripten/val.h>

#include <string>

// The heuristics comparison's table: every search run once on one maze
// between the same ends, in the comparison window's rows.
namespace HeuristicsComparison {

// The rows for the maze {columns, rows, cells} and its ends {x, y}, each
// {settings, result}; or {error} when an end is not a pathway or the search
// cannot run, in the words `RecordedSearch::record` uses.
emscripten::val Compare(const emscripten::val& maze, const emscripten::val& start,
                        const emscripten::val& destination, const std::string& region);

} // namespace HeuristicsComparison
