// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// What the maze file reader and writer tell the user, in one place for them,
// the fuzz check and the tests.
namespace MazeFileMessages {

// Shown, and the file rejected, when the number of lines is not the row count
// plus one.
inline constexpr std::string_view kRowCount =
    "Error: maze file is corrupted. Number of the rows does not match Y size of the maze.";
// Shown once for each row that has a value that does not read.
inline constexpr std::string_view kBadRow = "Error reading MAZE file.";

// The errors, each a whole message or its fixed parts.
inline constexpr std::string_view kEmpty = "Error: maze file is empty.";
inline constexpr std::string_view kNotAnIntegerEnd = "' is not a valid integer value";
inline constexpr std::string_view kSizeStart = "Error: maze size ";
inline constexpr std::string_view kNoMemoryStart = "Error: not enough memory for a maze of ";

// "'<token>' is not a valid integer value".
std::string NotAnInteger(std::string_view token);
// A header asking for a negative size or more than `maxCells` cells.
std::string SizeRefused(std::int64_t columns, std::int64_t rows, std::int64_t maxCells);
// The end of SizeRefused's message, which does not depend on the sizes.
std::string SizeRefusedEnd(std::int64_t maxCells);
// Grids of that size cannot be had.
std::string NoMemory(std::int64_t columns, std::int64_t rows);
// The file's text cannot be held in memory.
std::string NoMemoryToRead(const std::string& path);
// `Cannot open file "<path>". <reason>`, the reason from errno `error`.
std::string CannotOpen(const std::string& path, int error);
// `Cannot create file "<path>". <reason>`, the reason from errno `error`.
std::string CannotCreate(const std::string& path, int error);
// `Cannot open file "<path>". Not a regular file`: a pipe, device or socket.
std::string NotAFile(const std::string& path);
// A file whose size changed while it was read.
std::string Changed(const std::string& path);
// A file larger than `maxBytes`.
std::string TooLarge(const std::string& path, std::int64_t maxBytes);

} // namespace MazeFileMessages
