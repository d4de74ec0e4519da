// SPDX-License-Identifier: MIT
#pragma once

#include "cli/CliArguments.h"
#include "model/search/Algorithm.h"
#include "model/search/SearchSettings.h"

#include <set>
#include <string>
#include <string_view>
#include <vector>

// The options several commands share, read from their arguments. Each
// throws CliUsageError for a value it does not take.
namespace CliOptions {

// The depth-first search's flags; --no-distance-order is the former spelling
// of --no-distance-ordering, still taken from older scripts.
extern const std::set<std::string> kDepthFirstFlags;

// "a, b or c".
std::string OneOf(const std::vector<std::string_view>& names);

// --format: text or json; true for json, text when left out.
bool JsonFormat(const CliArguments& options);

// The searches --algorithm names: one, or with `all` allowed, "all" for
// every one in their order; the program's depth-first search when left out.
std::vector<Algorithm> AlgorithmsOf(const CliArguments& options, bool all);

// --region: where the searches may go; the search region when left out.
Region RegionOf(const CliArguments& options);

// The one search solve and animate run, from --algorithm, --region and the
// depth-first search's flags, which no other search takes.
SearchSettings SolveSettings(const CliArguments& options);

// What solve and steps are asked: the maze file, the two ends, --format and
// the search.
struct SolveRequest {
    std::string file;
    CliPoint from;
    CliPoint to;
    bool json = false;
    SearchSettings settings;
};

// Reads the arguments of `command` (solve, or steps, which takes the same).
SolveRequest SolveRequestOf(const std::vector<std::string>& args, const std::string& command);

} // namespace CliOptions
