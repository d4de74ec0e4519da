// SPDX-License-Identifier: MIT
#pragma once

#include "cli/CliAnimation.h"

#include <ostream>
#include <string>
#include <vector>

// The commands of orvanta-cli, each given the arguments after its name.
// They throw CliUsageError for arguments that do not fit and return the exit
// status otherwise; a failure they do not report themselves leaves them as
// an exception.
namespace CliCommands {

// Exit statuses: solve's for a path and for none, and every command's for a
// file that cannot be used, bad arguments or any other failure.
inline constexpr int kFound = 0;
inline constexpr int kNotFound = 1;
inline constexpr int kFailed = 2;

// The start of every line the commands write on standard error.
inline constexpr const char* kErrorStart = "orvanta-cli: ";

// What the exception being handled says to the user; call it only inside a
// catch handler.
std::string FailureMessage();

// `text` as a JSON string, quotes included.
std::string JsonString(const std::string& text);

// solve FILE --from X,Y --to X,Y [--algorithm SEARCH] [--region search|whole]
// [--no-distance-ordering] [--no-loop-elimination] [--format text|json]:
// the result message and the path.
int Solve(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// check FILE...: what Open would say about each file.
int Check(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// stats --from X,Y --to X,Y [--algorithm SEARCH|all] [--region search|whole]
// FILE...: CSV, a row per file and search (each setting of the depth-first
// search's heuristics a row of its own).
int Stats(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// examples [--format text|json]: the example mazes, each with its path and
// the options that run its search.
int Examples(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// generate [--algorithm backtracker|prim|walls|division] [--openings PERCENT]
// [--density PERCENT] [--size COLUMNSxROWS | --columns N --rows N]
// [--seed N] FILE: a generated maze written to FILE as Save writes it.
int Generate(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// animate FILE --from X,Y --to X,Y [--algorithm SEARCH] [--region ...]
// [--no-distance-ordering] [--no-loop-elimination] [--first N] [--last N]
// [--speed N] [--cell PIXELS] [--no-caption] OUTPUT: the search as an
// animated GIF, drawn by the animator set with SetAnimator.
int Animate(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// The animator animate draws with; without one (a build without Qt), animate
// says that it is not in this build.
void SetAnimator(CliAnimator animator);

} // namespace CliCommands
