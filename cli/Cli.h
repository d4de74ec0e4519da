// SPDX-License-Identifier: MIT
#pragma once

#include <ostream>
#include <string>
#include <vector>

// orvanta-cli: the program's maze files and search, for batch work.
class Cli {
  public:
    // Runs the command in `args` (the arguments after the program's name)
    // and returns the exit status: 2 for bad arguments, after a one-line
    // error, the command's usage and where its help is on `err`, and for any
    // failure the command does not report itself, after its message.
    static int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

    // The usage of every command, as --help prints it.
    static std::string Usage();
    // The usage of the command named; for a name that is no command, one
    // line with the names of all.
    static std::string Usage(const std::string& command);
    // What `orvanta-cli COMMAND --help` prints: the usage, then every option
    // with its range and default.
    static std::string Help(const std::string& command);
};
