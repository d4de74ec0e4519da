// SPDX-License-Identifier: MIT
#pragma once

#include <ostream>
#include <string>
#include <vector>

// orvanta-cli check FILE...: what Open would say about each file, a file
// after another, whatever happened to the one before.
namespace CliCheck {

// Runs check with the arguments after its name. Throws CliUsageError for
// arguments that do not fit; returns 0 when every file loads cleanly, 1 when
// one does not, and kFailed when one could not be checked at all (too
// little memory, for instance).
int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

} // namespace CliCheck
