// SPDX-License-Identifier: MIT
#pragma once

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

// orvanta-cli examples: the example mazes shipped with the program.
namespace CliExamples {

// orvanta-cli examples [--format text|json]: the example mazes, each with
// its path and the options that run its search, as List writes them for the
// running program. Throws CliUsageError for arguments that do not fit.
int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// Lists the examples a program in `programFolder` finds (ExampleFolder) on
// `out` and returns 0: as text, for each its title, then its file's full
// path and the options that run its suggested search with solve, each on a
// line of its own, a blank line between examples; or as a JSON array of
// objects. When there are none to list, it says on `err` where it looked, or
// what is wrong with their index, and returns 2.
int List(const std::filesystem::path& programFolder, bool json, std::ostream& out,
         std::ostream& err);

} // namespace CliExamples
