// SPDX-License-Identifier: MIT
#pragma once

#include "mazefile/Lesson.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class Notifier;

// Reads lesson files: JSON, with the keys "orvanta" (1),
// "columns", "rows" and "cells" (one string per row, a character per cell:
// '#' a wall, '.' a pathway, '2' to '9' a pathway of that cost) and the
// optional "start" and "destination" ([column, row]), "region", "moves",
// "search", "heuristic", "weight", "title" and "text". Rows and columns are
// counted from 0, as "start" counts them.
namespace LessonFileReader {

inline constexpr std::string_view kExtension = ".orvanta";
// What every message about a file that does not fit starts with.
inline constexpr std::string_view kErrorStart = "Error in lesson file: ";

// True for a file that names itself a lesson file by its extension, or
// whose text starts, after white space, with '{': a maze text file starts
// with its size.
bool IsLesson(std::string_view path, std::string_view firstBytes);

// The lesson in `bytes`. A text that does not fit (broken JSON, a key
// missing or of the wrong kind, a row of the wrong length, a character
// outside "#.2-9", a start or destination outside the maze or on a wall,
// sizes past the maze text file's limits) throws MazeFileError saying what
// and where: the key, and the row and column of a cell; when the memory for
// the maze runs out, MazeFileError::noMemory.
Lesson Parse(std::string_view bytes);
// The lesson in the file at `path`, refused as Parse refuses it and as the
// maze text file reader refuses a file it cannot read.
Lesson Read(const std::string& path);

// Reads the file at `path` as a lesson when IsLesson says it is one, else as
// a maze text file (MazeFileReader::Read, with its messages, `badRows` and
// its refusals), given as a lesson holding only its map with plain costs.
std::optional<Lesson> ReadEither(const std::string& path, Notifier& notifier,
                                 std::vector<std::int32_t>* badRows = nullptr);

} // namespace LessonFileReader
