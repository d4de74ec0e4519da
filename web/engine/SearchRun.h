// SPDX-License-Identifier: MIT
#pragma once

#include <emscripten/val.h>

class Recording;

// One search of the caller's maze through PathFinder::Run, as the worker's
// `record` and `solve` run it.
namespace SearchRun {

// Searches the maze {columns, rows, cells} from `start` to `destination`
// ({x, y}) with `settings`, recording into `recording` when given. Gives
// {ok: true, result, message} (the result as JsValues::ResultOf writes it,
// the message the program shows after a search), or {ok: false, error}: an
// end that is not a pathway, a search name not known, or the comparison's
// own texts for a maze too large or memory run out.
emscripten::val Run(const emscripten::val& maze, const emscripten::val& start,
                    const emscripten::val& destination, const emscripten::val& settings,
                    Recording* recording = nullptr);

} // namespace SearchRun
