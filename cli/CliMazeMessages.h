// SPDX-License-Identifier: MIT
#pragma once

#include "cli/CliArguments.h"
#include "cli/CliMaze.h"

#include <ostream>
#include <string>

// What solve, stats and animate say on standard error about the maze file
// they are given: each line starts with `prefix` (ErrorPrefix of the file).
namespace CliMazeMessages {

// What the wall follower's circle means.
inline constexpr const char* kCircle =
    "the wall follower walks in a circle: the destination is not on the walls it follows";

// What goes before each line about `file` on standard error.
std::string ErrorPrefix(const std::string& file);

// "X,Y".
std::string CellText(CliPoint cell);

// Loads `file` as Open does, the reader's messages going to `err` after
// `prefix`. False, after saying why, when the maze is not loaded.
bool Load(CliMaze& maze, const std::string& file, std::ostream& err, const std::string& prefix);

// False, after saying so on `err`, when `cell` cannot be chosen for `what`
// ("start" or "destination").
bool CheckCell(const CliMaze& maze, CliPoint cell, const char* what, std::ostream& err,
               const std::string& prefix);

// For a search that found no path: says on `err` when the start or the
// destination lies outside the search region, which no search leaves.
void ExplainNoPath(const CliMaze& maze, CliPoint from, CliPoint to, std::ostream& err,
                   const std::string& prefix);

} // namespace CliMazeMessages
