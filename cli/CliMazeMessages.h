// SPDX-License-Identifier: MIT
#pragma once

#include "cli/CliArguments.h"
#include "cli/CliMaze.h"
#include "model/search/Recording.h"
#include "model/search/Replay.h"
#include "model/search/SearchSettings.h"

#include <cstddef>
#include <memory>
#include <ostream>
#include <string>

// What solve, stats, steps and animate say on standard error about the maze
// file they are given: each line starts with `prefix` (ErrorPrefix of the
// file).
namespace CliMazeMessages {

// What the wall follower's circle means.
inline constexpr const char* kCircle =
    "the wall follower walks in a circle: the destination is not on the walls it follows";

// What goes before each line about `file` on standard error.
std::string ErrorPrefix(const std::string& file);

// "X,Y".
std::string CellText(CliPoint cell);

// Loads `file` as Open does, the reader's messages going to `err` after
// `prefix` (then NotMazeFileNote's line when it does not load cleanly), and
// checks that `from` can be chosen as the start and `to` as
// the destination. False, after saying why, when the maze is not loaded or
// either cell cannot be chosen.
bool LoadForSearch(CliMaze& maze, const std::string& file, CliPoint from, CliPoint to,
                   std::ostream& err, const std::string& prefix);

// For a file that did not load cleanly: "does not look like a maze file"
// and why, when the file is not text; empty when it is text or cannot be
// read. A maze file is text, and the rule is kept simple: a file is not text
// when one of its first kTextProbeBytes bytes is a control character other
// than tab, line feed and carriage return (a NUL, say), unless the file
// starts with a UTF-16 byte-order mark, as UTF-16 text holds NULs. Bytes
// from 0x80 up are text in some code page.
std::string NotMazeFileNote(const std::string& file);
inline constexpr std::size_t kTextProbeBytes = 4096;

// Searches `maze` from `from` to `to` with `settings`, recording its steps
// in `recording`, and gives the replay of the record. None, after saying on
// `err` that the search took more steps than the recorder keeps, "too many
// to keep " and then `keptFor`.
std::unique_ptr<Replay> RecordSearch(CliMaze& maze, CliPoint from, CliPoint to,
                                     const SearchSettings& settings, Recording& recording,
                                     const char* keptFor, std::ostream& err,
                                     const std::string& prefix);

// For a search that found no path: says on `err` when the start or the
// destination lies outside the search region, which no search leaves.
void ExplainNoPath(const CliMaze& maze, CliPoint from, CliPoint to, std::ostream& err,
                   const std::string& prefix);

} // namespace CliMazeMessages
