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
    // error and the usage on `err`, and for any failure the command does not
    // report itself, after its message.
    static int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

    // The usage of every command, or of the one named.
    static std::string Usage();
    static std::string Usage(const std::string& command);
};
