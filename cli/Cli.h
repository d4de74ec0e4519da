#pragma once

#include <ostream>
#include <string>
#include <vector>

// orvanta-cli: the program's maze files and search, for batch work.
class Cli {
  public:
    // Runs the command in `args` (the arguments after the program's name)
    // and returns the exit status: 2 for bad arguments, after a one-line
    // error and the usage on `err`.
    static int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

    static const char* Usage();
};
