// SPDX-License-Identifier: MIT
#pragma once

#include "cli/Cli.h"

#include <sstream>
#include <string>
#include <vector>

// What a command of orvanta-cli wrote and the status it ended with.
struct Result {
    int status;
    std::string out;
    std::string err;
};

inline Result RunCli(const std::vector<std::string>& args) {
    std::ostringstream out;
    std::ostringstream err;
    const int status = Cli::Run(args, out, err);
    return {status, out.str(), err.str()};
}

// The lines of `text`, without their line breaks.
inline std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}
