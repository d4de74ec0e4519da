// SPDX-License-Identifier: MIT
#pragma once

#include "mazefile/Lesson.h"
#include "mazefile/ReplacingFile.h"

#include <string>

// Writes lesson files, as LessonFileReader reads them.
namespace LessonFileWriter {

// The lesson's file text: the known keys in the order LessonFileReader.h
// gives them, one a line, then the
// others it kept. Throws MazeFileError for a map cell holding a value other
// than 0 and 1, which a lesson file cannot hold, naming its row and column.
std::string Text(const Lesson& lesson);
// Writes the lesson to `path` through a ReplacingFile: the file appears
// whole or not at all, and is refused as the maze text file writer refuses
// it. Throws MazeFileError, leaving an existing file untouched.
void Write(const std::string& path, const Lesson& lesson,
           ReplacingFile::Temporary temporary = ReplacingFile::Temporary::Unnamed);

} // namespace LessonFileWriter
