// SPDX-License-Identifier: MIT
#pragma once

#include <filesystem>

// Where the example mazes are: share/orvanta/examples under the prefix the
// program is installed in, found from the program's own folder (bin/), and
// laid out the same way in the build tree, so that a program run from
// either finds them.
namespace ExampleFolder {

// The examples' folder for a program in `programFolder`: beside it as in an
// install, else the folder they were installed to; empty when neither holds
// the examples' index.
std::filesystem::path Find(const std::filesystem::path& programFolder);

// The same for the running program.
std::filesystem::path Find();

// The running program's folder; empty where the system does not say.
std::filesystem::path ProgramFolder();

} // namespace ExampleFolder
