// SPDX-License-Identifier: MIT
#pragma once

#include "model/Grid.h"
#include "speed/ZeroedAllocator.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class Notifier;

// Reads maze files: a header "X,Y," and Y rows of X values, each value
// followed by ",". Nothing of the current maze is touched here: the caller
// replaces its map with the result.
namespace MazeFileReader {

// Largest number of cells, and of columns or rows, a file may ask for: both
// grids of that size take 512 MiB.
inline constexpr std::int64_t kMaxCells = std::int64_t{1} << 26;
// Largest file read at all.
inline constexpr std::int64_t kMaxFileBytes = std::int64_t{1} << 30;

// A file's bytes.
using Bytes = std::vector<char, ZeroedAllocator<char>>;

// The bytes of the file at `path`, refused as Read refuses them: throws
// MazeFileError when the file cannot be read, is not a regular file, changes
// size while read or is too large, and when the memory runs out (then
// MazeFileError::noMemory).
Bytes ReadBytes(const std::string& path);

// Reads the file at `path`. Returns the map, or nothing when the file is
// rejected for its number of rows (after saying so). A row that does not
// read is reported once and keeps 0 from its first bad value on. Throws
// MazeFileError when the file cannot be read, is not a regular file (a pipe
// or a device would never end), changes size while read, is empty or too
// large, or has a bad or refused header, and when the memory to read it runs
// out (then MazeFileError::noMemory). With `badRows`, the rows that did not
// read whole (0 is the top row, on the file's second line) are listed there
// as well.
std::optional<Grid> Read(const std::string& path, Notifier& notifier,
                         std::vector<std::int32_t>* badRows = nullptr);

// The same for the file's bytes.
std::optional<Grid> Parse(std::string_view bytes, Notifier& notifier,
                          std::vector<std::int32_t>* badRows = nullptr);

// The whole token as a 32-bit int: an optional minus sign and decimal digits.
// Throws MazeFileError "'token' is not a valid integer value" otherwise.
std::int32_t ToInt(std::string_view token);

} // namespace MazeFileReader
