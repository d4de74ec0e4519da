// SPDX-License-Identifier: MIT
#pragma once

#include <string>

// What `orvanta-cli COMMAND --help` prints after the command's usage: what
// the command does, each of its options with its range and default, and its
// exit status. The words follow `man orvanta-cli`; change both together.
namespace CliHelp {

// The help of `command`, starting with a blank line; empty for a name that
// is no command.
std::string Of(const std::string& command);

} // namespace CliHelp
