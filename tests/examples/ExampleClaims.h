// SPDX-License-Identifier: MIT
#pragma once

#include "model/search/SearchSettings.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// What an example's text says a search does on its maze, and the words of
// the text that say it.
struct Claim {
    std::string file;
    SearchSettings settings;
    std::optional<int> length; // none: no path
    std::optional<int> before = {};
    std::optional<std::int64_t> expanded = {};
    bool circle = false;
    std::vector<std::string> says = {};
    // The wall follower's moves, as its panel counts them.
    std::optional<std::int64_t> moves = {};
};

// Every count the examples' texts give, with the search that gives it: the
// examples' tests check them against the search and against each window
// that runs it.
const std::vector<Claim>& Claims();
