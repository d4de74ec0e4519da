// SPDX-License-Identifier: MIT
#pragma once

#include "model/Cell.h"
#include "model/search/SearchDescriptor.h"
#include "model/search/StepCodes.h"

#include <QString>

#include <cstdint>

// The words that ReplayDescription and its part DepthFirstWords both build
// their sentences of, written once for both. Their texts are
// ReplayDescription's, for the translator.
class StepWords {
  public:
    // "(5,3)".
    static QString CellName(Cell cell);
    // "left", "up", "right" or "down": a direction of the direction table.
    static QString DirectionName(int direction);
    // "6 steps", "1 cell".
    static QString Steps(std::int64_t count);
    static QString Cells(std::int64_t count);
    // A distance with two decimals in the locale's digits: "2.24".
    static QString Distance(double distance);
    // What became of a neighbour a search with `frontier` tried: "added",
    // "a wall", "in the stack already", ...
    static QString OutcomeText(FrontierKind frontier, Outcome outcome);
};
