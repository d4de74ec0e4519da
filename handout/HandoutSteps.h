// SPDX-License-Identifier: MIT
#pragma once

#include "model/search/StepCodes.h"

#include <cstdint>
#include <vector>

// Which steps of a recorded search a handout shows, as step indices in
// increasing order.
namespace HandoutSteps {

// Steps 0, n, 2n, ... and the last one, of `count` steps; n below 1 counts
// as 1.
std::vector<std::int32_t> EveryNth(std::int32_t count, std::int32_t n);

// The steps worth a look, given each step's kind: the first start, the
// first step of each run of backtracks (a dead end met), each new round of
// iterative deepening, the meeting of the two sides, the arrival, the end
// of the search without a path or in a circle, each pass of the loop
// elimination, and the last step. With more than `most` of them, the
// backtracks are thinned evenly to make room (the others always stay). A
// search without backtracks gets up to ten of its takes or moves instead,
// evenly spread.
std::vector<std::int32_t> KeySteps(const std::vector<StepKind>& kinds, std::int32_t most = 1 << 30);

} // namespace HandoutSteps
