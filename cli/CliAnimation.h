// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <string>

class SearchRecord;

// What `orvanta-cli animate` asks for once its arguments are checked and the
// search is recorded. The drawing needs Qt, which the command line's core
// does without: a program that can draw gives its animator to the core.
struct CliAnimation {
    const SearchRecord* record = nullptr;
    // The steps shown, from 0, both included; `last` past the record's end
    // stands for its last step.
    std::int32_t first = 0;
    std::int32_t last = INT32_MAX;
    // Steps per second, and a cell's side in pixels.
    int speed = 5;
    int cell = 30;
    bool caption = true;
    // The GIF file to write.
    std::string output;
};

// Writes the animation; returns empty when written, otherwise why not.
using CliAnimator = std::string (*)(const CliAnimation& animation);
