// SPDX-License-Identifier: MIT
#pragma once

#include "model/search/Replay.h"
#include "model/search/StepFacts.h"

#include <emscripten/val.h>

#include <cstdint>

// One step of a replayed search as the page reads it: the keys and values
// of the line `orvanta-cli steps --format json` prints for it, and a few
// more the pictures need (index, atEnd, about, start, destination, area,
// pathBefore, shortcuts, frontierSize).
namespace StepObject {

// The replay's current step; `most` >= 0 keeps only that many frontier
// items (frontierSize still counts them all).
emscripten::val Of(const Replay& replay, std::int32_t most = -1);
// The command line's keys alone, for `facts` of a search of `algorithm`.
emscripten::val Facts(const StepFacts& facts, Algorithm algorithm);

} // namespace StepObject
