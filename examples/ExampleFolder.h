// SPDX-License-Identifier: MIT
#pragma once

#include <filesystem>
#include <vector>

// Where the example mazes are: share/orvanta/examples under the prefix the
// program is installed in, found from the program's own folder (bin/), and
// laid out the same way in the build tree, so that a program run from
// either finds them.
namespace ExampleFolder {

// The places where a program in `programFolder` looks for the examples, in
// order: beside it as in an install, then the folder they were installed to.
std::vector<std::filesystem::path> Places(const std::filesystem::path& programFolder);

// The first of the Places that holds the examples' index; empty when none
// does.
std::filesystem::path Find(const std::filesystem::path& programFolder);

// The same for the running program.
std::filesystem::path Find();

// The running program's folder; empty where the system does not say.
std::filesystem::path ProgramFolder();

} // namespace ExampleFolder
