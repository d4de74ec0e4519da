// SPDX-License-Identifier: MIT
#pragma once

#include "model/Cell.h"
#include "model/search/SearchSettings.h"

#include <filesystem>
#include <string>

// One example maze: a maze file made to show one idea, with what to try on
// it. Cells are counted from the top left, (0, 0).
struct Example {
    // The maze file's name in the examples folder, and its full path once
    // the index was read from a folder.
    std::string file;
    std::filesystem::path path;
    std::string title;
    // What to try, in a few sentences.
    std::string text;
    Cell start;
    Cell destination;
    // The search to run first, and where.
    SearchSettings settings;
};
