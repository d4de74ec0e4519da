// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

// What a press on the maze picture does. The values are the ones the program
// has always used for its interaction mode.
enum class Mode : std::int32_t {
    MapEditor = 1,          // a press toggles the cell
    ChooseStart = -1,       // a press on a pathway chooses the start
    ChooseDestination = -2, // a press on a pathway chooses the destination
    Walking = 0,            // presses are ignored
};
