// SPDX-License-Identifier: MIT
#include "mazefile/MazeFileError.h"

// Hands the text to std::runtime_error, whose what() returns it.
MazeFileError::MazeFileError(const std::string& message, bool noMemory)
    : std::runtime_error(message), noMemory_(noMemory) {}
