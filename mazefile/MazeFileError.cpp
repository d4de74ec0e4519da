// SPDX-License-Identifier: MIT
#include "mazefile/MazeFileError.h"

MazeFileError::MazeFileError(const std::string& message) : std::runtime_error(message) {}
