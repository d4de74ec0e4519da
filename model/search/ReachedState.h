// SPDX-License-Identifier: MIT
#pragma once

#include "model/search/SearchArea.h"
#include "model/search/StepCodes.h"

#include <cstdint>

// The byte the breadth-first, greedy and bidirectional searches keep for a
// cell they have reached: kReached (or the destination side's bit) with the
// direction it was reached in (bits 0-1), or kRoot; a recording search also
// marks the cells it takes.
namespace ReachedState {

inline constexpr std::uint8_t kReached = 4;
inline constexpr std::uint8_t kRoot = 8;
inline constexpr std::uint8_t kTaken = 16;

// The direction a cell was reached in, -1 for a root: for SearchArea::Trace.
inline int StepTo(std::uint8_t state) {
    return (state & kRoot) ? -1 : (state & 3);
}

// Why a neighbour in `state` is not added.
inline Outcome Refusal(std::uint8_t state) {
    return state == SearchArea::kBlocked ? Outcome::Wall
           : state & kTaken              ? Outcome::Taken
                                         : Outcome::Seen;
}

} // namespace ReachedState
