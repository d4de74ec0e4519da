// SPDX-License-Identifier: MIT
#pragma once

#include "model/search/RaceTimeline.h"
#include "model/search/Recording.h"
#include "model/search/Replay.h"
#include "model/search/SearchResult.h"
#include "model/search/StepCodes.h"

#include <emscripten/val.h>

#include <cstdint>
#include <memory>
#include <vector>

// One search run through PathFinder::Run with its steps recorded, and its
// replay, which the page moves to any step and reads: the record lives in
// the page's worker, beside the worker's copy of the maze it was made on.
class RecordedSearch {
  public:
    // Runs the search on `maze` ({columns, rows, cells}) from `start` to
    // `destination` ({x, y}) with `settings`. Gives {ok, stopped, steps,
    // area, result, totals, message}, or {ok: false, error}.
    emscripten::val record(const emscripten::val& maze, const emscripten::val& start,
                           const emscripten::val& destination, const emscripten::val& settings);

    std::int32_t stepCount() const { return replay_ ? replay_->stepCount() : 0; }
    // Moves to step `index` (clamped) and gives it as StepObject does.
    emscripten::val seek(std::int32_t index, std::int32_t most);
    // Uint8Array [y * columns + x] of the area: each cell's CellMark.
    emscripten::val marks() const;
    // {depth: Int32Array, h: Int32Array, distance: Float64Array, headings:
    // Uint8Array} of the area, row by row; depth -1 for a cell without
    // values.
    emscripten::val values() const;

    // Every step as the race's timeline times it.
    const std::vector<RaceStep>& raceSteps() const { return raceSteps_; }
    const Replay* replay() const { return replay_.get(); }

  private:
    Recording recording_;
    std::unique_ptr<Replay> replay_;
    std::vector<RaceStep> raceSteps_;
};
