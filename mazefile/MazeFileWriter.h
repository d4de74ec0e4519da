// SPDX-License-Identifier: MIT
#pragma once

#include "mazefile/ReplacingFile.h"
#include "model/Grid.h"

#include <cstdio>
#include <string>

// Writes maze files: the header "X,Y," and one line per row, every value
// followed by ",", every line ended by CR LF, plain ASCII.
namespace MazeFileWriter {

// The whole file text of `map`.
std::string Text(const Grid& map);

// Writes the file text of `map` to `file` and flushes it; false when a write
// fails.
bool Stream(std::FILE* file, const Grid& map);

// Writes `map` to `path`. The file appears complete or not at all, also
// when the program is killed part-way (see ReplacingFile). A folder, a link
// to nothing, or an existing file the user may not write is refused as a
// file that cannot be created. Throws MazeFileError, leaving an existing
// file untouched. With ReplacingFile::Temporary::Named it always writes
// through a named temporary file, as it does on file systems without unnamed
// files.
void Write(const std::string& path, const Grid& map,
           ReplacingFile::Temporary temporary = ReplacingFile::Temporary::Unnamed);

} // namespace MazeFileWriter
