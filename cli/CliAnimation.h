// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <string>

class Recording;

// What `orvanta-cli animate` asks for once its arguments are checked and the
// search is recorded. The drawing needs Qt, which the command line's core
// does without: a program that can draw gives its animator to the core.
struct CliAnimation {
    // The search recorded, any of them in either region.
    const Recording* recording = nullptr;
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

// Writes the animation; returns empty when written, otherwise why not. What
// the frames' limits changed (a large maze drawn smaller, a long search's
// steps spaced) goes to `notes`, empty when nothing.
using CliAnimator = std::string (*)(const CliAnimation& animation, std::string& notes);
