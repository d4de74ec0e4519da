// SPDX-License-Identifier: MIT
#pragma once

#include <emscripten/val.h>

#include <string>
#include <vector>

// A message of the maze file reader (or of an edit) split into what the page
// words it from: the English text the desktop translates it by (context
// ProgramMessages), with %1, %2 ... where the message has values, and those
// values in order. The desktop reads the values back out of the filled-in
// English text; the page is given them, so that it fills them into the
// translated text itself.
struct MessageWording {
    std::string text;
    std::vector<std::string> values;

    // The message's wording; a message with no values is its own text.
    static MessageWording Of(const std::string& message);
    // {text, values} for the page.
    emscripten::val ToJs() const;
};
