// SPDX-License-Identifier: MIT
#pragma once

#include <string>

// What every maze file must do when read: load a consistent map that reads
// back the same once written, be rejected for its row count with that one
// message, or fail with one of the reader's own errors. Shared by the fuzzer
// and the corpus replay test.
namespace MazeFileCheck {

// Reads `bytes`; returns what went wrong, empty when the outcome is one of
// the three above.
std::string Check(const std::string& bytes);

} // namespace MazeFileCheck
