// SPDX-License-Identifier: MIT
#pragma once

#include <filesystem>
#include <string>
#include <vector>

// The programs orvanta-cli hands a command to, as git hands a subcommand to
// git-NAME. animate draws with Qt, and only its own program loads Qt: every
// other command starts with the standard and C libraries alone. POSIX only.
namespace CliHelper {

// The program `name` in `folder`, a folder relative to the running
// program's own (read from /proc/self/exe). A helper is never looked for on
// PATH or in the working folder: only the one installed with orvanta-cli is
// run. Empty where the system does not say where the running program is.
std::filesystem::path PathOf(const std::string& folder, const std::string& name);

// Runs `program` in place of the running one, with `args` after its name:
// its exit status, output and errors are then the command's. Returns only
// when it could not be started, with the reason as an errno value.
int Exec(const std::filesystem::path& program, const std::vector<std::string>& args);

} // namespace CliHelper
