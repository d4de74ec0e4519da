// SPDX-License-Identifier: MIT
#pragma once

#include "model/search/SearchSettings.h"

#include <emscripten/val.h>

#include <string>

// The heuristics comparison's table: every search run once on one maze
// between the same ends, in the comparison window's rows.
namespace HeuristicsComparison {

inline constexpr int kRows = 10;

// Row `row`'s search in `region`: the depth-first search with its four
// combinations of distance ordering and loop elimination (on/on, on/off,
// off/on, off/off), then every other search in the menu's order.
SearchSettings Settings(int row, Region region);

// The rows for the maze {columns, rows, cells} and its ends {x, y}, each
// {settings, result}; or {error} when an end is not a pathway or the search
// cannot run, in the words `RecordedSearch::record` uses.
emscripten::val Compare(const emscripten::val& maze, const emscripten::val& start,
                        const emscripten::val& destination, const std::string& region);

} // namespace HeuristicsComparison
