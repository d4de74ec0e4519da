// SPDX-License-Identifier: MIT
#pragma once

#include <ostream>
#include <string>
#include <vector>

// The commands of orvanta-cli, each given the arguments after its name.
// They throw CliUsageError for arguments that do not fit and return the exit
// status otherwise.
namespace CliCommands {

// Exit statuses of solve and stats; generate gives kBadInput for a write error.
inline constexpr int kFound = 0;
inline constexpr int kNotFound = 1;
inline constexpr int kBadInput = 2;

// solve FILE --from X,Y --to X,Y [--no-distance-order] [--no-loop-elimination]
// [--format text|json]: the result message and the path.
int Solve(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// check FILE...: what Open would say about each file.
int Check(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// stats --from X,Y --to X,Y FILE...: CSV, a row per file and setting.
int Stats(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// generate [--algorithm backtracker|prim|walls] [--openings PERCENT]
// [--density PERCENT] [--size COLUMNSxROWS | --columns N --rows N]
// [--seed N] FILE: a generated maze written to FILE as Save writes it.
int Generate(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

} // namespace CliCommands
